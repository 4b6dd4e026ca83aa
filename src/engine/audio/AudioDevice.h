#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

namespace brakvel {

struct SoundClip;

/// The loudspeakers. A world that is provided with none runs silent.
class AudioDevice {
    struct Connection;
    class Buffer;

public:
    /// A clip on its way out. It starts once the clip is synthesised, and stops when the channel is destroyed.
    class Channel {
    public:
        Channel(std::shared_ptr<Buffer> buffer, bool loops);
        Channel(const Channel&) = delete;
        ~Channel();

        /// `direction` is in the listener's axes; zero sounds from all sides.
        void Update(float gain, float pitch, const Vec3& direction);
        bool HasFinished() const;

    private:
        std::shared_ptr<Buffer> buffer;
        unsigned source = 0;
        bool started = false;
    };

    /// Nothing, and a log line, when the machine has no sound device.
    static std::shared_ptr<AudioDevice> OpenSpeakers();
    /// A device that is heard only through `Capture`.
    static std::shared_ptr<AudioDevice> OpenLoopback();

    std::unique_ptr<Channel> Open(const Asset<SoundClip>& clip, bool loops);
    /// The next so many samples of a loopback device, left and right in turn.
    std::vector<int16_t> Capture(int samplesPerSide);

private:
    std::shared_ptr<Connection> connection;
    std::vector<std::shared_ptr<Buffer>> buffers;
};

}  // namespace brakvel

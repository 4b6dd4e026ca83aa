/*
 * Plays synthesised clips through OpenAL, on loudspeakers or into memory. Open finds or makes the
 * buffer of a clip and gives out a channel on it. The buffer's samples are made on another thread,
 * and the channel starts in the first Update that finds them ready, so Update has to be called
 * repeatedly. Buffers hold on to the connection and channels to their buffer, which keeps the
 * device open until the last of them is gone.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <future>

#include "engine/audio/SoundClip.h"
#include "engine/audio/Synthesis.h"
#include "engine/core/Log.h"

namespace brakvel {

// The device and its context, closed together when the last owner lets go.
struct AudioDevice::Connection {
    static std::shared_ptr<Connection> To(ALCdevice* device, const ALCint* attributes) {
        ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
        if (!context) {
            // A device can open and still give no context; it is then closed here, since no
            // Connection exists to do so.
            if (device) alcCloseDevice(device);
            Log::Info("There is no sound device; the game runs silent.");
            return nullptr;
        }
        alcMakeContextCurrent(context);
        alDistanceModel(AL_NONE);  // the mixer fades by distance itself
        // Only the loopback device is opened with attributes, so their presence tells the two
        // kinds apart.
        return std::make_shared<Connection>(device, context, attributes != nullptr);
    }

    ~Connection() {
        // The order matters: a context must not be current when it is destroyed, and a device can
        // be closed only after its context is gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
    bool isLoopback;
};

/// A clip's samples. They are made on another thread, so that a piece of music does not hold up a frame.
class AudioDevice::Buffer {
public:
    // The thread works on its own copy of the clip, so the asset may go away meanwhile. Destroying
    // the buffer early waits for the thread, as the future of std::async does.
    Buffer(std::shared_ptr<Connection> to, const Asset<SoundClip>& clip)
        : clip(clip), connection(std::move(to)), samples(std::async(std::launch::async, Synthesise, *clip)) {
        // Waiting here has the sound start at the same sample however fast the thread runs.
        if (connection->isLoopback) samples.wait();  // its time is not the wall clock's
    }
    Buffer(const Buffer&) = delete;
    // Runs before the connection is released, so the context still exists. OpenAL ignores the name
    // 0 of a buffer that was never filled.
    ~Buffer() { alDeleteBuffers(1, &name); }

    /// 0 until the samples are there.
    ALuint Name() {
        // Taking the samples leaves the future invalid, so the upload happens once and later calls
        // just return the name.
        if (samples.valid() && samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            const std::vector<int16_t> data = samples.get();
            alGenBuffers(1, &name);
            alBufferData(name, AL_FORMAT_MONO16, data.data(), static_cast<ALsizei>(data.size() * sizeof data[0]),
                         SoundClip::sampleRate);
        }
        return name;
    }

    // Weak, so that a buffer does not keep its clip alive and Open can tell when the clip is gone.
    const std::weak_ptr<SoundClip> clip;

private:
    std::shared_ptr<Connection> connection;
    std::future<std::vector<int16_t>> samples;
    ALuint name = 0;
};

AudioDevice::Channel::Channel(std::shared_ptr<Buffer> buffer, bool loops) : buffer(std::move(buffer)) {
    alGenSources(1, &source);  // stays 0 when the device has none left: then this one is not heard
    if (!source) return;
    alSourcei(source, AL_LOOPING, loops);
    // Positions then count from the listener, which is why Update takes a direction in the
    // listener's axes.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
}

AudioDevice::Channel::~Channel() {
    // The source goes before the buffer member is released, because OpenAL does not delete a
    // buffer that a source still uses.
    if (source) alDeleteSources(1, &source);
}

void AudioDevice::Channel::Update(float gain, float pitch, const Vec3& direction) {
    if (!source) return;
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, Clamp(pitch, 0.05f, 10));
    alSource3f(source, AL_POSITION, direction.x, direction.y, -direction.z);  // the library is right-handed
    // Gain, pitch and position are set above in any case; only the start waits for the samples.
    if (started || !buffer->Name()) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->Name()));
    alSourcePlay(source);
    started = true;
}

// A channel without a source counts as finished at once. One still waiting for its samples does
// not, as its source is in the initial state and not the stopped one.
bool AudioDevice::Channel::HasFinished() const {
    ALint state = AL_STOPPED;
    if (source) alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

std::shared_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    auto device = std::make_shared<AudioDevice>();
    device->connection = Connection::To(alcOpenDevice(nullptr), nullptr);
    return device->connection ? device : nullptr;
}

std::shared_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // Pairs of a name and a value, ended by 0. Stereo in 16 bits is the layout that Capture reads.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_SHORT_SOFT,
                             ALC_FREQUENCY,
                             SoundClip::sampleRate,
                             0};
    auto device = std::make_shared<AudioDevice>();
    device->connection = Connection::To(alcLoopbackOpenDeviceSOFT(nullptr), format);
    return device->connection ? device : nullptr;
}

std::unique_ptr<AudioDevice::Channel> AudioDevice::Open(const Asset<SoundClip>& clip, bool loops) {
    // Drops the buffers of clips that are gone. A channel still playing one keeps its own share of
    // it and is not cut off.
    std::erase_if(buffers, [](const auto& buffer) { return buffer->clip.expired(); });
    auto buffer = std::ranges::find(buffers, clip, [](const auto& present) { return present->clip.lock(); });
    // Channels of the same clip share one buffer, so it is synthesised once while the clip lives.
    if (buffer == buffers.end()) buffer = buffers.insert(buffer, std::make_shared<Buffer>(connection, clip));
    return std::make_unique<Channel>(*buffer, loops);
}

std::vector<int16_t> AudioDevice::Capture(int samplesPerSide) {
    // The library counts a left and right pair as one: 480 per side fill 960 values.
    std::vector<int16_t> samples(2 * static_cast<size_t>(samplesPerSide));
    alcRenderSamplesSOFT(connection->device, samples.data(), samplesPerSide);
    return samples;
}

}  // namespace brakvel

/*
 * Plays sources into a loopback device and measures the captured samples, so pitch, volume,
 * panning and silence are tested without a sound card. Listen advances the world, lets the change
 * settle and returns the peak and the cycles for each side. The last test leaves the mixer out and
 * checks the synthesised loops directly.
 */
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/Synthesis.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

/// What one side of the output held.
struct Heard {
    double level = 0;
    int cycles = 0;
};

class AudioTest : public testing::Test, public TestWorld {
protected:
    using TestWorld::Run;

    std::array<Heard, 2> Listen(float seconds) {
        Run();
        device.Capture(4096);  // changes fade in
        const auto samples = device.Capture(RoundToInt(seconds * SoundClip::sampleRate));
        std::array<Heard, 2> sides;
        // Left and right samples alternate, so the sample before on the same side is two back and
        // the count starts at 2.
        for (size_t index = 2; index < samples.size(); ++index) {
            Heard& side = sides[index % 2];
            side.level = std::max(side.level, std::abs(samples[index]) / 32768.0);
            // A rise through zero happens once in a cycle, so over one second the count is the
            // frequency in hertz.
            side.cycles += samples[index - 2] < 0 && samples[index] >= 0;
        }
        return sides;
    }

    // Declared before the source, so the world has its device by the time the source is made and
    // starts to play.
    AudioDevice& device = world.Provide(AudioDevice::OpenLoopback());
    AudioSource& source = *Make(R"({"AudioSource": {"loop": true, "playOnEnable": true,
        "clip": {"seconds": 0.1, "loop": true, "voices": [{"frequency": 400}]}}})")
                               .Get<AudioSource>();
};

TEST_F(AudioTest, ALoopIsHeardAtItsPitchAndVolumeUntilItIsDisabled) {
    const Heard plain = Listen(1)[0];
    EXPECT_NEAR(plain.cycles, 400, 2);
    source.pitch = 1.5f;
    source.SetVolume(0.5f);
    const Heard changed = Listen(1)[0];
    EXPECT_NEAR(changed.cycles, 600, 2);
    EXPECT_NEAR(changed.level / plain.level, 0.5, 0.02);

    world.SetPaused(true);
    EXPECT_LT(Listen(0.1f)[0].level, 1e-3);
    // Playing resumes first, so the next silence can only come from disabling the source.
    world.SetPaused(false);
    source.SetEnabled(false);
    EXPECT_LT(Listen(0.1f)[0].level, 1e-3);
}

TEST_F(AudioTest, APlacedSourceIsHeardFromItsSideAndFadesWithDistance) {
    // The camera turns to look along +x, which puts the source at -z on its right.
    Make(R"({"Camera": {}, "rotation": [0, 90, 0]})");
    source.range = 100;
    source.GetObject().SetPosition({0, 0, -10});
    const auto [left, right] = Listen(0.1f);
    EXPECT_GT(right.level, 3 * left.level);
    source.GetObject().SetPosition({0, 0, -80});
    EXPECT_LT(Listen(0.1f)[1].level, right.level / 10);
}

TEST_F(AudioTest, AOneShotEndsByItself) {
    // The loop would otherwise drown the coin and keep a playback alive.
    source.Stop();
    source.PlayOneShot(world.resources.Load<SoundClip>("sounds/effects#coin"));
    EXPECT_GT(Listen(0.5f)[0].level, 0.05);
    Run(1);
    EXPECT_TRUE(world.Use<Mixer>().Playbacks().empty());
}

TEST_F(AudioTest, TheShippedLoopsHaveNoClickAtTheSeam) {
    std::vector<std::string> paths{"sounds/music", "sounds/siren"};
    for (const char* file : {"sounds/engines", "sounds/bicycle", "sounds/effects"})
        for (const Json sounds = world.resources.Read(file); const auto& [name, recipe] : sounds.Members())
            if (recipe.Find("loop")) paths.push_back(Format("{}#{}", file, name));

    for (const std::string& path : paths) {
        std::vector<int16_t> samples = Synthesise(*world.resources.Load<SoundClip>(path));
        // Brings the last 1000 samples to the front, so the seam lies between 999 and 1000 with
        // ordinary sound on both sides. Its step may be no larger than the largest of its
        // neighbours. A clip needs at least 2000 samples for this.
        std::ranges::rotate(samples, samples.end() - 1000);
        int largestStep = 0;
        for (size_t index = 1; index < 2000; ++index)
            if (index != 1000) largestStep = std::max(largestStep, std::abs(samples[index] - samples[index - 1]));
        // A silent clip has no steps and would pass the seam check.
        EXPECT_GT(largestStep, 0) << path;
        EXPECT_LE(std::abs(samples[1000] - samples[999]), largestStep) << path;
    }
}

}  // namespace
}  // namespace brakvel

#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

class AudioSource;
struct SoundClip;

/// The sound settings, the music and the named effects. It outlives the scenes.
class AudioControl : public Component {
public:
    /// After its sources have come to life.
    static constexpr int callOrder = 1;
    inline static Handle<AudioControl> Instance;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void TurnMusic(bool isOn);
    void TurnSound(bool isOn);
    void SetVolume(float v);
    /// Takes over the engine sound of the player's present bike.
    void ChangeBike();

    void PlayFx(const Asset<SoundClip>& au);
    void PlayFx(const Asset<SoundClip>& au, float perVol);
    void PlayButton() { PlayFx(button); }
    void PlayUnlock() { PlayFx(unlock); }
    void PlayHit() { PlayFx(hit); }
    void PlayHalfHit() { PlayFx(hit, 0.5f); }
    void PlayCrash() { PlayFx(onCrash); }
    void PlayCoin() { PlayFx(coin); }
    void PlayHurt() { PlayFx(hurt, 1.5f); }
    void PlayCash() { PlayFx(cash); }
    void PlayCombo();
    void PlayScrap();
    void StopScrap();

    bool soundOn = true;
    bool musicOn = true;
    float volume = 1;
    Handle<AudioSource> musicSource, fxSource, scrapSource;
    Handle<AudioSource> bikeAudio;
    Asset<SoundClip> button, unlock, hit, onCrash, hurt, cash, coin;
    std::vector<Asset<SoundClip>> combos;

    // The keys of the stored settings.
    std::string soundOnStr = "SoundOn";
    std::string musicOnStr = "MusicOn";
    std::string volumeStr = "volumeStr";

private:
    void ApplyToEngine();
};

}  // namespace brakvel

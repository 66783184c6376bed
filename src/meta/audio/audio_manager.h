#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace glimmora {

enum class Sounds {
    Button,
    Coins,
    Letter,
    /// The next clip of `AudioManager::wonWords`, always at its own volume.
    GoodWord,
    GoodWordGeneric,
    BadWord,
    Hint,
    Simplify,
    Reveal,
    MenuOpen,
    Victory,
    FindHiddenWord,
    /// Repeats until it is stopped.
    LuckyWheelSpinning,
    ShowLuckyWheel,
    ShowPrice,
};

inline constexpr float kUsualVolume = 0.8f;

/// Plays the sound effects on a pool of sources in turn, and the playlist round and round. The first one
/// created lives across scenes; a later one destroys its object.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;

    /// The size of the pool. With that many effects playing, one more cuts the oldest short.
    int AScount = 5;
    std::map<Sounds, AudioClip> clips;
    std::vector<AudioClip> wonWords;
    std::vector<AudioClip> musicClips;

    void PlaySound(Sounds sound, float volume = kUsualVolume);
    /// Only `LuckyWheelSpinning` can be stopped.
    void StopSound(Sounds sound);
    /// Goes on to the next clip of the playlist.
    void PlayMusic();

    /// The switches are those of `StaticData`, and are remembered from run to run.
    void ToggleMusic();
    void ToggleSound();
    void SetMusicEnabled(bool enabled);
    void SetSoundEnabled(bool enabled);

private:
    void OnCreate() override;
    void OnStart() override;
    AudioClip NextClipOf(Sounds sound);
    Routine PlayNextAfter(float seconds);

    std::vector<Ref<AudioSource>> _pool;
    Ref<AudioSource> _music;
    Ref<AudioSource> _spinSource;
    RoutineHandle _nextSong;
    std::size_t _sourceIndex = 0;
    std::size_t _wonWordIndex = 0;
    std::size_t _musicIndex = 0;
};

/// Through the audio manager; silent when there is none.
void PlaySound(Sounds sound, float volume = kUsualVolume);
void StopSound(Sounds sound);

}  // namespace glimmora

/*
 * Plays effects on a fixed pool of sources taken in turn, and music on a source of its own.
 * OnCreate builds the sources and loads the switches, then OnStart begins the playlist, which
 * keeps going because each song starts a timed routine for the next. The looping wheel sound is
 * tracked apart from the pool order, so that it can be stopped later. The free functions at the
 * end forward to the instance if there is one.
 */
#include "meta/audio/audio_manager.h"

#include "engine/base/random.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene_object.h"
#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

constexpr std::string_view kNoMusicKey = "nomusic";
constexpr std::string_view kNoSoundKey = "nosound";
constexpr float kMusicVolume = 0.3f;
constexpr float kGoodWordVolume = 0.4f;
constexpr float kGapBetweenSongs = 1;

// Returns the current item and steps the index, wrapping at the end: with 5 items, index 4 gives
// the last and becomes 0. The list must not be empty, as the remainder would divide by zero;
// callers check first.
template <class T>
const T& TakeInTurn(const std::vector<T>& items, std::size_t& index) {
    return items[std::exchange(index, (index + 1) % items.size())];
}

// The stored key means "off", so without one the switch is on.
void Flip(bool& isOn, std::string_view offKey) {
    isOn = !isOn;
    if (isOn) {
        Prefs::Delete(offKey);
    } else {
        Prefs::SetInt(offKey, 1);
    }
}

}  // namespace

void AudioManager::OnCreate() {
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    for (int i = 0; i < AScount; ++i) _pool.emplace_back(Object().Add<AudioSource>());
    _music = Object().Add<AudioSource>();
    _music->volume = kMusicVolume;
    StaticData::hasMusic = !Prefs::Has(kNoMusicKey);
    StaticData::hasSound = !Prefs::Has(kNoSoundKey);
    Object().KeepAcrossLoads();
}

void AudioManager::OnStart() {
    // Picks a random place to begin; from there the songs follow in list order.
    _musicIndex = static_cast<std::size_t>(Random::Int(0, static_cast<int>(musicClips.size())));
    PlayMusic();
}

void AudioManager::PlaySound(Sounds sound, float volume) {
    if (!StaticData::hasSound || _pool.empty()) return;
    const bool repeats = sound == Sounds::LuckyWheelSpinning;
    // Ends an earlier spin first, so that at most one source is looping and `_spinSource` refers
    // to it.
    if (repeats) StopSound(sound);

    AudioSource& source = *TakeInTurn(_pool, _sourceIndex);
    // An effect that cuts the repeating sound short must not be repeated, or stopped, in its place.
    if (_spinSource == &source) _spinSource = nullptr;
    if (repeats) _spinSource = source;
    // Set on every play, because the source may still be marked as looping from a spin that was
    // cut short.
    source.loop = repeats;
    source.clip = NextClipOf(sound);
    source.volume = sound == Sounds::GoodWord ? kGoodWordVolume : volume;
    source.Play();
}

// Good words fall back to the sound's entry in `clips` when the list is empty. Indexing the map
// adds a default clip for a sound that has no entry.
AudioClip AudioManager::NextClipOf(Sounds sound) {
    return sound == Sounds::GoodWord && !wonWords.empty() ? TakeInTurn(wonWords, _wonWordIndex)
                                                          : clips[sound];
}

void AudioManager::StopSound(Sounds sound) {
    if (sound != Sounds::LuckyWheelSpinning || !_spinSource) return;
    _spinSource->loop = false;
    _spinSource->Stop();
    _spinSource = nullptr;
}

void AudioManager::PlayMusic() {
    if (!StaticData::hasMusic || musicClips.empty()) return;
    // Drops the pending change of song, so that a call made midway does not leave two timers
    // running.
    _nextSong.Stop();
    _music->clip = TakeInTurn(musicClips, _musicIndex);
    _music->Play();
    _nextSong = StartRoutine(PlayNextAfter(_music->clip.Length() + kGapBetweenSongs));
}

Routine AudioManager::PlayNextAfter(float seconds) {
    co_await Seconds(seconds);
    PlayMusic();
}

void AudioManager::ToggleMusic() {
    Flip(StaticData::hasMusic, kNoMusicKey);
    if (StaticData::hasMusic) {
        PlayMusic();
    } else {
        _nextSong.Stop();
        _music->Stop();
    }
}

void AudioManager::ToggleSound() {
    Flip(StaticData::hasSound, kNoSoundKey);
}

void AudioManager::SetMusicEnabled(bool enabled) {
    // Toggling only on a real change keeps a repeated "on" from skipping to the next song.
    if (enabled != StaticData::hasMusic) ToggleMusic();
}

void AudioManager::SetSoundEnabled(bool enabled) {
    if (enabled != StaticData::hasSound) ToggleSound();
}

void PlaySound(Sounds sound, float volume) {
    if (AudioManager::instance) AudioManager::instance->PlaySound(sound, volume);
}

void StopSound(Sounds sound) {
    if (AudioManager::instance) AudioManager::instance->StopSound(sound);
}

}  // namespace glimmora

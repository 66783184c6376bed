/*
 * Counts down the clip's length in real time while a `Voice` makes the sound, so `IsPlaying`
 * follows the countdown and not the device.
 */
#include "engine/audio/audio_source.h"

#include "engine/base/clock.h"
#include "engine/scene/pause.h"
#include "engine/scene/scene_object.h"

namespace glimmora {

void AudioSource::Play() {
    Stop();
    if (!clip || !IsEnabled() || !Object().IsActiveInTree()) return;

    _current = clip;
    _remaining = clip.Length();
    _playing = true;
    StartVoice();
    Played().Raise(*this);
}

void AudioSource::Stop() {
    _playing = false;
    _voice.Stop();
}

Event<const AudioSource&>& AudioSource::Played() {
    static Event<const AudioSource&> played;
    return played;
}

void AudioSource::OnFrame() {
    if (!_playing || Pause::IsActive()) return;
    _voice.SetVolume(volume);
    _remaining -= Clock::RealDelta();
    if (_remaining > 0) return;

    if (loop) {
        // Added rather than assigned, to keep the overshoot: at -0.1 a clip of 2 seconds has 1.9
        // left.
        _remaining += _current.Length();
        if (!_voiceLoops) StartVoice();
    } else if (_voiceLoops) {
        // `loop` was turned off during play, but the voice would repeat for ever, so it is cut at
        // the end of this pass.
        Stop();
    } else {
        // The device runs a little behind, so the voice is left to end by itself.
        _playing = false;
    }
}

void AudioSource::StartVoice() {
    _voiceLoops = loop;
    _voice.Play(_current, volume, loop);
    if (Pause::IsActive()) _voice.SetPaused(true);
}

}  // namespace glimmora

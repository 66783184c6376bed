#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace glimmora {

/// Plays one clip at a time, for as long as it is running. It keeps time by the engine's clock, so it
/// behaves the same whether or not anything can be heard, and it holds its place during a `Pause`.
class AudioSource : public Component {
public:
    /// Takes effect at the next `Play`.
    AudioClip clip;
    /// From 0 to 1. This and `loop` may change while it plays.
    float volume = 1;
    bool loop = false;

    /// Plays `clip` from its start, cutting short whatever was playing.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }

    /// Raised whenever any source starts a clip.
    static Event<const AudioSource&>& Played();

protected:
    void OnFrame() override;
    void OnPause(bool paused) override { _voice.SetPaused(paused); }
    void OnDisable() override { Stop(); }

private:
    void StartVoice();

    Voice _voice;
    AudioClip _current;
    float _remaining = 0;
    bool _playing = false;
    bool _voiceLoops = false;
};

}  // namespace glimmora

#pragma once

#include "engine/audio/audio_clip.h"

namespace glimmora {

/// The sound device. Until it is opened, and when there is none, everything is silent. Main thread only.
namespace Mixer {

void Open();
void Close();

}  // namespace Mixer

/// One sound in the mix. Only one long clip sounds at a time: a second takes the place of the first.
class Voice {
public:
    Voice() = default;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() { Stop(); }

    void Play(const AudioClip& clip, float volume, bool loop);
    void SetVolume(float volume);
    void SetPaused(bool paused);
    void Stop();
};

}  // namespace glimmora

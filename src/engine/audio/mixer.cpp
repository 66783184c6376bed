/*
 * Plays clips through SDL_mixer on one shared device. Short clips are loaded whole, kept by path
 * and played on one of a fixed set of channels; long ones use the single music stream. The device
 * remembers which `Voice` last used each, and a voice finds its sound again by its own address.
 * Until `Mixer::Open` succeeds, and after `Mixer::Close`, there is no device and every voice call
 * returns at once.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/platform/resources.h"

namespace glimmora {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 16;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;
/// A longer clip is streamed; a shorter one is kept in memory.
constexpr float kLongClipSeconds = 15;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Stream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

struct Device {
    std::map<std::string, Chunk> chunks;
    /// Who used each channel last.
    std::array<const Voice*, kChannels> channels{};
    Stream stream{nullptr, Mix_FreeMusic};
    const Voice* streamer = nullptr;
};

/// Null for silence.
std::unique_ptr<Device> device;

// Volumes outside 0 to 1 are clamped; 0.5 gives 64 of SDL_mixer's 128.
int Level(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

// Needs an open device. A voice stays listed after its sound has ended, until it stops or another
// takes the channel.
std::optional<int> ChannelOf(const Voice* voice) {
    const auto found = std::ranges::find(device->channels, voice);
    return found == device->channels.end() ? std::nullopt
                                           : std::optional<int>(found - device->channels.begin());
}

bool StartChunk(const Voice* voice, const AudioClip& clip, float volume, bool loop) {
    Chunk& chunk = device->chunks.try_emplace(clip.Path(), nullptr, Mix_FreeChunk).first->second;
    // A failed load leaves a null entry, so the next play tries again.
    if (!chunk) chunk.reset(Mix_LoadWAV(Resources::Locate(clip.Path()).c_str()));
    if (!chunk) return false;

    // With every channel busy, one more sound would not be missed.
    const int channel = Mix_GroupAvailable(kAllChannels);
    // Counts as started, so that no warning is logged.
    if (channel < 0) return true;
    device->channels.at(channel) = voice;
    Mix_Volume(channel, Level(volume));
    // The count here is of repeats, so 0 plays once, whereas `Mix_PlayMusic` takes 1 for a single
    // pass.
    return Mix_PlayChannel(channel, chunk.get(), loop ? kForever : 0) == channel;
}

bool StartStream(const Voice* voice, const AudioClip& clip, float volume, bool loop) {
    // There is one stream, so a new long clip replaces the one playing, whichever voice started
    // it.
    device->stream.reset(Mix_LoadMUS(Resources::Locate(clip.Path()).c_str()));
    device->streamer = voice;
    Mix_VolumeMusic(Level(volume));
    return device->stream && Mix_PlayMusic(device->stream.get(), loop ? kForever : 1) == 0;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a page of complaints, where one line of ours will do.
void QuietenAlsa() {
    // Looked up among the libraries already loaded, so the engine need not link to ALSA; where it
    // is absent nothing happens.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
    }
}

}  // namespace

void Mixer::Open() {
    if (device) return;
    QuietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        Log::Warning("Playing without sound: {}", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    device = std::make_unique<Device>();
}

void Mixer::Close() {
    if (!device) return;
    // Frees the chunks and the stream while SDL_mixer is still open, as they must go before
    // `Mix_CloseAudio`.
    device.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Voice::Play(const AudioClip& clip, float volume, bool loop) {
    if (!device) return;
    // A voice has at most one sound, so the old one is released before a channel or the stream is
    // claimed.
    Stop();
    const auto start = clip.Length() > kLongClipSeconds ? StartStream : StartChunk;
    if (!start(this, clip, volume, loop)) Log::Warning("Cannot play {}: {}", clip.Path(), SDL_GetError());
}

void Voice::SetVolume(float volume) {
    if (!device) return;
    if (device->streamer == this) Mix_VolumeMusic(Level(volume));
    if (const auto channel = ChannelOf(this)) Mix_Volume(*channel, Level(volume));
}

void Voice::Stop() {
    if (!device) return;
    if (device->streamer == this) {
        device->stream.reset();
        device->streamer = nullptr;
    }
    if (const auto channel = ChannelOf(this)) {
        Mix_HaltChannel(*channel);
        // Cleared so that later calls on this voice cannot touch a sound that another starts on
        // the channel.
        device->channels.at(*channel) = nullptr;
    }
}

void Voice::SetPaused(bool paused) {
    if (!device) return;
    if (device->streamer == this) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const auto channel = ChannelOf(this)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

}  // namespace glimmora

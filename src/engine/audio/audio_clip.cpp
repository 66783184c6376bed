/*
 * Works out how long a WAV clip plays by walking the file's chunks, and remembers the answer by
 * path, so each file is measured once. A failure is not remembered and throws again on the next
 * call.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include <SDL.h>

#include "engine/platform/resources.h"

namespace glimmora {
namespace {

constexpr Uint32 Tag(const char (&name)[5]) {
    return SDL_FOURCC(name[0], name[1], name[2], name[3]);
}

/// From the headers alone: SDL's own readers would load all the samples, or need a sound device.
std::optional<float> ReadLength(SDL_RWops* file) {
    constexpr Sint64 kFirstChunk = 12;
    constexpr Sint64 kByteRateInFormat = 8;

    if (SDL_ReadLE32(file) != Tag("RIFF")) return std::nullopt;
    SDL_RWseek(file, kFirstChunk, RW_SEEK_SET);
    Uint32 bytesPerSecond = 0;
    // Reading past the end gives 0, which ends the walk.
    while (const Uint32 tag = SDL_ReadLE32(file)) {
        const Sint64 size = SDL_ReadLE32(file);
        // Taken after the tag and size, because a chunk's size counts only what follows them.
        const Sint64 start = SDL_RWtell(file);
        if (tag == Tag("fmt ")) {
            SDL_RWseek(file, kByteRateInFormat, RW_SEEK_CUR);
            bytesPerSecond = SDL_ReadLE32(file);
        } else if (tag == Tag("data") && bytesPerSecond > 0) {
            // For example, 88200 bytes at 176400 bytes per second last 0.5 seconds.
            return static_cast<float>(size) / static_cast<float>(bytesPerSecond);
        }
        // Chunks are padded to an even length: one of 5 bytes starting at 100 is followed by the
        // next at 106.
        SDL_RWseek(file, start + size + size % 2, RW_SEEK_SET);
    }
    return std::nullopt;
}

}  // namespace

float AudioClip::Length() const {
    if (!*this) return 0;
    static std::map<std::string, float> lengths;
    if (const auto known = lengths.find(_path); known != lengths.end()) return known->second;

    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(
        SDL_RWFromFile(Resources::Locate(_path).c_str(), "rb"), SDL_RWclose);
    const std::optional<float> length = file ? ReadLength(file.get()) : std::nullopt;
    if (!length) throw ResourceError("The resource " + _path + " is not a WAV file.");
    return lengths[_path] = *length;
}

}  // namespace glimmora

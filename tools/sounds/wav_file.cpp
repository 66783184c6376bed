/*
 * Encodes a clip in memory as a RIFF file and writes it out in one go. WriteWav nests the chunks
 * from the inside out, because each chunk's header holds the size of its finished content.
 */
#include "wav_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <system_error>

namespace glimmora::sounds {
namespace {

constexpr std::size_t kPcmFormat = 1;
constexpr std::size_t kBytesPerSample = 2;
constexpr std::size_t kBitsPerByte = 8;

void AppendLittleEndian(std::string& bytes, std::size_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
        // The cast keeps the lowest byte of the shifted value, so anything beyond the given width
        // is dropped.
        bytes.push_back(static_cast<char>(value >> (kBitsPerByte * i)));
    }
}

std::string Chunk(std::string tag, const std::string& content) {
    // The size counts the content alone, without the tag or the size field itself.
    AppendLittleEndian(tag, content.size(), 4);
    return tag + content;
}

std::string EncodeFormat(std::size_t channelCount) {
    const std::size_t bytesPerFrame = channelCount * kBytesPerSample;
    std::string bytes;
    AppendLittleEndian(bytes, kPcmFormat, 2);
    AppendLittleEndian(bytes, channelCount, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * bytesPerFrame, 4);
    AppendLittleEndian(bytes, bytesPerFrame, 2);
    AppendLittleEndian(bytes, kBytesPerSample * kBitsPerByte, 2);
    return bytes;
}

std::string EncodeSamples(const Clip& clip) {
    // The first channel sets the frame count, so the others must be at least as long; a clip
    // without channels throws here.
    const std::size_t frameCount = clip.channels.at(0).size();
    std::string bytes;
    bytes.reserve(frameCount * clip.channels.size() * kBytesPerSample);
    for (std::size_t frame = 0; frame < frameCount; ++frame) {
        for (const Signal& channel : clip.channels) {
            // Without the clamp, a loud sample would wrap to the opposite sign: 1.0 already gives
            // 32767.
            const double sample = std::clamp(channel[frame], -1.0, 1.0);
            const long quantised = std::lround(sample * std::numeric_limits<std::int16_t>::max());
            // Negative values become two's complement here: -1 turns into 65535.
            AppendLittleEndian(bytes, static_cast<std::uint16_t>(quantised), kBytesPerSample);
        }
    }
    return bytes;
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Clip& clip) {
    const std::string format = Chunk("fmt ", EncodeFormat(clip.channels.size()));
    const std::string bytes = Chunk("RIFF", "WAVE" + format + Chunk("data", EncodeSamples(clip)));

    std::ofstream file(path, std::ios::binary);
    file << bytes;
    file.close();  // A full disk may only show when the last buffer is flushed.
    // Stream errors persist, so this one check covers opening, writing and closing.
    if (!file) {
        throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
    }
}

}  // namespace glimmora::sounds

#pragma once

#include <filesystem>

#include "clip.h"

namespace glimmora::sounds {

/// Writes the clip as 16-bit PCM; throws std::system_error when the file cannot be written in full.
void WriteWav(const std::filesystem::path& path, const Clip& clip);

}  // namespace glimmora::sounds

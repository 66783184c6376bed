#pragma once

#include <string>

namespace glimmora {

/// Names a WAV resource, such as "Sounds/Button.wav". It is cheap to make and to copy: nothing is read until
/// it is needed, and a long clip is streamed as it plays.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    explicit operator bool() const { return !_path.empty(); }
    /// In seconds; 0 for no clip. Throws `ResourceError` when the file is missing or is not a WAV file.
    float Length() const;

    bool operator==(const AudioClip&) const = default;

private:
    std::string _path;
};

}  // namespace glimmora

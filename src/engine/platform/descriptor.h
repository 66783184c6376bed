#pragma once

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace glimmora {

/// An open file or folder, closed when it goes. A program that the game starts does not inherit it.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : _number(open(path.c_str(), flags | O_CLOEXEC, kMode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(_number);
    }

    /// When it is not, `errno` says why.
    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    static constexpr mode_t kMode = 0644;

    int _number;
};

}  // namespace glimmora

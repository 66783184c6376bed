// Synthesises the game's sound effects and music into a directory of WAV files.

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "effects.h"
#include "music.h"
#include "wav_file.h"

namespace glimmora::sounds {
namespace {

void WriteAll(const std::filesystem::path& directory) {
    std::error_code error;
    // A directory that is already there is no error, so the tool can run again on the same one.
    std::filesystem::create_directories(directory, error);
    if (error) {
        throw std::system_error(error, "cannot create " + directory.string());
    }

    for (const Effect& effect : Effects()) {
        // concat adds the ending without a path separator, so Button becomes DIR/Button.wav.
        WriteWav((directory / effect.name).concat(".wav"), Render(effect));
    }
    for (const Piece& piece : Playlist()) {
        WriteWav((directory / piece.name).concat(".wav"), Render(piece));
    }
}

}  // namespace
}  // namespace glimmora::sounds

int main(int argc, char* argv[]) {
    // The program's own name counts as the first argument.
    if (argc != 2) {
        std::cerr << "usage: make-sounds DIR\n";
        return EXIT_FAILURE;
    }
    try {
        // The first error stops the run; files written before it stay where they are.
        glimmora::sounds::WriteAll(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "make-sounds: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

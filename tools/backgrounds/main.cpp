/*
 * Writes each picture of the catalogue as a file into the directory named by the single argument.
 * Any standard exception ends the run with a message and a failure status, and files written
 * before it remain.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "catalogue.h"

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& contents) {
    // Binary mode keeps line endings the same on every platform.
    std::ofstream file(path, std::ios::binary);
    file << contents;
    file.close();  // A full disk only shows once the buffer is flushed.
    // A file that could not be opened also ends up here, since writing to it and closing it set
    // the stream's failure state.
    if (!file) {
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: make-backgrounds DIR\n");
        return EXIT_FAILURE;
    }
    try {
        const std::filesystem::path directory = argv[1];
        // Creates missing parents too, and accepts a directory that already exists.
        std::filesystem::create_directories(directory);
        for (const auto& picture : glimmora::backgrounds::PaintCatalogue()) {
            WriteFile(directory / picture.fileName, picture.svg);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "make-backgrounds: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

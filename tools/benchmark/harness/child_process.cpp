#include "benchmark/harness/child_process.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace glimmora {
namespace {

bool WriteAll(int descriptor, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(descriptor, bytes, size);
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReadAll(int descriptor, void* data, std::size_t size) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = read(descriptor, bytes, size);
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

double InChildProcess(const std::function<double()>& body) {
    return FiguresInChildProcess([&] { return std::vector{body()}; }).at(0);
}

std::vector<double> FiguresInChildProcess(const std::function<std::vector<double>()>& body) {
    int ends[2];
    if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        bool succeeded = false;
        std::vector<double> figures;
        try {
            figures = body();
            succeeded = true;
        } catch (...) {
            Log::Exception(std::current_exception());
        }
        const std::size_t count = succeeded ? figures.size() : 0;
        const bool sent = WriteAll(ends[1], &count, sizeof count) &&
                          WriteAll(ends[1], figures.data(), count * sizeof(double));
        std::exit(sent && succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    std::size_t count = 0;
    bool received = ReadAll(ends[0], &count, sizeof count);
    std::vector<double> figures(received ? count : 0);
    received = received && ReadAll(ends[0], figures.data(), figures.size() * sizeof(double));
    close(ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0 || !received || count == 0) {
        throw std::runtime_error("The run in a process of its own failed.");
    }
    return figures;
}

}  // namespace glimmora

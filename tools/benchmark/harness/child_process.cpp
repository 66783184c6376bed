/*
 * Runs a function in a forked child and brings its figures back through a pipe, as a count
 * followed by that many doubles. The parent reads first, then kills the child if asked to, reaps
 * it, and only then judges the run. Exceptions do not cross the pipe: the child logs them, and the
 * parent throws one of its own.
 */
#include "benchmark/harness/child_process.h"

#include <csignal>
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
        // A pipe may take only part of the data, so the loop goes on from where the last write
        // stopped.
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
        // Zero means that no writer is left, as when the child died early.
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool Send(int descriptor, const std::vector<double>& figures) {
    const std::size_t count = figures.size();
    return WriteAll(descriptor, &count, sizeof count) &&
           WriteAll(descriptor, figures.data(), count * sizeof(double));
}

/// Runs `play` in a child, which hands its figures to the function that it is given. With `killed`, the child
/// waits there for SIGKILL.
std::vector<double> FiguresFromChild(const std::function<void(const ReportFigures&)>& play, bool killed) {
    int ends[2];
    if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    // Otherwise output still in the buffers would be copied into the child and could be printed
    // twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        bool sent = false;
        try {
            play([&](const std::vector<double>& figures) {
                if (sent || figures.empty()) throw std::logic_error("The figures are to be given once.");
                sent = Send(ends[1], figures);
                // Whatever runs on the game's other threads goes on until the kill.
                while (killed && sent) pause();
            });
        } catch (...) {
            Log::Exception(std::current_exception());
        }
        // A count of zero tells the parent that there are no figures.
        if (!sent) Send(ends[1], {});
        // Returning instead would let the child carry on with the caller's code.
        std::exit(sent ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // While the parent held this end open, reading from a dead child would never end. If fork
    // failed, this closes the last writer and the read fails at once.
    close(ends[1]);
    std::size_t count = 0;
    bool received = ReadAll(ends[0], &count, sizeof count);
    std::vector<double> figures(received ? count : 0);
    received = received && ReadAll(ends[0], figures.data(), figures.size() * sizeof(double)) && count > 0;
    close(ends[0]);
    // The check on `child` matters: after a failed fork it is -1, and kill would then signal every
    // process it may.
    if (killed && child > 0 && received) kill(child, SIGKILL);
    int status = 0;
    // Waiting comes after reading, since a child blocked on a full pipe could not end. It comes
    // before the throw, so that a failed child is reaped too.
    const bool ended = child > 0 && waitpid(child, &status, 0) == child;
    const bool asMeant = killed ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL : status == 0;
    if (!ended || !asMeant || !received) throw std::runtime_error("The run in a process of its own failed.");
    return figures;
}

}  // namespace

double InChildProcess(const std::function<double()>& body) {
    return FiguresInChildProcess([&] { return std::vector{body()}; }).at(0);
}

std::vector<double> FiguresInChildProcess(const std::function<std::vector<double>()>& body) {
    // An empty result makes `report` throw in the child, so the caller gets an exception and not
    // an empty vector.
    return FiguresFromChild([&](const ReportFigures& report) { report(body()); }, /*killed=*/false);
}

std::vector<double> FiguresInChildProcessKilled(const std::function<void(const ReportFigures&)>& play) {
    return FiguresFromChild(play, /*killed=*/true);
}

}  // namespace glimmora

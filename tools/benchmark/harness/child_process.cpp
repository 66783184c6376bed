#include "benchmark/harness/child_process.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace glimmora {

double InChildProcess(const std::function<double()>& body) {
    int ends[2];
    if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        double result = std::nan("");
        try {
            result = body();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
        const bool sent = write(ends[1], &result, sizeof result) == sizeof result;
        std::exit(sent && !std::isnan(result) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    double result = 0;
    const bool received = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0 || !received) {
        throw std::runtime_error("The run in a process of its own failed.");
    }
    return result;
}

}  // namespace glimmora

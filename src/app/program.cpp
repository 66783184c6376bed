#include "app/program.h"

#include <csignal>
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace glimmora {

int RunProgram(std::string_view name, const std::function<void()>& body) {
    // A closed connection and a file-size limit are failed writes like any other, not reasons to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name,
                   Log::EscapeMessage(Strings::ReplaceAll(Strings::Trim(error.what()), "\n", " ")));
        return EXIT_FAILURE;
    }
}

}  // namespace glimmora

/*
 * Starts a command through the shell, with its standard output on a pipe and its standard error in
 * a file of a temporary folder. Waiting clears the id, so neither a later signal nor the
 * destructor acts on a process that has already been waited for.
 */
#include "support/process.h"

#include <array>
#include <csignal>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/files.h"

namespace glimmora {

Process::Process(const std::string& command) {
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The first `exec` just redirects the shell's streams; the second replaces the shell, so `_id`
    // is the command's own and signals reach it.
    const std::string script = fmt::format("PATH='{}':$PATH; exec 2>'{}' </dev/null; exec {}",
                                           programs.string(), (_folder.Path() / "errors").string(), command);
    std::array<int, 2> ends{};
    // Both ends close in the child when it executes, but the copy made as its standard output
    // stays open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    _output = ends[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const char* arguments[] = {"sh", "-c", script.c_str(), nullptr};
    const int error = posix_spawn(&_id, "/bin/sh", &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process kept a writing end, `ReadLine` would not see the output end.
    close(ends[1]);
    if (error != 0) throw std::system_error(error, std::generic_category(), command);
}

Process::~Process() {
    if (_id != 0) {
        Signal(SIGTERM);
        Wait();
    }
    close(_output);
}

int Process::Wait() {
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    // An exit with 3 gives 3, and a death by SIGTERM gives -15.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void Process::Signal(int number) const {
    if (_id != 0) kill(_id, number);
}

std::string Process::ReadLine() const {
    std::string line;
    // Reading single bytes leaves all that follows the newline in the pipe for the next call.
    for (char next = 0; read(_output, &next, 1) == 1 && next != '\n';) line += next;
    return line;
}

std::string Process::Errors() const {
    return Files::Read(_folder.Path() / "errors").value_or("");
}

}  // namespace glimmora

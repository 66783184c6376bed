#pragma once

#include <string>

#include "support/engine_test.h"

namespace glimmora {

/// A shell command that runs beside the case, and is ended with it. The project's programs are on its PATH.
class Process {
public:
    /// `command` takes the shell's place, so it is one program; begin with `env` to set variables.
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// The exit status; minus the signal's number when one killed it.
    int Wait();
    void Signal(int number) const;

    /// Blocks until it has written a line to standard output; empty when it closes that instead.
    std::string ReadLine() const;
    /// What it has written to standard error so far.
    std::string Errors() const;

private:
    TempFolder _folder;
    int _output = -1;
    int _id = 0;
};

}  // namespace glimmora

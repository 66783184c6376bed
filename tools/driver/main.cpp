/*
 * Parses the options, builds a driver from them and serves commands from standard input; when
 * parsing yields no options, it returns before a driver exists.
 */
#include <iostream>

#include <unistd.h>

#include "app/program.h"
#include "driver/commands.h"

int main(int argc, char* argv[]) {
    using namespace glimmora;
    return RunProgram("glimmora-drive", [&] {
        const auto options = ParseDriverOptions(argc, argv);
        if (!options) return;
        Driver driver(*options);
        ServeCommands(driver, STDIN_FILENO, std::cout);
    });
}

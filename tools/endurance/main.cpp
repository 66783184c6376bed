/*
 * Reads the command line and runs one of four kinds of rough play. The parser writes straight into
 * local variables, the chosen subcommand passes them on to its runner, and the runner's result
 * comes back as a bool. `main` turns false into an exception, so a failed round and a command line
 * that cannot be parsed both leave the callback by a throw.
 */
#include <CLI/CLI.hpp>

#include "app/program.h"
#include "endurance/tools.h"

namespace glimmora {
namespace {

// The options are bound to the fields of `marathon`, so it must outlive the parsing, and the
// values it holds beforehand are the defaults.
void AddMarathonOptions(CLI::App& command, MarathonOptions& marathon) {
    command.add_option("--first", marathon.first, "The level to start at")->check(CLI::PositiveNumber);
    command.add_option("--last", marathon.last, "The last level to win");
    command.add_option("--settle", marathon.settle, "Levels before the measuring starts")
        ->check(CLI::NonNegativeNumber);
    command.add_option("--language", marathon.language, "The device's language");
    command.add_flag("--new-layout", marathon.newLayout, "Switch the new layout on");
    command.add_flag("--draw", marathon.draws, "Draw each board and its results once");
}

bool Run(int argc, const char* const* argv) {
    CLI::App parser("Plays Glimmora for long and roughly, to find what breaks it.", "glimmora-endure");
    // These settings come before the subcommands because those inherit them when they are added.
    // Falling through lets the shared options follow the subcommand, as in `monkey --seed 5`.
    parser.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();

    RoundOptions options;
    parser.add_option("--seed", options.seed, "Of the first round; each later one has the next number");
    parser.add_flag("--trace", options.trace, "Print every step and the game's log as they happen");
    parser.add_flag("--window", options.window, "Show the play in a window, in real time");

    int events = 10000;
    int count = 200;
    MarathonOptions course;
    CLI::App& monkey = *parser.add_subcommand("monkey", "Random input, restarts and failing services");
    monkey.add_option("--events", events, "How many")->check(CLI::PositiveNumber);
    CLI::App& marathon = *parser.add_subcommand("marathon", "Quest level after quest level, watching memory");
    AddMarathonOptions(marathon, course);
    CLI::App& kills = *parser.add_subcommand("kills", "Kills the game at random moments, and restarts it");
    CLI::App& mutate = *parser.add_subcommand("mutate", "Feeds the game damaged files and remote values");
    // Both can share `count`, since exactly one subcommand is accepted in a run.
    for (CLI::App* command : {&kills, &mutate}) {
        command->add_option("--count", count, "How many rounds")->check(CLI::PositiveNumber);
    }

    // A request for help also ends the parsing by an exception, a `Success`, for which `exit`
    // prints the text and returns 0. Other parsing errors pass through to the caller.
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return parser.exit(request) == 0;
    }
    if (monkey.parsed()) return RunMonkey(options, events);
    if (marathon.parsed()) return RunMarathon(options, course);
    return kills.parsed() ? RunKills(options, count) : RunMutations(options, count);
}

}  // namespace
}  // namespace glimmora

int main(int argc, char* argv[]) {
    return glimmora::RunProgram("glimmora-endure", [&] {
        if (!glimmora::Run(argc, argv)) throw std::runtime_error("Not every round passed.");
    });
}

/*
 * Turns a command line into GameOptions or DriverOptions. Both entry points build a parser, bind
 * its options to a local struct and hand over to Parse, which fills in a default data folder at
 * the end. Values that do not fit raise a ValidationError in the option callbacks, and Parse turns
 * that into a runtime_error with a pointer to the help.
 */
#include "app/options.h"

#include <cstdlib>
#include <ctime>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/platform/host.h"

namespace glimmora {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset, and the next choice is tried.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share";
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set; name a folder with --data-dir.");
}

IVec2 ParseScreen(const std::string& text) {
    const auto sides = Strings::Split(text, 'x');
    const IVec2 size{Strings::ParseInt(sides.front()).value_or(0),
                     Strings::ParseInt(sides.back()).value_or(0)};
    // The number of parts has to be checked as well: "1080" alone has the same front and back and
    // would pass as 1080 by 1080, and "800x600x900" would pass as 800 by 900. A part that is not a
    // number has become 0 and fails the lower bound.
    if (sides.size() != 2 || std::min(size.x, size.y) < kSmallestSide ||
        std::max(size.x, size.y) > kLargestSide) {
        throw CLI::ValidationError("--screen",
                                   fmt::format("\"{}\" is not WIDTHxHEIGHT with sides from {} to {}", text,
                                               kSmallestSide, kLargestSide));
    }
    return size;
}

LocalTime ParseNow(const std::string& text) {
    using namespace std::chrono;
    std::tm fields{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    // timegm normalises the fields in place, so the day as typed is kept to compare: 2026-02-30
    // comes back as 2 March, 2 is not 30, and the text is refused.
    const int dayGiven = fields.tm_mday;
    // This also turns 30 February into a day of March.
    const seconds sinceEpoch(timegm(&fields));
    // strptime returns null on a mismatch and otherwise points behind the last character it used,
    // so anything but the terminator there is trailing text.
    if (!end || *end != '\0' || fields.tm_mday != dayGiven) {
        throw CLI::ValidationError("--now",
                                   fmt::format("\"{}\" is not a time like 2026-03-01T12:00:00", text));
    }
    // The fields were read as if they were UTC, so the machine's own time zone does not shift
    // them.
    return LocalTime(sinceEpoch);
}

// The bindings and callbacks refer to `options`, which must therefore live until the parse is
// over.
void AddGameOptions(CLI::App& parser, GameOptions& options) {
    parser.set_version_flag("--version", "Glimmora " + Host::Version());
    parser
        .add_option("--data-dir", options.dataDir,
                    "Keep the game's files in DIR/glimmora [$XDG_DATA_HOME, else ~/.local/share]")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--screen", [&](const std::string& text) { options.screen = ParseScreen(text); },
            "The device's screen in pixels [1080x1920]")
        ->type_name("WxH");
    parser
        .add_option("--services", options.servicesFile,
                    "JSON to merge over the settings of the local services")
        ->type_name("FILE");
}

void AddDriverOptions(CLI::App& parser, DriverOptions& options) {
    parser
        .add_option_function<std::string>(
            "--now", [&](const std::string& text) { options.now = ParseNow(text); },
            "The local time at the start [2026-03-01T12:00:00]")
        ->type_name("TIME");
    parser.add_option("--seed", options.seed, "Seeds the random generator [1]")->type_name("N");
    parser.add_flag("--new-layout", options.newLayout, "Switch the new layout on");
    parser.add_option("--scene", options.scene, "Open this scene after the launch")->type_name("NAME");
    parser.add_flag("--render", options.render, "Draw every frame");
    parser.add_flag("--window", options.window, "Show the run in a window, in real time");
}

/// False when there is nothing to run.
bool Parse(CLI::App& parser, GameOptions& options, int argc, const char* const* argv) {
    try {
        // Help and version arrive as CLI::Success, which is itself a ParseError, so its clause has
        // to stand first.
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return false;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }
    // Looked up only after the parse, so neither variable is needed when --data-dir is given or
    // just the help is wanted.
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    return true;
}

}  // namespace

std::optional<GameOptions> ParseGameOptions(int argc, const char* const* argv) {
    GameOptions options;
    CLI::App parser("A word-search game. The mouse is a finger; Escape is the back key.", "glimmora");
    AddGameOptions(parser, options);
    return Parse(parser, options, argc, argv) ? std::optional(options) : std::nullopt;
}

std::optional<DriverOptions> ParseDriverOptions(int argc, const char* const* argv) {
    DriverOptions options;
    CLI::App parser("Plays Glimmora on a virtual clock: one command a line in, one line of JSON out.",
                    "glimmora-drive");
    AddGameOptions(parser, options);
    AddDriverOptions(parser, options);
    return Parse(parser, options, argc, argv) ? std::optional(options) : std::nullopt;
}

}  // namespace glimmora

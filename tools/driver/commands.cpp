/*
 * Runs text commands against the driver and answers each with one line of JSON. The serving loop
 * hands a line to Run, which takes the first word, looks up its handler in a table and passes on
 * the remaining words together with a half-filled answer. Handlers check their arguments before
 * they act, and report trouble by throwing; that drops the answer under construction, and the loop
 * replies with the error instead. Reading from a descriptor uses the same loop, with a stream
 * buffer in front of it.
 */
#include "driver/commands.h"

#include <array>
#include <cerrno>
#include <istream>
#include <limits>
#include <map>
#include <ostream>
#include <streambuf>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/base/strings.h"
#include "engine/platform/host.h"
#include "engine/platform/prefs.h"
#include "engine/platform/resources.h"
#include "engine/scene/scenes.h"

namespace glimmora {
namespace {

/// Far beyond any screen or wait, and well within a float.
constexpr double kLargestNumber = 1e9;

/// The words of a command line, taken from the left.
class Arguments {
public:
    // Only a view is kept, so the line must outlive this object and the words taken from it.
    explicit Arguments(std::string_view line) : _rest(line) {}

    // Skips leading blanks, then cuts off the word and just one blank after it, so that further
    // spaces survive for Rest. With "type  hi" the word is "type" and " hi" is left.
    std::string_view Word(std::string_view what) {
        // The search gives npos when only blanks are left, and removing more than the view holds
        // is undefined, hence the clamp.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(kBlanks), _rest.size()));
        const std::string_view word = _rest.substr(0, _rest.find_first_of(kBlanks));
        if (word.empty()) throw std::invalid_argument(fmt::format("{} is missing.", what));
        _rest.remove_prefix(std::min(word.size() + 1, _rest.size()));
        return word;
    }

    // The limit also keeps later conversions in range: a wait of 1e9 seconds is 6e10 frames, which
    // a 64-bit long still holds.
    double Number(std::string_view what) {
        const std::optional<double> number = Strings::ParseReal(Word(what));
        if (!number || std::abs(*number) > kLargestNumber) {
            throw std::invalid_argument(fmt::format("{} must be a number.", what));
        }
        return *number;
    }

    /// The last two words.
    Vec2 Point() {
        // Braces evaluate their contents from left to right, so X is taken before Y. Arguments in
        // parentheses would carry no such promise.
        const Vec2 point{Number("X"), Number("Y")};
        End();
        return point;
    }

    /// As it stands, spaces included.
    std::string_view Rest() const { return _rest; }
    // Takes a word from a copy, merely to throw when nothing but blanks is left. The position here
    // does not move, so the whole remainder is returned and a file name may contain spaces.
    std::string_view RequiredRest(std::string_view what) const {
        Arguments(_rest).Word(what);
        return Strings::Trim(_rest);
    }

    // Handlers call this before they act, so that "tap 10 20 30" fails on the "30" without
    // touching the screen.
    void End() const {
        if (!Strings::IsBlank(_rest))
            throw std::invalid_argument(fmt::format("\"{}\" is not expected.", _rest));
    }

private:
    static constexpr std::string_view kBlanks = " \t";

    std::string_view _rest;
};

/// Keeps the noise of single precision out of an answer.
double Rounded(double value) {
    constexpr double kScale = 1000;
    return std::round(value * kScale) / kScale;
}

// The rectangle is written as left, top, width and height. A missing "pressable" means that the
// item is no button, which differs from a button that is false.
Json Describe(const ScreenItem& item) {
    const Vec2 size = item.rect.Size();
    Json json{
        {"path", item.path},
        {"rect", {Rounded(item.rect.min.x), Rounded(item.rect.min.y), Rounded(size.x), Rounded(size.y)}}};
    if (item.text) {
        json["text"] = item.text->plain;
        json["overflow"] = item.text->overflows;
        json["missing_glyphs"] = item.text->missingGlyphs;
    }
    if (item.pressable.has_value()) json["pressable"] = *item.pressable;
    return json;
}

// The divisor is at least 1, so statistics taken before any frame has run give a mean of 0 and not
// a division by zero.
Json Describe(const RunStats::Timing& timing, int frames) {
    return {{"mean", Rounded(timing.totalMs / std::max(frames, 1))}, {"max", Rounded(timing.maxMs)}};
}

void Wait(Driver& driver, Arguments& arguments, Json&) {
    const double seconds = arguments.Number("SECONDS");
    arguments.End();
    // Without this check -1 would become -60 frames, the driver's loop would end at once and the
    // command would be answered as done.
    if (seconds < 0) throw std::invalid_argument("SECONDS must not be negative.");
    driver.Wait(seconds);
}

// The method is a template argument, so each use becomes a plain function with the signature that
// the command table stores.
template <void (Driver::*Operation)(Vec2)>
void AtPoint(Driver& driver, Arguments& arguments, Json&) {
    (driver.*Operation)(arguments.Point());
}

template <void (Driver::*Operation)()>
void Plain(Driver& driver, Arguments& arguments, Json&) {
    arguments.End();
    (driver.*Operation)();
}

// The text is passed on untrimmed, since spaces may be part of what is typed.
void Type(Driver& driver, Arguments& arguments, Json&) {
    driver.Type(arguments.Rest());
}

void Clipboard(Driver&, Arguments& arguments, Json&) {
    Host::SetClipboard(std::string(arguments.Rest()));
}

void Screen(Driver&, Arguments& arguments, Json& answer) {
    arguments.End();
    answer["scene"] = Scenes::ActiveName();
    // An explicit array, so that a screen without items is answered as [] and not as null.
    Json items = Json::array();
    for (const ScreenItem& item : ScreenItems()) items.push_back(Describe(item));
    answer["items"] = std::move(items);
}

void Shot(Driver& driver, Arguments& arguments, Json&) {
    driver.Shot(arguments.RequiredRest("FILE"));
}

void Pref(Driver&, Arguments& arguments, Json& answer) {
    const auto value = Prefs::Get(arguments.RequiredRest("KEY"));
    // Set first, so that the key is in the answer even for a preference that does not exist.
    answer["value"] = nullptr;
    if (!value) return;
    if (const auto* real = std::get_if<float>(&*value)) {
        // By way of its shortest text, so that 0.1 is not answered as 0.10000000149.
        answer["value"] = Strings::ParseReal(fmt::format("{}", *real)).value_or(*real);
    } else {
        std::visit([&](const auto& held) { answer["value"] = held; }, *value);
    }
}

void SetPref(Driver&, Arguments& arguments, Json&) {
    const std::string_view key = arguments.Word("KEY");
    // Malformed input gives a discarded value here, which is neither a string nor a number, so it
    // ends in the same error as JSON of the wrong type.
    const Json value = Json::parse(arguments.RequiredRest("JSON"), nullptr, /*allow_exceptions=*/false);
    const double number = value.is_number() ? value.get<double>() : 0;
    if (value.is_string()) {
        Prefs::SetString(key, value.get<std::string>());
    } else if (value.is_number_float() && std::abs(number) <= std::numeric_limits<float>::max()) {
        // The range is checked before the cast, because converting a double beyond the range of
        // float is undefined: 1e39 is refused. A number written as 5.0 comes here, while 5 is
        // stored as an integer.
        Prefs::SetFloat(key, static_cast<float>(number));
    } else if (value.is_number_integer() && number == value.get<int>()) {
        // Reached only if the value survives the trip through int. 3000000000 does not, so it
        // falls through to the error.
        Prefs::SetInt(key, value.get<int>());
    } else {
        throw std::invalid_argument("JSON must be a 32-bit integer, a real or a string in quotes.");
    }
}

void Stats(Driver& driver, Arguments& arguments, Json& answer) {
    arguments.End();
    // Taking the statistics also resets them, so each answer covers the time since the one before.
    const RunStats stats = driver.TakeStats();
    answer["objects"] = stats.objects;
    answer["frames"] = stats.frames;
    answer["update_ms"] = Describe(stats.update, stats.frames);
    answer["render_ms"] = Describe(stats.render, stats.frames);
    answer["draw_calls"] = stats.drawCalls;
    answer["exceptions"] = stats.exceptions;
}

void Quit(Driver&, Arguments& arguments, Json&) {
    arguments.End();
    Host::Quit();
}

Json Run(Driver& driver, std::string_view line) {
    // Built once, on the first command. The keys are views of string literals, which live as long
    // as the program.
    static const std::map<std::string_view, void (*)(Driver&, Arguments&, Json&)> kCommands = {
        {"wait", Wait},
        {"down", AtPoint<&Driver::Down>},
        {"move", AtPoint<&Driver::Move>},
        {"up", Plain<&Driver::Up>},
        {"back", Plain<&Driver::Back>},
        {"tap", AtPoint<&Driver::Tap>},
        {"type", Type},
        {"clipboard", Clipboard},
        {"screen", Screen},
        {"shot", Shot},
        {"pref", Pref},
        {"set-pref", SetPref},
        {"stats", Stats},
        {"quit", Quit},
    };

    Arguments arguments(line);
    // A blank line throws here, so it too gets a reply and the caller can count on one answer for
    // each line.
    const std::string_view name = arguments.Word("The command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end())
        throw std::invalid_argument(fmt::format("There is no command \"{}\".", name));

    Json answer{{"ok", true}};
    command->second(driver, arguments, answer);
    // Tells the caller that the game ended during some other command. No further line is read
    // after this answer.
    if (driver.HasQuit() && command->second != Quit) answer["quit"] = true;
    return answer;
}

/// Asks the driver before each read, so that a hang-up ends the wait for a command.
class CommandInput : public std::streambuf {
public:
    CommandInput(const Driver& driver, int descriptor) : _driver(driver), _descriptor(descriptor) {}

protected:
    // Called when the buffer is used up. An interrupted read goes back to AwaitInput, which may by
    // then report that the game is to quit; any other read error ends the input.
    int_type underflow() override {
        ssize_t count = -1;
        while (count < 0 && _driver.AwaitInput(_descriptor)) {
            count = read(_descriptor, _buffer.data(), _buffer.size());
            if (count < 0 && errno != EINTR) break;
        }
        // Covers the end of the input (0) as well as a failed read or a refusal by the driver,
        // both of which leave -1.
        if (count <= 0) return traits_type::eof();
        setg(_buffer.data(), _buffer.data(), _buffer.data() + count);
        // The conversion keeps a byte of 0xFF from being taken for the end of the input.
        return traits_type::to_int_type(_buffer.front());
    }

private:
    const Driver& _driver;
    int _descriptor;
    std::array<char, 4096> _buffer{};
};

}  // namespace

void ServeCommands(Driver& driver, int input, std::ostream& output) {
    // Declared before the stream that points to it, and so destroyed after it.
    CommandInput buffer(driver, input);
    std::istream stream(&buffer);
    ServeCommands(driver, stream, output);
}

void ServeCommands(Driver& driver, std::istream& input, std::ostream& output) {
    const auto reply = [&](const Json& answer) {
        // Invalid UTF-8, which an echoed command name may contain, is replaced, because dump would
        // otherwise throw. The flush matters to a caller that waits for this answer before it
        // sends the next command.
        output << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    };
    // The quit test comes before the read, so the loop does not wait for another line once the
    // game has ended. It also stops when the output can no longer be written.
    for (std::string line; !driver.HasQuit() && output && std::getline(input, line);) {
        // Lines that end in CR LF keep the CR after getline, and it would become part of the last
        // argument.
        if (line.ends_with('\r')) line.pop_back();
        try {
            reply(Run(driver, line));
        } catch (const std::exception& error) {
            reply({{"ok", false}, {"error", error.what()}});
            // The reply goes out first, so the caller learns the reason before serving ends. After
            // other errors the loop carries on with the next line.
            if (dynamic_cast<const ResourceError*>(&error)) throw;
        }
    }
}

}  // namespace glimmora

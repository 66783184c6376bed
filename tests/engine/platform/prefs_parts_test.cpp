#include "engine/platform/prefs_parts.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace glimmora::PrefsParts {
namespace {

/// The rows of one key, as the store would hold them after each change.
class Rows {
public:
    explicit Rows(const std::string& text) { Apply(Fresh(text), text); }

    /// Applies the change from the held text to `text`, and gives the bytes that it wrote.
    std::size_t ChangeTo(const std::string& text) { return Apply(Plan(_parts, _text, text), text); }

    /// The text that the rows read as, in the order of their places.
    std::string Read() const {
        std::string text;
        for (const auto& [place, row] : _byPlace) text += row.second;
        return text;
    }

private:
    std::size_t Apply(Change change, const std::string& text) {
        std::size_t written = 0;
        for (const std::int64_t rowid : change.removed) {
            EXPECT_TRUE(_places.contains(rowid)) << "A row removed twice";
            if (!_places.contains(rowid)) continue;
            _byPlace.erase(_places.at(rowid));
            _places.erase(rowid);
        }
        for (const auto& [rowid, bytes] : change.rewritten) {
            _byPlace.at(_places.at(rowid)).second = std::string(bytes);
            written += bytes.size();
        }
        auto part = change.parts.begin();
        for (const auto& [place, bytes] : change.added) {
            EXPECT_FALSE(_byPlace.contains(place)) << "Two parts at one place";
            const std::int64_t rowid = ++_lastRowid;
            _byPlace[place] = {rowid, std::string(bytes)};
            _places[rowid] = place;
            while (part->rowid != 0) ++part;
            part->rowid = rowid;
            ++part;
            written += bytes.size();
        }
        _parts = std::move(change.parts);
        _text = text;
        // What the store keeps of the parts is what the rows hold.
        std::string fromParts;
        for (const Part& held : _parts) {
            EXPECT_EQ(_places.at(held.rowid), held.place);
            const std::string& bytes = _byPlace.at(held.place).second;
            EXPECT_EQ(bytes.size(), held.bytes);
            EXPECT_LE(bytes.size(), 3840u);
            fromParts += bytes;
        }
        EXPECT_EQ(fromParts, text);
        return written;
    }

    std::vector<Part> _parts;
    std::string _text;
    std::map<std::int64_t, std::pair<std::int64_t, std::string>> _byPlace;
    std::map<std::int64_t, std::int64_t> _places;
    std::int64_t _lastRowid = 0;
};

/// A record of levels as the game writes it: keys, then values.
std::string Record(int levels, int changedLevel = -1) {
    std::string keys;
    std::string values;
    for (int level = 1; level <= levels; ++level) {
        keys += fmt::format("{}\"{}\"", level == 1 ? "" : ",", level);
        values += fmt::format("{}{}", level == 1 ? "" : ",", level == changedLevel ? 99 : level % 7);
    }
    return fmt::format(R"({{"keys":[{}],"values":[{}]}})", keys, values);
}

/// A record of breakdowns, of which most read alike.
std::string Breakdowns(int levels, int changedLevel = -1) {
    std::string keys;
    std::string values;
    for (int level = 1; level <= levels; ++level) {
        keys += fmt::format("{}\"{}\"", level == 1 ? "" : ",", level);
        values +=
            fmt::format(R"({}{{"hint":{},"reveal":{},"simplify":0,"rotate":{}}})", level == 1 ? "" : ",",
                        level == changedLevel ? 5 : level % 5 / 4, level % 4 == 1, level % 4 == 3);
    }
    return fmt::format(R"({{"keys":[{}],"values":[{}]}})", keys, values);
}

/// Each change writes the parts around the bytes that changed, whatever the length of the text.
TEST(PrefsParts, AChangeWritesThePartsAroundItAndReadsAsTheText) {
    const std::string before = Record(20'000);
    struct Case {
        const char* name;
        std::function<std::string()> after;
        std::size_t mostBytes;
    };
    const Case cases[] = {
        {"the same", [&] { return before; }, 0},
        {"a level added", [&] { return Record(20'001); }, 4 * 3840},
        {"a value changed", [&] { return Record(20'000, 10'000); }, 2 * 3840},
        {"a level changed near the start", [&] { return Record(20'000, 3); }, 2 * 3840},
        {"bytes removed from the middle", [&] { return std::string(before).erase(before.size() / 2, 5000); },
         2 * 3840},
        {"bytes put at the start", [&] { return "xyz" + before; }, 2 * 3840},
        {"cut short", [&] { return before.substr(0, 5000); }, 3840},
        {"a text of its own", [&] { return std::string(300'000, 'q'); }, 300'000},
        {"breakdowns: a level added", [&] { return Breakdowns(20'001, 20'000); }, 4 * 3840},
        {"breakdowns: one changed near the start", [&] { return Breakdowns(20'000, 12); }, 2 * 3840},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Rows rows(std::string_view(test.name).starts_with("breakdowns") ? Breakdowns(20'000) : before);
        const std::string after = test.after();
        EXPECT_LE(rows.ChangeTo(after), test.mostBytes);
        EXPECT_EQ(rows.Read(), after);
    }
}

/// Parts put between the same two again and again use up the room between their places, and are then all
/// placed afresh.
TEST(PrefsParts, PartsAddedInOnePlaceForEverStayInOrder) {
    std::string text = std::string(8000, 'a') + std::string(8000, 'b');
    Rows rows(text);
    for (int round = 0; round < 80; ++round) {
        text.insert(8000, fmt::format("{:-<3000}", round));
        rows.ChangeTo(text);
        ASSERT_EQ(rows.Read(), text) << "after round " << round;
    }
    // And back to a short text, and to none.
    for (const std::string& last : {std::string("tiny"), std::string()}) {
        rows.ChangeTo(last);
        EXPECT_EQ(rows.Read(), last);
    }
}

}  // namespace
}  // namespace glimmora::PrefsParts

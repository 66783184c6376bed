#include "engine/platform/prefs_parts.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>

namespace glimmora::PrefsParts {
namespace {

constexpr std::size_t kMinBytes = 1024;
/// With the key and the place, a part still fits in a page of 4 KB, which then needs no overflow page.
constexpr std::size_t kMaxBytes = 3840;
/// A cut ends where the hash's top ten bits are zero: one byte in 1024, so that parts are about 2 KB long.
constexpr std::uint64_t kCutMask = ~std::uint64_t{0} << 54;
/// The rolling hash forgets a byte after 64 more.
constexpr std::size_t kWindow = 64;

constexpr std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

/// A random number for each byte, fixed for ever: the cuts of parts already stored depend on it.
constexpr std::array<std::uint64_t, 256> kGear = [] {
    std::array<std::uint64_t, 256> gear{};
    std::uint64_t state = 0x676C696D6D6F7261;
    for (std::uint64_t& entry : gear) entry = SplitMix(state);
    return gear;
}();

std::size_t CutLength(std::string_view rest) {
    if (rest.size() <= kMinBytes) return rest.size();
    const std::size_t end = std::min(rest.size(), kMaxBytes);
    std::uint64_t hash = 0;
    std::size_t at = kMinBytes - kWindow;
    for (; at < kMinBytes; ++at) hash = (hash << 1) + kGear[static_cast<unsigned char>(rest[at])];
    for (; at < end; ++at) {
        hash = (hash << 1) + kGear[static_cast<unsigned char>(rest[at])];
        if ((hash & kCutMask) == 0) return at + 1;
    }
    return end;
}

constexpr std::uint64_t Mix(std::uint64_t value) {
    value *= 0xBF58476D1CE4E5B9;
    return value ^ (value >> 31);
}

/// Works out the change of one text, part by part.
class Planner {
public:
    Planner(const std::vector<Part>& old, std::string_view oldText, std::string_view text)
        : _old(old), _oldText(oldText), _text(text) {
        _offsets.reserve(old.size() + 1);
        std::size_t offset = 0;
        for (const Part& part : old) {
            _offsets.push_back(offset);
            offset += part.bytes;
        }
        _offsets.push_back(offset);
    }

    std::optional<Change> Run() {
        std::size_t at = 0;
        while (at < _text.size()) {
            if (_next < _old.size() && Matches(_next, at)) {
                at += Keep(_next);
                continue;
            }
            const std::string_view piece = _text.substr(at, CutLength(_text.substr(at)));
            at += piece.size();
            if (const std::optional<std::size_t> same = Find(piece)) {
                Keep(*same);
                continue;
            }
            _pieces.push_back(piece);
        }
        Settle(_old.size(), std::nullopt);
        if (_renumber) return std::nullopt;
        return std::move(_change);
    }

private:
    bool Matches(std::size_t index, std::size_t at) const {
        const std::size_t bytes = _old[index].bytes;
        return bytes <= _text.size() - at &&
               std::memcmp(_text.data() + at, _oldText.data() + _offsets[index], bytes) == 0;
    }

    /// The first old part at or after the next one that is `piece`.
    std::optional<std::size_t> Find(std::string_view piece) {
        if (_byHash.empty()) {
            _byHash.reserve(_old.size());
            for (std::size_t index = 0; index < _old.size(); ++index)
                _byHash.emplace_back(_old[index].hash, index);
            std::ranges::sort(_byHash);
        }
        const std::uint64_t hash = Hash(piece);
        auto candidate = std::ranges::lower_bound(_byHash, std::pair(hash, _next));
        for (; candidate != _byHash.end() && candidate->first == hash; ++candidate) {
            const Part& part = _old[candidate->second];
            if (part.bytes == piece.size() &&
                std::memcmp(piece.data(), _oldText.data() + _offsets[candidate->second], piece.size()) == 0)
                return candidate->second;
        }
        return std::nullopt;
    }

    std::size_t Keep(std::size_t index) {
        Settle(index, _old[index].place);
        _change.parts.push_back(_old[index]);
        _lastPlace = _old[index].place;
        _next = index + 1;
        return _old[index].bytes;
    }

    /// The pieces cut since the last part kept take the rows of the old parts up to `end`, and places before
    /// `before`.
    void Settle(std::size_t end, std::optional<std::int64_t> before) {
        const std::size_t replaced = end - _next;
        const std::size_t reused = std::min(replaced, _pieces.size());
        for (std::size_t i = 0; i < reused; ++i) {
            const Part& row = _old[_next + i];
            _change.rewritten.emplace_back(row.rowid, _pieces[i]);
            _change.parts.push_back(
                {row.rowid, row.place, Hash(_pieces[i]), static_cast<std::uint32_t>(_pieces[i].size())});
            _lastPlace = row.place;
        }
        for (std::size_t i = reused; i < replaced; ++i) _change.removed.push_back(_old[_next + i].rowid);
        const std::size_t extra = _pieces.size() - reused;
        if (extra > 0) {
            std::int64_t step = kGap;
            std::int64_t from = 0;
            if (_lastPlace && before) {
                step = (*before - *_lastPlace) / static_cast<std::int64_t>(extra + 1);
                from = *_lastPlace;
            } else if (_lastPlace) {
                from = *_lastPlace;
            } else if (before) {
                from = *before - kGap * static_cast<std::int64_t>(extra + 1);
            }
            constexpr std::int64_t kRoom = std::numeric_limits<std::int64_t>::max() / 4;
            if (step < 1 || from < -kRoom || from > kRoom) _renumber = true;
            for (std::size_t i = reused; i < _pieces.size(); ++i) {
                from += step;
                _change.added.emplace_back(from, _pieces[i]);
                _change.parts.push_back(
                    {0, from, Hash(_pieces[i]), static_cast<std::uint32_t>(_pieces[i].size())});
            }
            _lastPlace = from;
        }
        _pieces.clear();
        _next = end;
    }

    const std::vector<Part>& _old;
    std::string_view _oldText;
    std::string_view _text;
    std::vector<std::size_t> _offsets;
    /// Of the old parts, made at the first piece that is not the next one.
    std::vector<std::pair<std::uint64_t, std::size_t>> _byHash;
    std::size_t _next = 0;
    std::optional<std::int64_t> _lastPlace;
    /// Cut since the last part kept.
    std::vector<std::string_view> _pieces;
    Change _change;
    /// No room is left between two places.
    bool _renumber = false;
};

}  // namespace

std::vector<std::string_view> Cut(std::string_view text) {
    std::vector<std::string_view> parts;
    parts.reserve(text.size() / 2048 + 1);
    while (!text.empty()) {
        parts.push_back(text.substr(0, CutLength(text)));
        text.remove_prefix(parts.back().size());
    }
    return parts;
}

std::uint64_t Hash(std::string_view part) {
    std::uint64_t hash = Mix(0x9E3779B97F4A7C15 ^ part.size());
    std::size_t at = 0;
    for (; at + 8 <= part.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, part.data() + at, 8);
        hash = Mix(hash ^ word);
    }
    std::uint64_t tail = 0;
    if (at < part.size()) std::memcpy(&tail, part.data() + at, part.size() - at);
    return Mix(Mix(hash ^ tail));
}

Change Fresh(std::string_view text) {
    Change change;
    std::int64_t place = 0;
    for (const std::string_view piece : Cut(text)) {
        change.added.emplace_back(place, piece);
        change.parts.push_back({0, place, Hash(piece), static_cast<std::uint32_t>(piece.size())});
        place += kGap;
    }
    return change;
}

Change Plan(const std::vector<Part>& old, std::string_view oldText, std::string_view text) {
    if (std::optional<Change> change = Planner(old, oldText, text).Run()) return std::move(*change);
    Change afresh = Fresh(text);
    for (const Part& part : old) afresh.removed.push_back(part.rowid);
    return afresh;
}

}  // namespace glimmora::PrefsParts

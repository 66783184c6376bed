#include "engine/platform/prefs_parts.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace glimmora::PrefsParts {
namespace {

/// A part written afresh.
constexpr std::size_t kBytes = 3072;
/// With the key and the place, a part still fits in a page of 4 KB, which then needs no overflow page.
constexpr std::size_t kMaxBytes = 3840;
/// An old part is looked for in the new text by the hash of its first bytes.
constexpr std::size_t kWindow = 32;
constexpr std::uint64_t kBase = 0x100000001B3;

constexpr std::uint64_t Power(std::uint64_t base, std::size_t exponent) {
    std::uint64_t result = 1;
    for (std::size_t i = 0; i < exponent; ++i) result *= base;
    return result;
}

/// What the byte that leaves the window had added to its hash.
constexpr std::uint64_t kLeaving = Power(kBase, kWindow - 1);

/// The hash of the window moved on by a byte, from `bytes` to `bytes + 1`.
std::uint64_t Rolled(std::uint64_t hash, const char* bytes) {
    return (hash - kLeaving * static_cast<unsigned char>(bytes[0])) * kBase +
           static_cast<unsigned char>(bytes[kWindow]);
}

std::uint64_t WindowHash(const char* bytes) {
    std::uint64_t hash = 0;
    for (std::size_t i = 0; i < kWindow; ++i) hash = hash * kBase + static_cast<unsigned char>(bytes[i]);
    return hash;
}

/// Works out the change of one text, part by part. The parts of the old text that are still in the new one,
/// in their order, are kept; what lies between them is new, and takes the rows of the old parts between them.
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
            auto [found, index] = Near(at);
            if (!index) std::tie(found, index) = Search(at);
            Cut(_text.substr(at, found - at));
            at = found;
            if (index) at += Keep(*index);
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

    /// Where one of the next few old parts is found near where it would be if the bytes changed since the
    /// last part kept were as many as before: the first of them that is, at the place nearest to that. Much
    /// of a record reads alike, so that a part may be found in more than one place.
    std::pair<std::size_t, std::optional<std::size_t>> Near(std::size_t at) {
        constexpr std::size_t kParts = 8;
        constexpr std::ptrdiff_t kReach = 16 * 1024;
        const std::ptrdiff_t shift =
            static_cast<std::ptrdiff_t>(at) - static_cast<std::ptrdiff_t>(_offsets[_next]);
        for (std::size_t index = _next + 1; index < std::min(_old.size(), _next + 1 + kParts); ++index) {
            if (_old[index].bytes < kWindow) continue;
            const std::ptrdiff_t expected = static_cast<std::ptrdiff_t>(_offsets[index]) + shift;
            const auto from = static_cast<std::size_t>(
                std::max<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(at), expected - kReach));
            const std::size_t to = std::min<std::size_t>(
                _text.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, expected + kReach)));
            if (from + kWindow > to) continue;
            const std::uint64_t wanted = WindowHash(_oldText.data() + _offsets[index]);
            std::optional<std::size_t> best;
            std::uint64_t hash = WindowHash(_text.data() + from);
            for (std::size_t place = from;; ++place) {
                const std::ptrdiff_t distance = std::abs(static_cast<std::ptrdiff_t>(place) - expected);
                if (best && static_cast<std::ptrdiff_t>(place) > expected &&
                    distance >= std::abs(static_cast<std::ptrdiff_t>(*best) - expected))
                    break;
                if (hash == wanted && Matches(index, place)) best = place;
                if (place + kWindow >= to) break;
                hash = Rolled(hash, _text.data() + place);
            }
            if (best) return {*best, index};
        }
        return {at, std::nullopt};
    }

    /// The first place at or after `at` where an old part after those kept begins, and which part; or the
    /// end of the text. Each place costs a step of a rolling hash and, mostly, a look at one bit.
    std::pair<std::size_t, std::optional<std::size_t>> Search(std::size_t at) {
        if (!_starts) {
            _starts = std::make_unique<std::bitset<kBits>>();
            for (std::size_t index = 0; index < _old.size(); ++index) {
                if (_old[index].bytes < kWindow) continue;
                const std::uint64_t hash = WindowHash(_oldText.data() + _offsets[index]);
                _byStart.emplace(hash, index);
                _starts->set(hash >> (64 - kBitsLog));
            }
        }
        if (_text.size() - at < kWindow) return {_text.size(), std::nullopt};
        std::uint64_t hash = WindowHash(_text.data() + at);
        for (std::size_t place = at;; ++place) {
            if (_starts->test(hash >> (64 - kBitsLog))) {
                std::optional<std::size_t> best;
                const auto [first, last] = _byStart.equal_range(hash);
                for (auto candidate = first; candidate != last; ++candidate) {
                    const std::size_t index = candidate->second;
                    if (index >= _next && (!best || index < *best) && Matches(index, place)) best = index;
                }
                if (best) return {place, best};
            }
            if (place + kWindow >= _text.size()) return {_text.size(), std::nullopt};
            hash = Rolled(hash, _text.data() + place);
        }
    }

    /// New text, in parts of equal length that each fit in a page.
    void Cut(std::string_view fresh) {
        if (fresh.empty()) return;
        const std::size_t count = (fresh.size() + kMaxBytes - 1) / kMaxBytes;
        const std::size_t bytes = (fresh.size() + count - 1) / count;
        for (; !fresh.empty(); fresh.remove_prefix(std::min(bytes, fresh.size())))
            _pieces.push_back(fresh.substr(0, bytes));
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
            _change.parts.push_back({row.rowid, row.place, static_cast<std::uint32_t>(_pieces[i].size())});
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
                _change.parts.push_back({0, from, static_cast<std::uint32_t>(_pieces[i].size())});
            }
            _lastPlace = from;
        }
        _pieces.clear();
        _next = end;
    }

    static constexpr std::size_t kBitsLog = 16;
    static constexpr std::size_t kBits = std::size_t{1} << kBitsLog;

    const std::vector<Part>& _old;
    std::string_view _oldText;
    std::string_view _text;
    std::vector<std::size_t> _offsets;
    /// Of the first bytes of the old parts, made at the first place where the next one is not found.
    std::unique_ptr<std::bitset<kBits>> _starts;
    std::unordered_multimap<std::uint64_t, std::size_t> _byStart;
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
    parts.reserve(text.size() / kBytes + 1);
    for (; !text.empty(); text.remove_prefix(std::min(kBytes, text.size())))
        parts.push_back(text.substr(0, kBytes));
    return parts;
}

Change Fresh(std::string_view text) {
    Change change;
    std::int64_t place = 0;
    for (const std::string_view piece : Cut(text)) {
        change.added.emplace_back(place, piece);
        change.parts.push_back({0, place, static_cast<std::uint32_t>(piece.size())});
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

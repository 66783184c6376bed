#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace glimmora {

/// Finds keys that are kept elsewhere, in order, by their place there, in time that does not grow with their
/// number. `keyAt(place)` gives the key at a place. An open-addressed table at most half full: each entry
/// holds the high half of the key's hash and its place plus one, and 0 when it is free. Flat, because a
/// node a key costs a wide collection several cache misses a key.
class KeyIndex {
public:
    bool Empty() const { return _entries.empty(); }

    /// Makes room for `count` keys. False when the table had to start anew, and must be filled again.
    bool Reserve(std::size_t count) {
        if (2 * count <= _entries.size()) return true;
        std::size_t size = std::max(kSmallest, _entries.size());
        while (size < 2 * count) size *= 2;
        _entries.assign(size, 0);
        return false;
    }

    /// The place of `key`; `missing` when it has none.
    template <class KeyAt>
    std::size_t Find(std::string_view key, std::size_t missing, KeyAt keyAt) const {
        if (_entries.empty()) return missing;
        const std::uint64_t hash = std::hash<std::string_view>()(key);
        for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
            const std::uint64_t entry = _entries[at];
            if (entry == 0) return missing;
            if (const std::size_t place = PlaceOf(entry); Tag(entry) == Tag(hash) && keyAt(place) == key)
                return place;
        }
    }

    /// The place of `key`. When it has none, notes it at `place`, which `Reserve` has made room for, and
    /// returns that.
    template <class KeyAt>
    std::size_t FindOrAdd(std::string_view key, std::size_t place, KeyAt keyAt) {
        const std::uint64_t hash = std::hash<std::string_view>()(key);
        for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
            const std::uint64_t entry = _entries[at];
            if (entry == 0) {
                _entries[at] = Tag(hash) | (place + 1);
                return place;
            }
            if (const std::size_t found = PlaceOf(entry); Tag(entry) == Tag(hash) && keyAt(found) == key)
                return found;
        }
    }

private:
    static constexpr std::size_t kSmallest = 64;
    static constexpr std::uint64_t kPlaceBits = 0xffff'ffff;

    static std::uint64_t Tag(std::uint64_t value) { return value & ~kPlaceBits; }
    static std::size_t PlaceOf(std::uint64_t entry) { return (entry & kPlaceBits) - 1; }
    std::size_t Mask() const { return _entries.size() - 1; }

    std::vector<std::uint64_t> _entries;
};

}  // namespace glimmora

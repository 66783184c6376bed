#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

/// A long text of the preferences is kept in parts of a few KB, each in a row of its own, so that a save
/// writes the parts that changed rather than every byte of a record of megabytes. A part is kept wherever its
/// bytes are still found in the new text, so that bytes added or removed in one place leave the parts after
/// it as they were. The rows are ordered by a place of their own, spaced widely so that a part can be added
/// between two without moving the others.
namespace glimmora::PrefsParts {

/// Values of this length or more are kept in parts.
inline constexpr std::size_t kLongBytes = 4096;
/// Between the places of parts written afresh.
inline constexpr std::int64_t kGap = std::int64_t{1} << 32;

/// What the store holds of one part.
struct Part {
    std::int64_t rowid = 0;
    std::int64_t place = 0;
    std::uint32_t bytes = 0;
};

/// The whole text in parts of 3 KB, which each fit in a page of the store.
std::vector<std::string_view> Cut(std::string_view text);

/// The rows to write to turn the parts of `oldText` into those of `text`: each part that is still in the
/// text is kept, and the changed ones take the rows of those they replace where there are as many.
struct Change {
    /// Removed first, so that the places of those added are free.
    std::vector<std::int64_t> removed;
    /// Rowids with their new texts; each keeps its place.
    std::vector<std::pair<std::int64_t, std::string_view>> rewritten;
    /// Places with their texts, in the order of the text.
    std::vector<std::pair<std::int64_t, std::string_view>> added;
    /// The new parts in order. Those added have no rowid yet: they take the ids of the rows added, in turn.
    std::vector<Part> parts;
};

/// `old` are the parts of `oldText`, in order.
Change Plan(const std::vector<Part>& old, std::string_view oldText, std::string_view text);
/// Every part written afresh, as for a text that had none.
Change Fresh(std::string_view text);

}  // namespace glimmora::PrefsParts

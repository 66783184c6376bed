#pragma once

#include <array>
#include <string>
#include <string_view>

namespace glimmora {

/// The saved record of one day's daily puzzle.
struct DailyPuzzleData {
    /// The local day that it belongs to, as "MMddyyyy".
    std::string dateKey;
    /// The best times in whole seconds at Easy, Medium and Pro; 0 until that one has been completed.
    std::array<int, 3> best{};
    std::string category;

    std::string ToJson() const;
    /// Missing members and times stay empty or 0. Throws for a text that is no such record.
    static DailyPuzzleData FromJson(std::string_view text);

    bool operator==(const DailyPuzzleData&) const = default;
};

}  // namespace glimmora

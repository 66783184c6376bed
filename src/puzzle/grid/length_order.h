#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glimmora {

/// The words from the longest to the shortest, by their UTF-16 units as spelled. They point into `words`.
///
/// Every seeded grid depends on the order that this leaves among words of equal length. That is why it is one
/// fixed introspective sort of our own: `std::sort` may order them differently in another library.
std::vector<std::string_view> LongestFirst(std::span<const std::string> words);

}  // namespace glimmora

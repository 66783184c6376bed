#pragma once

#include <map>
#include <string>
#include <vector>

namespace glimmora {

/// The cells of one line. Commas inside double quotes are text, and so is one of a doubled double quote.
std::vector<std::string> ParseCSVLine(std::string_view line);

/// Sets of remote-parameter values, from a sheet with one parameter in each row and one variant in each
/// column.
struct VariantSheet {
    /// Keys and the texts of their values, in row order.
    using Values = std::vector<std::pair<std::string, std::string>>;

    /// Far more than a real sheet has; they keep a wrong address from freezing the console.
    static constexpr std::size_t kMaxBytes = 1 << 20;
    static constexpr std::size_t kMaxLines = 2000;
    static constexpr std::size_t kMaxVariants = 100;
    static constexpr std::size_t kMaxNameBytes = 200;
    static constexpr std::size_t kMaxCellBytes = 16 << 10;

    /// A text that is no such sheet gives an error line and no variants.
    static VariantSheet ParseVariantsCSV(std::string_view csvContent);

    /// In header order. A repeated name is listed twice, and has one set of values.
    std::vector<std::string> availableVariants;
    std::map<std::string, Values, std::less<>> remoteConfigVariants;
};

}  // namespace glimmora

/*
 * Turns CSV text into named sets of values. The raw text is first checked against limits and for
 * signs that it is no usable sheet, then the header line gives the variants and the remaining
 * lines fill them. Lines are split before quotes are interpreted, so a quoted cell cannot span two
 * lines, and a text that tries this is refused. A refusal returns an empty sheet, never a partly
 * filled one.
 */
#include "sdk/debug/variants/variant_sheet.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace glimmora {
namespace {

std::vector<std::string> TrimmedCells(std::string_view line) {
    std::vector<std::string> cells = ParseCSVLine(line);
    // Trims after the quotes are resolved, so spaces at the edges of a quoted cell go too. The new
    // string is built before the assignment, since the trimmed view points into the cell being
    // replaced.
    for (std::string& cell : cells) cell = std::string(Strings::Trim(cell));
    return cells;
}

/// A cell with a line break in it looks like this, and would be stored cut short.
bool LeavesQuoteOpen(std::string_view line) {
    // Doubled quotes add two and keep the count even: "a ""b""" has six.
    return std::ranges::count(line, '"') % 2 != 0;
}

/// The service answers with its sign-in page for a sheet that is not shared.
bool IsWebPage(std::string_view text) {
    // Sixteen characters are enough for both prefixes, and a long page need not be lowered as a
    // whole.
    const std::string start = Strings::ToLowerAscii(Strings::Trim(text).substr(0, 16));
    return start.starts_with("<!doctype") || start.starts_with("<html");
}

/// Measured as stored, so without the spaces and the carriage return that a line may end with.
bool HasLongerCell(std::string_view line, std::size_t bytes) {
    return std::ranges::any_of(TrimmedCells(line),
                               [bytes](const std::string& cell) { return cell.size() > bytes; });
}

/// A key that comes twice keeps its first place and takes its last value.
void ReadValues(std::span<const std::string_view> lines, const std::vector<std::string>& header,
                VariantSheet& sheet) {
    // For each variant, the index of each key in its Values. The vector keeps the row order, and
    // the index spares a search through it for every cell.
    std::map<std::string, std::unordered_map<std::string, std::size_t>> places;
    for (const std::string_view line : lines) {
        const std::vector<std::string> cells = TrimmedCells(line);
        // Valid even for a blank line, as ParseCSVLine returns at least one cell. Such a line has
        // no further cells and adds nothing.
        const std::string& key = cells.front();
        // Column 0 holds the key. In a row shorter than the header the key is missing from the
        // remaining variants, and cells beyond the header are ignored.
        for (std::size_t column = 1; column < std::min(cells.size(), header.size()); ++column) {
            if (header[column].empty()) continue;
            VariantSheet::Values& values = sheet.remoteConfigVariants[header[column]];
            // The current size is the index that a new entry is about to get; for a known key
            // try_emplace keeps the old one. Rows a=1, b=2, a=3 end as a=3, b=2.
            const auto [place, isNew] = places[header[column]].try_emplace(key, values.size());
            if (isNew) values.emplace_back(key, "");
            values[place->second].second = cells[column];
        }
    }
}

VariantSheet Refuse(std::string_view reason = {}) {
    Log::Error("CSV is empty or invalid{}{}", reason.empty() ? "" : ": ", reason);
    return {};
}

}  // namespace

std::vector<std::string> ParseCSVLine(std::string_view line) {
    // Starts with one empty cell, so that back() is valid from the first character on.
    std::vector<std::string> cells(1);
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Must be tested before the single quote, which would otherwise end the quoted part. The
        // increment skips the second of the pair: a,"b, ""c""" gives the cells a and b, "c".
        if (inQuotes && line.substr(i, 2) == "\"\"") {
            cells.back() += line[++i];
        } else if (line[i] == '"') {
            inQuotes = !inQuotes;
        } else if (line[i] == ',' && !inQuotes) {
            cells.emplace_back();
        } else {
            cells.back() += line[i];
        }
    }
    return cells;
}

VariantSheet VariantSheet::ParseVariantsCSV(std::string_view csvContent) {
    const std::vector<std::string_view> lines = Strings::Split(csvContent, '\n');
    if (lines.size() < 2) return Refuse();
    // Checked early, so that the scans below run over a limited number of lines.
    if (lines.size() > kMaxLines) return Refuse("it has too many lines");
    if (IsWebPage(csvContent)) return Refuse("it is a web page");
    if (std::ranges::any_of(lines, LeavesQuoteOpen)) return Refuse("a quote is not closed on its line");
    if (HasLongerCell(lines.front(), kMaxNameBytes)) return Refuse("a variant's name is too long");
    if (std::ranges::any_of(lines, [](std::string_view line) { return HasLongerCell(line, kMaxCellBytes); }))
        return Refuse("a cell is too long");

    VariantSheet sheet;
    const std::vector<std::string> header = TrimmedCells(lines.front());
    for (const std::string& name : std::span(header).subspan(1)) {
        if (name.empty()) continue;
        sheet.availableVariants.push_back(name);
        // Entered even if no row has a value for it, so that a lookup by any listed name succeeds.
        sheet.remoteConfigVariants.try_emplace(name);
    }
    const std::size_t count = sheet.availableVariants.size();
    if (count == 0) return Refuse("its first line names no variant");
    // Counts columns with a name, so a repeated name counts each time.
    if (count > kMaxVariants) return Refuse("it has too many variants");
    Log::Info("Found {} variants: {}", count,
              Log::Escape(fmt::to_string(fmt::join(sheet.availableVariants, ", "))));

    ReadValues(std::span(lines).subspan(1), header, sheet);
    Log::Info("Loaded {} variants with parameters", count);
    for (const std::string& name : sheet.availableVariants) {
        Log::Info("  - {}: {} parameters", Log::Escape(name), sheet.remoteConfigVariants[name].size());
    }
    return sheet;
}

}  // namespace glimmora

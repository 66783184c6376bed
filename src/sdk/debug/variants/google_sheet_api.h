#pragma once

#include <optional>
#include <string>
#include <vector>

/// A plain spreadsheet reader for tools. It blocks while it downloads, and knows nothing of quoted cells.

namespace glimmora::GoogleSheetAPI {

using Rows = std::vector<std::vector<std::string>>;

/// Logs an error and gives nothing when it fails.
std::optional<Rows> DownloadSheetAsList(std::string_view sheetUrl);

std::optional<std::string> ExtractSpreadsheetId(std::string_view url);
std::string ExtractGidFromUrl(std::string_view url);
Rows ParseCsvToList(std::string_view csvData);
/// An address that names no spreadsheet stays as it is.
std::string ConvertToCsvUrl(std::string_view url);

}  // namespace glimmora::GoogleSheetAPI

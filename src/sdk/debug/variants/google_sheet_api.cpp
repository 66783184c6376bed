/*
 * Turns a sheet's address into rows of cells. The id and the gid are cut out of the address, an
 * export address is built from them, and the body of the blocking download is split at line feeds
 * and commas. A failed download gives nullopt, while an empty body is a success with no rows.
 */
#include "sdk/debug/variants/google_sheet_api.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/http.h"
#include "sdk/debug/variants/sheet_address.h"

namespace glimmora::GoogleSheetAPI {

std::optional<Rows> DownloadSheetAsList(std::string_view sheetUrl) {
    if (sheetUrl.empty()) {
        Log::Error("❌ L'URL du Google Sheet est vide !");
        return std::nullopt;
    }
    const std::string url =
        SheetAddress::ExportUrl(ExtractSpreadsheetId(sheetUrl).value_or(""), ExtractGidFromUrl(sheetUrl));
    Log::Info("📥 Téléchargement CSV depuis : {}", Log::Escape(url));

    const HttpResponse response = Http::SendAndWait({.url = url});
    if (!response.Succeeded()) {
        Log::Error("❌ Erreur lors du téléchargement : {}", Log::EscapeMessage(response.error));
        return std::nullopt;
    }
    Log::Info("✅ CSV téléchargé avec succès !");
    return ParseCsvToList(response.body);
}

std::optional<std::string> ExtractSpreadsheetId(std::string_view url) {
    if (url.find("/d/") == std::string_view::npos) return std::nullopt;
    return std::string(SheetAddress::SpreadsheetId(url));
}

std::string ExtractGidFromUrl(std::string_view url) {
    const std::string_view rest = SheetAddress::AfterGid(url);
    // Stops at whichever of the two marks comes first, so "gid=5&usp=sharing" gives "5". Without a
    // mark find_first_of returns npos, and substr keeps the whole rest.
    return std::string(rest.substr(0, rest.find_first_of("&#")));
}

Rows ParseCsvToList(std::string_view csvData) {
    if (csvData.empty()) return {};
    // One final line feed ends the last row and does not begin another.
    if (csvData.ends_with('\n')) csvData.remove_suffix(1);

    Rows rows;
    for (std::string_view line : Strings::Split(csvData, '\n')) {
        // With CRLF line ends, the carriage return would otherwise stay in the row's last cell.
        if (line.ends_with('\r')) line.remove_suffix(1);
        const auto cells = Strings::Split(line, ',');
        // Copies the pieces into strings, because the rows outlive the response body that the
        // pieces point into.
        rows.emplace_back(cells.begin(), cells.end());
    }
    return rows;
}

std::string ConvertToCsvUrl(std::string_view url) {
    // Just the id is carried over. A gid in the address is dropped, so the result leads to the
    // first sheet.
    const auto id = ExtractSpreadsheetId(url);
    return id ? SheetAddress::ExportUrl(*id) : std::string(url);
}

}  // namespace glimmora::GoogleSheetAPI

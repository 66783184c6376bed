/*
 * Takes sheet addresses apart and builds export addresses. The first half is plain text search and
 * returns views, mostly into the caller's text, which must outlive them. The second half starts
 * from the configured service, so an input adds no more than an escaped id and a query.
 */
#include "sdk/debug/variants/sheet_address.h"

#include <optional>

#include <fmt/format.h>

#include "clients/clients.h"
#include "engine/base/strings.h"
#include "engine/platform/url.h"

namespace glimmora::SheetAddress {
namespace {

// Nullopt means that the mark is absent, an empty view that the text ends with it. Callers rely on
// the difference to choose their own default.
std::optional<std::string_view> After(std::string_view text, std::string_view mark) {
    const std::size_t found = text.find(mark);
    if (found == std::string_view::npos) return std::nullopt;
    return text.substr(found + mark.size());
}

const std::string& Service() {
    return Clients::Installed().endpoints.spreadsheets;
}

}  // namespace

bool IsSpreadsheet(std::string_view address) {
    // The scheme is left out of the comparison, so an address copied without one is accepted. A
    // service setting that has no "://" accepts nothing.
    const auto host = After(Service(), "://");
    return host && After(address, fmt::format("{}/spreadsheets", *host));
}

std::string_view SpreadsheetId(std::string_view address) {
    const std::string_view rest = After(address, "/d/").value_or("");
    return rest.substr(0, rest.find_first_of("/?#"));
}

std::string_view AfterGid(std::string_view address) {
    return After(address, "gid=").value_or("0");
}

std::string ExportUrl(std::string_view spreadsheetId) {
    return fmt::format("{}/spreadsheets/d/{}/export?format=csv", Service(),
                       Url::EscapeSegment(spreadsheetId));
}

// Escapes the whole text first and then restores & and =. "5&usp=sharing" becomes
// "5%26usp%3Dsharing" and then reads as before, while a # stays escaped and cannot begin a
// fragment.
std::string ExportUrl(std::string_view spreadsheetId, std::string_view sheetId) {
    // The id may bring further parameters along, as in "5&usp=sharing". Escaped, they would become part of
    // it.
    const std::string query =
        Strings::ReplaceAll(Strings::ReplaceAll(Url::Escape(sheetId), "%26", "&"), "%3D", "=");
    return fmt::format("{}&gid={}", ExportUrl(spreadsheetId), query);
}

std::string ConvertToCSVExportUrl(std::string_view googleSheetUrl) {
    const std::string_view rest = AfterGid(googleSheetUrl);
    // With a # the parameters before it are kept: "gid=5&x=1#top" gives "5&x=1". Without one the
    // first & ends the id, so "gid=5&x=1" gives "5".
    const char end = rest.find('#') != std::string_view::npos ? '#' : '&';
    return ExportUrl(SpreadsheetId(googleSheetUrl), rest.substr(0, rest.find(end)));
}

}  // namespace glimmora::SheetAddress

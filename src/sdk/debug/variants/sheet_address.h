#pragma once

#include <string>
#include <string_view>

/// The addresses of the spreadsheet service. Whatever text they are made from, they lead to that service's
/// export of one sheet and nowhere else.

namespace glimmora::SheetAddress {

/// Whether the text names the service's host and its "/spreadsheets".
bool IsSpreadsheet(std::string_view address);

/// What follows the first "/d/", up to the end of that piece of the path; empty when there is none.
std::string_view SpreadsheetId(std::string_view address);
/// What follows the first "gid=", to the end of the address; "0" when there is none.
std::string_view AfterGid(std::string_view address);

/// Without a sheet id, of the first sheet.
std::string ExportUrl(std::string_view spreadsheetId);
std::string ExportUrl(std::string_view spreadsheetId, std::string_view sheetId);

/// From the address that a browser shows for a sheet.
std::string ConvertToCSVExportUrl(std::string_view googleSheetUrl);

}  // namespace glimmora::SheetAddress

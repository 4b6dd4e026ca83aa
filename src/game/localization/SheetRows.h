#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The CSV of the texts' spreadsheet: a header, then an id and its texts on each row. A text that holds a comma, a
/// double quote or a line break is enclosed in double quotes, each double quote inside doubled, as `CsvSaver` writes
/// it; so a row may span several lines.
namespace brakvel {

/// The texts of one row, without its line end. Throws a ContentError when a quoted text is not closed, or goes on
/// after its closing quote, or when a quote stands inside a text that does not begin with one.
std::vector<std::string> SplitFields(std::string_view row);

/// The rows after the header that hold anything, without their line ends.
/// Throws a ContentError that names the line on which the first row that cannot be imported starts (the header too,
/// when its quoting is at fault or it has fewer fields than a row needs), or says that there are none.
std::vector<std::string_view> CheckedSheetRows(std::string_view sheet, size_t languageCount);

}  // namespace brakvel

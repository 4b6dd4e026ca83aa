#pragma once

#include <string_view>
#include <vector>

/// The plain CSV of the texts' spreadsheet: a header, then an id and its texts on each line. Quoting is not recognised.
namespace brakvel {

std::vector<std::string_view> SplitFields(std::string_view line);

/// The lines after the header that hold anything, without their line ends.
/// Throws a ContentError that names the first line which cannot be imported, or says that there are none.
std::vector<std::string_view> CheckedSheetRows(std::string_view sheet, size_t languageCount);

}  // namespace brakvel

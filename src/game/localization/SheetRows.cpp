#include "game/localization/SheetRows.h"

#include <algorithm>
#include <set>

#include "engine/core/Format.h"
#include "engine/core/Json.h"

namespace brakvel {

namespace {

/// One row, read from the front of a sheet.
struct Row {
    std::string_view text;            ///< as it stands, up to its line feed
    std::vector<std::string> fields;  ///< with their quoting read
    std::string problem;              ///< what is wrong with its quoting, if anything
};

/// Reads the row at the front of the sheet and takes it off, with its line end. Outside quotes a line feed ends the
/// row, and a carriage return just before it, or at the end of the sheet, belongs to the line end. A quote opens a
/// text only as its first letter, and closes it only right before a comma or the line end.
Row TakeRow(std::string_view& sheet) {
    Row row{.fields = {std::string()}};
    enum class Place { start, plain, quoted, closed } place = Place::start;  // within the present field
    size_t at = 0;
    for (; at < sheet.size() && (place == Place::quoted || sheet[at] != '\n'); ++at) {
        const char letter = sheet[at];
        const std::string_view rest = sheet.substr(at + 1);
        std::string& field = row.fields.back();
        if (place == Place::quoted) {
            if (letter != '"') {
                field += letter;
            } else if (rest.starts_with('"')) {
                field += letter;
                ++at;
            } else {
                place = Place::closed;
            }
        } else if (letter == ',') {
            row.fields.emplace_back();
            place = Place::start;
        } else if (letter == '\r' && (rest.empty() || rest.front() == '\n')) {
            continue;
        } else if (place == Place::start && letter == '"') {
            place = Place::quoted;
        } else if (place == Place::closed) {
            if (row.problem.empty()) row.problem = "a quoted text goes on after its closing quote";
        } else if (letter == '"') {
            // A sheet quotes every text that holds one, so this is a row whose quoting went wrong: an opening quote
            // left out, or a text that an open quote above closed early.
            if (row.problem.empty()) row.problem = "a quote inside a text that does not begin with one";
        } else {
            field += letter;
            place = Place::plain;
        }
    }
    if (place == Place::quoted) row.problem = "a quoted text is not closed";
    row.text = sheet.substr(0, at);
    sheet.remove_prefix(std::min(at + 1, sheet.size()));
    return row;
}

/// Only commas, as a sheet writes a row that it has left empty.
bool IsBlank(std::string_view text) {
    if (text.ends_with('\r')) text.remove_suffix(1);
    return text.find_first_not_of(',') == std::string_view::npos;
}

/// Empty for a row that can be imported.
std::string ProblemWith(const Row& row, size_t languageCount) {
    if (!row.problem.empty()) return row.problem;
    // One more would be a text cut at a comma, and would shift the texts after it into the wrong languages.
    if (row.fields.size() != languageCount + 1)
        return Format("{} fields where {} are needed", row.fields.size(), languageCount + 1);
    if (row.fields.front().empty()) return "the id is empty";
    return {};
}

}  // namespace

std::vector<std::string> SplitFields(std::string_view text) {
    Row row = TakeRow(text);
    if (row.problem.empty() && !text.empty()) row.problem = "a line break outside quotes";
    if (!row.problem.empty()) throw ContentError(row.problem);
    return std::move(row.fields);
}

std::vector<std::string_view> CheckedSheetRows(std::string_view sheet, size_t languageCount) {
    std::vector<std::string_view> rows;
    std::set<std::string> ids;
    for (size_t line = 1; !sheet.empty();) {
        const size_t firstLine = line;
        const Row row = TakeRow(sheet);
        line += static_cast<size_t>(std::ranges::count(row.text, '\n')) + 1;
        if (firstLine == 1) {
            // The header's names are the sheet's own, but a quote left open in it would take in the rows after it.
            if (!row.problem.empty()) throw ContentError(Format("line 1: {}", row.problem));
            // Fewer names than a row has texts: a header that a quote cut short, or a sheet of other languages.
            if (row.fields.size() < languageCount + 1)
                throw ContentError(
                    Format("line 1: {} fields where {} are needed", row.fields.size(), languageCount + 1));
            continue;
        }
        if (IsBlank(row.text)) continue;

        std::string problem = ProblemWith(row, languageCount);
        if (problem.empty() && !ids.insert(row.fields.front()).second) problem = "its id is on an earlier line too";
        if (!problem.empty()) throw ContentError(Format("line {}: {}", firstLine, problem));
        rows.push_back(row.text);
    }
    if (rows.empty()) throw ContentError("the sheet holds no texts");
    return rows;
}

}  // namespace brakvel

#include "game/localization/SheetRows.h"

#include <algorithm>
#include <set>

#include "engine/core/Format.h"
#include "engine/core/Json.h"

namespace brakvel {

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

/// Its closing quote lies beyond a comma or a line end.
bool IsCutApart(std::string_view field) { return field.starts_with('"') && std::ranges::count(field, '"') % 2 == 1; }

/// Empty for a row that can be imported.
std::string ProblemWith(const std::vector<std::string_view>& fields, size_t languageCount) {
    if (std::ranges::any_of(fields, IsCutApart)) return "a quoted field holds a comma or a line break";
    // One more would be a text cut at a comma, and would shift the texts after it into the wrong languages.
    if (fields.size() != languageCount + 1)
        return Format("{} fields where {} are needed", fields.size(), languageCount + 1);
    if (fields.front().empty()) return "the id is empty";
    return {};
}

}  // namespace

std::vector<std::string_view> SplitFields(std::string_view line) { return Split(line, ','); }

std::vector<std::string_view> CheckedSheetRows(std::string_view sheet, size_t languageCount) {
    const std::vector<std::string_view> lines = Split(sheet, '\n');
    std::vector<std::string_view> rows;
    std::set<std::string_view> ids;
    for (size_t index = 1; index < lines.size(); ++index) {
        std::string_view line = lines[index];
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.find_first_not_of(',') == std::string_view::npos) continue;

        const std::vector<std::string_view> fields = SplitFields(line);
        std::string problem = ProblemWith(fields, languageCount);
        if (problem.empty() && !ids.insert(fields.front()).second) problem = "its id is on an earlier line too";
        if (!problem.empty()) throw ContentError(Format("line {}: {}", index + 1, problem));
        rows.push_back(line);
    }
    if (rows.empty()) throw ContentError("the sheet holds no texts");
    return rows;
}

}  // namespace brakvel

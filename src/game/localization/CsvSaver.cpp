/*
 * Turns JSON records into CSV lines and writes the finished text through ReplaceFile. Header and
 * data lines share JoinFields, so the columns line up as long as the records have the same members
 * in the same order.
 */
#include "game/localization/CsvSaver.h"

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/storage/ReplaceFile.h"

namespace brakvel {

namespace {

template <class TextOf>
std::string JoinFields(const Json& record, TextOf textOf) {
    std::string line;
    for (const Json::Member& field : record.Members()) line += "," + CsvSaver::EscapeCsvField(textOf(field));
    // Each field brings a leading comma, so the first one is dropped: ",a,b" becomes "a,b". An
    // empty record stays an empty line.
    return line.erase(0, 1);
}

}  // namespace

std::string CsvSaver::CreateHeader(const Json& record) {
    return JoinFields(record, [](const Json::Member& field) { return field.first; });
}

std::string CsvSaver::CreateDataLine(const Json& record) {
    return JoinFields(record, [](const Json::Member& field) {
        const Json& value = field.second;
        return value.IsNull() ? "" : value.IsString() ? value.AsString() : value.Dump();
    });
}

// Quotes a field only if it holds a comma, a quote or a line feed, and doubles inner quotes: 5"
// becomes "5""".
std::string CsvSaver::EscapeCsvField(std::string_view field) {
    if (field.find_first_of(",\"\n") == std::string_view::npos) return std::string(field);
    std::string quoted = "\"";
    for (const char letter : field) quoted.append(letter == '"' ? 2 : 1, letter);
    return quoted + '"';
}

bool CsvSaver::Save(std::string_view text, const std::string& folder, std::string_view fileName) {
    try {
        ReplaceFile(std::filesystem::path(folder) / fileName, text);
        return true;
    } catch (const FileError& failure) {
        Log::Error("Error: {}", failure.what());
        return false;
    }
}

}  // namespace brakvel

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"

namespace brakvel {

/// Writes records of any described type as CSV: a column for each field, in their order.
class CsvSaver {
public:
    /// Replaces the file. A failure is logged, and leaves the file as it was.
    template <Described Record>
    static bool SaveToCSV(const std::vector<Record>& records, const std::string& folder, std::string_view fileName) {
        std::string text = CreateHeader(Write(Record{})) + '\n';
        for (const Record& record : records) text += CreateDataLine(Write(record)) + '\n';
        return Save(text, folder, fileName);
    }

    static std::string CreateHeader(const Json& record);
    static std::string CreateDataLine(const Json& record);
    static std::string EscapeCsvField(std::string_view field);

private:
    static bool Save(std::string_view text, const std::string& folder, std::string_view fileName);
};

}  // namespace brakvel

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"

/// A text field that holds a JSON record. Content may write the record itself, which spares it the escapes.
#define RECORD_TEXT(member) FIELD(member).read = &::brakvel::ReadRecordText

namespace brakvel {

inline void ReadRecordText(void* text, const Json& data, Loader&) {
    *static_cast<std::string*>(text) = data.IsString() ? data.AsString() : data.Dump();
}

/// The record in a remote text; nothing when the text is empty, "null" or faulty.
template <class Record>
std::optional<Record> TryParseRecord(std::string_view text) {
    try {
        return ParseRecord<std::optional<Record>>(text, "remote record");
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

}  // namespace brakvel

/*
 * Lays the imported language tables out as the JSON text file. The tables are indexed by id, each
 * id's texts become one row in the section it already had, and the sections are then put back in
 * their present order. The result is parsed again before it is returned.
 */
#include "author/TextFile.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/core/Format.h"

namespace brakvel {
namespace {

/// Each table's texts by id; the first of an id counts.
using TextsById = std::vector<std::unordered_map<std::string_view, const std::string*>>;

// The index holds views and pointers into `tables`, which must outlive it and stay unchanged.
TextsById IndexTexts(const LocalizationData& tables) {
    TextsById index(tables.listLocalization.size());
    for (size_t column = 0; column < index.size(); ++column)
        for (const auto& record : tables.listLocalization[column].texts)
            index[column].try_emplace(record.id, &record.text);
    return index;
}

std::string SectionOf(const std::string& id, const Json& sections) {
    for (const auto& [name, section] : sections.Members())
        if (section.Find(id)) return name;
    return "imported";
}

// One entry for each language in table order, with null where a table lacks the id.
Json RowOf(const std::string& id, const TextsById& texts) {
    Json row = Json::List();
    for (const auto& table : texts) {
        const auto text = table.find(id);
        row.Append(text == table.end() ? Json() : Json(*text->second));
    }
    return row;
}

/// Records get a line for each member, and lists stay on one.
std::string Laid(const Json& value, const std::string& indent) {
    std::vector<std::string> parts;
    if (value.IsList()) {
        for (const Json& item : value.Items()) parts.push_back(item.Dump());
        return Format("[{}]", fmt::join(parts, ", "));
    }
    if (!value.IsRecord()) return value.Dump();
    for (const auto& [key, member] : value.Members())
        parts.push_back(Format("\n{}  {}: {}", indent, Json(key).Dump(), Laid(member, indent + "  ")));
    return Format("{{{}\n{}}}", fmt::join(parts, ","), indent);
}

}  // namespace

std::string ComposeTextFile(const LocalizationData& tables, const Json& present) {
    const Json& presentSections = present["sections"];
    const TextsById texts = IndexTexts(tables);
    std::unordered_map<std::string, Json> filled;  // each section held here alone, so that a row is not a copy
    // The first table decides which ids there are and their order. A repeated id gives the same
    // row again, since the index keeps its first text.
    for (const auto& record : tables.listLocalization.at(0).texts) {
        Json& section = filled.try_emplace(SectionOf(record.id, presentSections), Json::Record()).first->second;
        section.Set(record.id, RowOf(record.id, texts));
    }

    Json sections = Json::Record();
    // Moves the section out of `filled`, so each name may be taken only once. A section that got
    // no rows stays in the file as an empty record.
    const auto take = [&](const std::string& name) {
        const auto section = filled.find(name);
        sections.Set(name, section == filled.end() ? Json::Record() : std::move(section->second));
    };
    for (const auto& [name, section] : presentSections.Members()) take(name);
    // A new "imported" section goes last; one that the file already has was taken in its place
    // above.
    if (filled.contains("imported") && !presentSections.Find("imported")) take("imported");
    Json file = present;
    file.Set("sections", sections);

    std::string text = Laid(file, "") + '\n';
    // Invalid UTF-8 does not survive the way to text and back, so a difference here means a bad
    // text.
    if (Json::Parse(text, "the imported texts") != file) throw ContentError("a text is not valid UTF-8");
    return text;
}

}  // namespace brakvel

#include "TextFile.h"

#include <fmt/format.h>

#include "engine/core/Format.h"

namespace brakvel {
namespace {

std::string SectionOf(const std::string& id, const Json& sections) {
    for (const auto& [name, section] : sections.Members())
        if (section.Find(id)) return name;
    return "imported";
}

Json RowOf(const std::string& id, const LocalizationData& tables) {
    Json row = Json::List();
    for (const auto& table : tables.listLocalization) {
        const auto record = std::ranges::find(table.texts, id, &LocalizationData::LocalizationText::id);
        row.Append(record == table.texts.end() ? Json() : Json(record->text));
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
    Json sections = Json::Record();
    for (const auto& [name, section] : present["sections"].Members()) sections.Set(name, Json::Record());
    for (const auto& record : tables.listLocalization.at(0).texts) {
        const std::string name = SectionOf(record.id, present["sections"]);
        Json section = sections.Find(name) ? sections[name] : Json::Record();
        section.Set(record.id, RowOf(record.id, tables));
        sections.Set(name, section);
    }
    Json file = present;
    file.Set("sections", sections);

    std::string text = Laid(file, "") + '\n';
    if (Json::Parse(text, "the imported texts") != file) throw ContentError("a text is not valid UTF-8");
    return text;
}

}  // namespace brakvel

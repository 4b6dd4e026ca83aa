/*
 * Loads the text tables from JSON and answers lookups from dictionaries built out of them. Load
 * makes one table for each language and fills them row by row, the text at a position going to the
 * language at that position. InitDefault and LoadLocalization copy a table into a dictionary, and
 * GetTextLocalization searches the current language before the default one. The dictionaries hold
 * copies, so edits to the tables stay unseen until an index is rebuilt.
 */
#include "game/localization/LocalizationData.h"

#include <set>

#include "engine/core/Log.h"
#include "game/localization/CsvSaver.h"
#include "game/localization/SheetRows.h"

namespace brakvel {

namespace {

// A row may be shorter than the list of languages, and a null skips its language, so that a lookup
// can fall back to the default. With en, es and pt, ["Play", null, "Jogar"] adds nothing to es.
void AddRow(std::vector<LocalizationData::LocalizationInfo>& tables, const std::string& id, const Json& row) {
    if (row.Items().size() > tables.size()) row.Fail(Format("\"{}\" has more texts than there are languages", id));
    for (size_t column = 0; column < row.Items().size(); ++column)
        if (!row[column].IsNull()) tables[column].texts.push_back({.id = id, .text = row[column].AsString()});
}

}  // namespace

void LocalizationData::LocalizationText::Describe(Fields& fields) {
    FIELD(id);
    FIELD(idFont);
    FIELD(text);
}

void LocalizationData::LocalizationInfo::Describe(Fields& fields) {
    FIELD(code);
    FIELD(texts);
}

Asset<LocalizationData> LocalizationData::Load(const Json& file, Resources& resources) {
    file.AllowOnly({"languages", "defaultCode", "fonts", "sections"});
    auto data = std::make_shared<LocalizationData>();
    // The tables must exist before the rows are read, since AddRow finds them by position.
    for (const Json& code : file["languages"].Items())
        data->listLocalization.push_back({ReadAs<CodeLocalization>(code, resources), {}});
    data->defaultCode = ReadAs<CodeLocalization>(file["defaultCode"], resources);
    if (!data->GetLocalization(data->defaultCode)) file["defaultCode"].Fail("this is not one of the languages");
    if (const Json* fonts = file.Find("fonts")) data->fonts = ReadAs<std::vector<std::string>>(*fonts, resources);

    // One set spans all sections because lookups know no sections: Index would keep only the first
    // of two records with the same id.
    std::set<std::string> ids;
    for (const auto& [name, section] : file["sections"].Members()) {
        for (const auto& [id, row] : section.Members()) {
            if (!ids.insert(id).second) row.Fail(Format("the id \"{}\" is in an earlier section too", id));
            AddRow(data->listLocalization, id, row);
        }
    }
    return data;
}

void LocalizationData::Describe(Fields& fields) {
    STATE(fonts);
    STATE(listLocalization);
    STATE(currentLocalization);
    STATE(defaultCode);
    STATE(idCode);
}

const LocalizationData::LocalizationInfo* LocalizationData::GetLocalization(CodeLocalization code) const {
    const auto table = std::ranges::find(listLocalization, code, &LocalizationInfo::code);
    return table == listLocalization.end() ? nullptr : &*table;
}

void LocalizationData::InitDefault() { dicDataDefault = Index(GetLocalization(defaultCode)); }

void LocalizationData::LoadLocalization(CodeLocalization code) {
    idCode = code;
    const LocalizationInfo* table = GetLocalization(code);
    // A language without a table gets an empty one under its code, and its lookups then depend on
    // the default dictionary.
    currentLocalization = table ? *table : LocalizationInfo{code, {}};
    dicData = Index(table);
}

const LocalizationData::LocalizationText* LocalizationData::GetTextLocalization(std::string_view id) const {
    // Before InitDefault has run, the current dictionary simply stands in the list twice, which
    // does not change the result.
    for (const Dictionary* dictionary : {&dicData, dicDataDefault ? &*dicDataDefault : &dicData})
        if (const auto entry = dictionary->find(id); entry != dictionary->end()) return &entry->second;
    return nullptr;
}

void LocalizationData::ResetData() {
    // Only the texts go. The tables keep their codes and order, which AddDataLocalization relies
    // on.
    for (LocalizationInfo& table : listLocalization) table.texts.clear();
}

void LocalizationData::AddDataLocalization(std::string_view line) {
    std::vector<std::string> fields = SplitFields(line);
    // Column 0 is the id, so column 1 belongs to table 0. With three languages, "play,Play,Jugar"
    // fills the first two tables; columns beyond the last table are ignored.
    for (size_t column = 1; column < fields.size() && column <= listLocalization.size(); ++column)
        listLocalization[column - 1].texts.push_back({.id = fields[0], .text = std::move(fields[column])});
}

bool LocalizationData::SaveDataCSV(const std::string& folder) {
    if (!dicDataDefault) return false;
    InitDefault();
    if (dicDataDefault->empty()) return false;
    // A dictionary that is not empty proves that the default table exists, so the pointer can be
    // used unchecked.
    if (!CsvSaver::SaveToCSV(GetLocalization(defaultCode)->texts, folder, "localization.csv")) return false;
    Log::Info("File saved to: {}/localization.csv", folder);
    return true;
}

LocalizationData::Dictionary LocalizationData::Index(const LocalizationInfo* table) {
    Dictionary dictionary;
    if (table)
        for (const LocalizationText& record : table->texts) dictionary.emplace(record.id, record);
    return dictionary;
}

}  // namespace brakvel

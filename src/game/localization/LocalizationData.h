#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "game/localization/CodeLocalization.h"

namespace brakvel {

/// The interface's texts, one table for each language.
class LocalizationData {
public:
    struct LocalizationText {
        void Describe(Fields& fields);

        std::string id;
        int idFont = 0;  ///< a position in `fonts`
        std::string text;
    };

    struct LocalizationInfo {
        void Describe(Fields& fields);

        CodeLocalization code = CodeLocalization::en;
        std::vector<LocalizationText> texts;
    };

    /// From a text file; docs/localization.md gives its form.
    static Asset<LocalizationData> Load(const Json& file, Resources& resources);
    void Describe(Fields& fields);

    const LocalizationInfo* GetLocalization(CodeLocalization code) const;
    void InitDefault();
    void LoadLocalization(CodeLocalization code);
    /// From the current language, else from the default one, else nothing. Valid until the next load.
    const LocalizationText* GetTextLocalization(std::string_view id) const;

    // For authoring. Lookups see a change of the tables only after the next load.
    void ResetData();
    /// From a row of the spreadsheet: an id, then a text for each table. Throws a ContentError when its quoting is
    /// wrong.
    void AddDataLocalization(std::string_view line);
    /// Writes the default table to "localization.csv" in the folder; false when nothing was written.
    bool SaveDataCSV(const std::string& folder);
    /// Has no effect: the game never writes its own content. brakvel-author does.
    void SaveData() {}

    std::vector<std::string> fonts;
    std::vector<LocalizationInfo> listLocalization;
    LocalizationInfo currentLocalization;
    CodeLocalization defaultCode = CodeLocalization::en;
    CodeLocalization idCode = CodeLocalization::en;

private:
    using Dictionary = std::map<std::string, LocalizationText, std::less<>>;

    static Dictionary Index(const LocalizationInfo* table);

    Dictionary dicData;
    std::optional<Dictionary> dicDataDefault;  ///< none until a manager has started
};

}  // namespace brakvel

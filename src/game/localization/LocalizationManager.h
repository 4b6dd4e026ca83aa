#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/scene/Component.h"
#include "game/localization/LocalizationData.h"

namespace brakvel {

class LocalizationControl;

/// Knows the player's language, answers lookups, and refreshes the registered controls when the language changes.
class LocalizationManager : public Component {
public:
    inline static Handle<LocalizationManager> Instance;
    /// The current language. It is not stored: every launch starts in `codeDefault`.
    inline static CodeLocalization code = CodeLocalization::en;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// Nothing for an unknown id. To show a text, use `Localized`.
    const LocalizationData::LocalizationText* GetText(std::string_view id) const;
    void ChangeLanguage(CodeLocalization language);

    void AddLocalizationControl(LocalizationControl& control);
    void RemoveLocalizationControl(LocalizationControl& control);
    void ClearNull();

    // For authoring.
    /// Downloads the spreadsheet and imports it; `onImported` is raised if the tables were replaced.
    Task GetDataFromURL() { return Start(LoadURL()); }
    /// Replaces the tables with the sheet's rows, or logs what is wrong with it and changes nothing.
    bool ParseCSV(std::string_view sheet);
    bool SaveCVS();

    Asset<LocalizationData> data;
    CodeLocalization codeDefault = CodeLocalization::en;
    std::vector<Handle<LocalizationControl>> listControls;
    std::string googleSheetID = "ID_SHEET";
    std::string sheetHost;
    HttpLimits downloadLimits;
    Signal<> onImported;

private:
    Routine LoadURL();
};

}  // namespace brakvel

/*
 * Holds the current language, switches it and passes the change on to the registered controls. The
 * first instance prepares the dictionaries and makes its object persistent, while one created
 * beside it destroys itself. For authoring, LoadURL downloads a sheet as CSV, and ParseCSV checks
 * it and replaces the tables.
 */
#include "game/localization/LocalizationManager.h"

#include "engine/core/Log.h"
#include "game/localization/LocalizationControl.h"
#include "game/localization/SheetRows.h"

namespace brakvel {

BRAKVEL_COMPONENT(LocalizationManager);

void LocalizationManager::Describe(Fields& fields) {
    REQUIRED(data);
    FIELD(codeDefault);
    FIELD(googleSheetID);
    FIELD(sheetHost);
    STATE(code);
    STATE(listControls);
    OPERATION(ChangeLanguage);
    OPERATION(GetDataFromURL);
    OPERATION(SaveCVS);
}

void LocalizationManager::OnCreate() {
    // A duplicate leaves before it touches the language or the dictionaries that the first
    // instance has set up.
    if (Instance) {
        GetObject().Destroy();
        return;
    }
    data->InitDefault();
    code = codeDefault;
    data->LoadLocalization(codeDefault);
    Instance = this;
    GetObject().MakePersistent();
}

void LocalizationManager::OnDestroy() {
    // A duplicate also ends up here, and must not reset the language of the instance in use.
    if (Instance.Get() == this) code = CodeLocalization::en;
}

const LocalizationData::LocalizationText* LocalizationManager::GetText(std::string_view id) const {
    return data->GetTextLocalization(id);
}

void LocalizationManager::ChangeLanguage(CodeLocalization language) {
    // Code and dictionary change before the controls are called: each control compares itself with
    // the code, and its elements then look up the new texts.
    code = language;
    data->LoadLocalization(language);
    const auto registered = listControls;  // a refresh may show or hide other controls
    for (const auto& control : registered)
        if (control) control->ChangeLocalization();
}

void LocalizationManager::AddLocalizationControl(LocalizationControl& control) {
    // Drops dead handles first, then adds the control only if it is not listed, so a change calls
    // it once.
    ClearNull();
    if (std::ranges::count(listControls, Handle(control)) == 0) listControls.push_back(control);
}

void LocalizationManager::RemoveLocalizationControl(LocalizationControl& control) {
    std::erase(listControls, Handle(control));
}

void LocalizationManager::ClearNull() {
    std::erase_if(listControls, [](const auto& control) { return !control; });
}

Routine LocalizationManager::LoadURL() {
    Log::Info("Load Data From Sheet Google!...");
    const std::string address =
        Format("https://{}/spreadsheets/d/{}/export?format=csv", sheetHost, EscapePathSegment(googleSheetID));
    // The request lives in the coroutine across frames, so its result is still there when ParseCSV
    // reads it.
    HttpRequest request(address, downloadLimits);
    while (!request.Poll()) co_await NextFrame();

    if (!request.Result().error.empty()) {
        Log::Error("Error: {}", request.Result().error);
        co_return;
    }
    Log::Info("Download Done Data From Sheet Google!...");
    Log::Info("Start Convert Data!!");
    if (ParseCSV(request.Result().text)) onImported.Raise();
}

bool LocalizationManager::ParseCSV(std::string_view sheet) {
    try {
        // The check comes before ResetData, so a sheet that it rejects leaves the old tables in
        // place.
        const std::vector<std::string_view> rows = CheckedSheetRows(sheet, data->listLocalization.size());
        data->ResetData();
        for (const std::string_view row : rows) data->AddDataLocalization(row);
    } catch (const ContentError& problem) {
        Log::Error("Error: {}", problem.what());
        return false;
    }
    Log::Info("Done GetData");
    return true;
}

bool LocalizationManager::SaveCVS() { return data->SaveDataCSV(GetWorld().settings.dataFolder); }

}  // namespace brakvel

/*
 * Loads the two localisation sheets, works out which languages they share, and sets the active
 * language on both. The supported set has to be filled before UpdateLanguage tests the player's
 * language against it, and each sheet needs its language before it can translate. Either sheet may
 * be absent: lookups then use the other, or return the bare key when there is none.
 */
#include "framework/data/localisation/template_data_manager.h"

#include "engine/core/resources.h"
#include "framework/data/localisation/locale.h"
#include "framework/data/localisation/localisation_data_storage.h"

namespace Template {

using namespace Quorbit;
using DataManagement::LocalisationDataStorage;

void TemplateDataManager::OnInitialise() {
    BaseDataManager::OnInitialise();
    templateLocalisationData = Engine::GetResources().Load<LocalisationDataStorage>("data_template_localisation");
    gameLocalisationData = Engine::GetResources().Load<LocalisationDataStorage>("data_game_localisation");
    // Without the template's sheet the supported set stays empty, so UpdateLanguage settles on
    // "en" and "en-US".
    if (templateLocalisationData) FindSupportedLanguages();
    UpdateLanguage();
}

void TemplateDataManager::FindSupportedLanguages() {
    for (const auto& row :
         templateLocalisationData->GetDataStorage<DataManagement::LocalisationDataStorageLanguage>()) {
        languageNameMap.Add(row->code, row->languageName);
    }
    const auto templateLanguages = templateLocalisationData->GetLocalisations();
    for (const std::string& code :
         gameLocalisationData ? gameLocalisationData->GetLocalisations() : templateLanguages) {
        if (templateLanguages.Contains(code) && languageNameMap.Contains(code)) supportedLanguages.Add(code);
    }
}

void TemplateDataManager::UpdateLanguage() {
    const bool isSupported = supportedLanguages.Contains(Locale::GetLanguage());
    activeLanguage = isSupported ? Locale::GetLanguage() : Locale::defaultLanguage;
    activeLanguageCode = isSupported ? Locale::GetLanguageCode() : Locale::defaultLanguageCode;
    // The sheets get the code with its region, such as "de-AT", and fall back from there to "de"
    // by themselves.
    for (const Sheet& sheet : {templateLocalisationData, gameLocalisationData}) {
        if (sheet) sheet->SetLanguage(activeLanguageCode);
    }
}

std::string TemplateDataManager::ConvertLocalisationText(const std::string& key) const {
    if (gameLocalisationData) {
        // An unknown key comes back unchanged, which is the sign to try the template's sheet. A
        // "Missing: " message differs from the key, so it is returned from here.
        if (std::string text = gameLocalisationData->Translate(key); text != key) return text;
    }
    return templateLocalisationData ? templateLocalisationData->Translate(key) : key;
}

void TemplateDataManager::LoadRemoteData(std::function<void()>) {
    throw Base::NotImplementedError("Remote data is not supported");
}

}  // namespace Template

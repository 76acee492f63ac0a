#pragma once

#include <string>

#include "base/ordered_set.h"
#include "framework/data/localisation/localisation_converter.h"
#include "framework/data/sheets/base_data_manager.h"

namespace Template {

/// Chooses the active language, and translates from the game's sheet first and the template's second.
class TemplateDataManager : public Quorbit::DataManagement::BaseDataManager, public Quorbit::ILocalisationConverter {
public:
    std::string GetLanguage() const override { return activeLanguage; }
    std::string GetLanguageCode() const override { return activeLanguageCode; }
    std::string ConvertLocalisationText(const std::string& key) const override;

    /// Those that both sheets have texts for, and the template's sheet a name.
    const Base::OrderedSet<std::string>& GetSupportedLanguages() const { return supportedLanguages; }
    const Base::OrderedMap<std::string, std::string>& GetLanguageNameMap() const { return languageNameMap; }

    /// To be called once Locale has a new language.
    void LanguageChanged() { UpdateLanguage(); }

    /// Throws NotImplementedError: this game has no remote sheets.
    void LoadRemoteData(std::function<void()> onCompleteCallback) override;

protected:
    void OnInitialise() override;

private:
    using Sheet = Engine::Handle<Quorbit::DataManagement::LocalisationDataStorage>;

    void FindSupportedLanguages();
    void UpdateLanguage();

    Sheet templateLocalisationData;
    Sheet gameLocalisationData;
    std::string activeLanguage;
    std::string activeLanguageCode;
    Base::OrderedSet<std::string> supportedLanguages;
    Base::OrderedMap<std::string, std::string> languageNameMap;
};

}  // namespace Template

/*
 * Sets up a template sheet and a game sheet of texts and checks which text, language and error
 * come out. The manager loads both sheets when it starts, so the fixture registers them first.
 * After that a test changes the language, tells the manager, and looks up keys directly or through
 * a string object that holds on to its text. The privacy regions at the end need none of this.
 */
#include "framework/data/localisation/locale.h"
#include "framework/data/localisation/localisation_data_storage.h"
#include "framework/data/localisation/localisation_helper.h"
#include "framework/data/localisation/localisation_string.h"
#include "framework/data/localisation/template_data_manager.h"
#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Quorbit;
using DataManagement::LocalisationDataStorage;
using Template::TemplateDataManager;

class Texts : public FrameworkTest {
protected:
    Texts() {
        AddSheet("data_template_localisation", R"(
            "LocalisationDataStorageLanguage": [{"code": "en", "languageName": "English"},
                {"code": "fr", "languageName": "Français"}, {"code": "es", "languageName": "Español"}],
            "LocalisationGdpr": [
                {"key": "loc_hello", "localisationList": {"en-us": "Hello", "fr": "Salut", "es": "Hola", "de": "Hallo"}},
                {"key": "loc_UI_bye", "localisationList": {"en-us": "Bye", "fr": "Adieu"}},
                {"key": "loc_yes", "localisationList": {"en-us": "Yes"}},
                {"key": "loc_no", "localisationList": {"en-us": "No"}}])");
        // This sheet shares two keys with the template sheet; the overlap shows which of them
        // wins.
        AddSheet("data_game_localisation", R"("LocalisationBuildings": [
            {"key": "loc_hello", "localisationList": {"en-us": "Attention", "fr": "Garde-à-vous", "fr-US": "Bonjour"}},
            {"key": "loc_no", "localisationList": {"de": "Nein"}}])");
        manager = StartManagers<TemplateDataManager>()->GetManager<TemplateDataManager>();
    }

    void AddSheet(const std::string& path, const std::string& rows) {
        AddContent(path, R"({"components": {"LocalisationDataStorage": {"asset":
            {"type": "LocalisationDataStorageAsset", "rows": {)" +
                             rows + "}}}}}");
    }

    // Setting the language alone does not reach the manager; it has to be told to choose again.
    void Choose(const char* language) {
        Locale::SetLanguage(language);
        manager->LanguageChanged();
    }

    Engine::Handle<TemplateDataManager> manager;
};

TEST_F(Texts, TheGameSheetWinsAndLanguagesFallBackToEnglish) {
    Choose("fr");
    EXPECT_EQ(manager->GetLanguageCode(), "fr-US");
    // The game row for loc_hello beats the template's "Salut", and its exact fr-US text beats
    // plain fr. loc_yes falls back to English. The game row for loc_no has only German and still
    // hides the template's "No", so the text is reported missing. An unknown key comes back
    // unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"loc_hello", "Bonjour"}, {"loc_UI_bye", "Adieu"}, {"loc_yes", "Yes"}, {"loc_no", "Missing: fr-us: loc_no"},
        {"loc_what", "loc_what"},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(manager->ConvertLocalisationText(key), text);
    // The parts form loc_UI_BYE, which finds loc_UI_bye because case does not count.
    EXPECT_EQ(LocalisationHelper::LocaliseKey(*manager, "UI", "BYE"), "Adieu");
}

TEST_F(Texts, ALanguageNeedsTextsInBothSheetsAndAName) {
    EXPECT_EQ(manager->GetSupportedLanguages().ToVector(), (std::vector<std::string>{"en", "fr"}));
    // Spanish has a name but no text in the game sheet; German has texts in both sheets but no
    // language row. Each lacks one condition, so English is used.
    for (const char* unsupported : {"es", "de"}) {
        Choose(unsupported);
        EXPECT_EQ(manager->GetLanguageCode(), "en-US");
    }
    // The region is cut off and the rest lowercased, while the script part stays.
    EXPECT_EQ(LocalisationDataStorage::GetValidLocalisationCode("zh-Hans-CN"), "zh-hans");
    EXPECT_EQ(LocalisationDataStorage::GetValidLocalisationCode("xx"), std::nullopt);
}

TEST_F(Texts, AStringKeepsItsTextUntilItIsRefreshed) {
    LocalisationString text = "loc_UI_bye";
    // Without a manager there is nothing to look up, so the key is shown with a star in front.
    EXPECT_EQ(text.GetValue(), "*loc_UI_bye");
    text.Initialise(manager);
    EXPECT_EQ(text.GetValue(), "Bye");
    Choose("fr");
    // A change of language does not reach the string by itself; it keeps the old text until
    // Refresh.
    EXPECT_EQ(text.GetValue(), "Bye");
    text.Refresh();
    EXPECT_EQ(text.GetValue(), "Adieu");
}

TEST_F(Texts, ABadRowNamesItsFileAndField) {
    // The second row repeats a code in other letters, which counts as a duplicate because codes
    // ignore case.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"key": "loc_gate", "text": "Gate"})", "'text'"},
        {R"({"key": "loc_gate", "localisationList": {"en-us": "Gate", "EN-US": "Gate"}})", "'en-us' is given twice"},
    };
    for (const auto& [row, problem] : cases) {
        AddSheet("data_broken_localisation", fmt::format(R"("LocalisationWorlds": [
            {{"key": "loc_camp", "localisationList": {{"en-us": "Camp"}}}}, {}])",
                                                         row));
        EXPECT_THAT([] { Engine::GetResources().Load<LocalisationDataStorage>("data_broken_localisation"); },
                    ::testing::ThrowsMessage<Base::ContentError>(::testing::AllOf(
                        ::testing::HasSubstr("data_broken_localisation"), ::testing::HasSubstr(problem))));
    }
}

TEST(Locale, PrivacyRegions) {
    EXPECT_TRUE(Locale::IsEuRegion("de") && Locale::IsGdprRegion("de"));
    // GB and NO show that GDPR reaches beyond the EU, and in the case of GB beyond the EEA as
    // well.
    EXPECT_TRUE(Locale::IsGdprRegion("GB") && !Locale::IsEeaRegion("GB"));
    EXPECT_TRUE(Locale::IsGdprRegion("NO") && !Locale::IsEuRegion("NO"));
    EXPECT_TRUE(Locale::IsCcpaRegion("US") && !Locale::IsGdprRegion("US"));
}

}  // namespace
}  // namespace Testing

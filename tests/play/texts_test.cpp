#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/json.h"
#include "support/app/program.h"
#include "support/base/paths.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

/// The languages that the game speaks, by the codes of its texts.
const std::set<std::string> Languages = {"en-us", "de", "fr", "es"};

bool IsTextKey(const std::string& text) {
    if (!text.starts_with("loc_") || text.size() == 4) return false;
    for (const char c : text) {
        if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_')) {
            return false;
        }
    }
    return true;
}

/// Every string in a value that is written as a text key.
void CollectKeys(const Base::Json& value, std::set<std::string>& keys) {
    if (value.IsString() && IsTextKey(value.AsString())) keys.insert(value.AsString());
    if (value.IsArray()) {
        for (const Base::Json& item : value.AsArray()) CollectKeys(item, keys);
    }
    if (value.IsObject()) {
        for (const auto& [name, item] : value.AsObject()) CollectKeys(item, keys);
    }
}

const Base::Json& Rows(const Base::Json& texts, std::string_view kind) {
    const Base::Json* components = texts.Find("components");
    const Base::Json* storage = components ? components->Find("LocalisationDataStorage") : nullptr;
    const Base::Json* asset = storage ? storage->Find("asset") : nullptr;
    const Base::Json* rows = asset ? asset->Find("rows") : nullptr;
    const Base::Json* found = rows ? rows->Find(kind) : nullptr;
    if (!found) throw std::runtime_error("the texts have no " + std::string(kind));
    return *found;
}

/// Every content file parses; every text key that one names has a text, and every text is written in every language
/// that the language list offers, none of them empty or the key itself.
TEST(Texts, EveryKeyOfTheContentHasATextInEveryLanguage) {
    const fs::path content = GetSourceFolder() / "content";
    std::map<std::string, std::set<std::string>> keysByFile;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (entry.path().extension() != ".jsonc") continue;
        SCOPED_TRACE(entry.path().string());
        const std::string file = fs::relative(entry.path(), content).generic_string();
        if (file == "data_template_localisation.jsonc") continue;
        Base::Json value;
        ASSERT_NO_THROW(value = Base::Json::ParseWithComments(Base::ReadFile(entry.path())));
        CollectKeys(value, keysByFile[file]);
    }

    const Base::Json texts =
        Base::Json::ParseWithComments(Base::ReadFile(content / "data_template_localisation.jsonc"));
    std::set<std::string> codes;
    for (const Base::Json& language : Rows(texts, "LocalisationDataStorageLanguage").AsArray()) {
        codes.insert(language.Find("code")->AsString());
    }
    EXPECT_EQ(codes, (std::set<std::string>{"en", "de", "fr", "es"}));

    std::map<std::string, const Base::Json*> written;
    for (const Base::Json& row : Rows(texts, "LocalisationDataStorageNode").AsArray()) {
        const std::string key = row.Find("key")->AsString();
        EXPECT_TRUE(written.emplace(key, row.Find("localisationList")).second) << key << " is written twice";
    }

    bool anyKey = false;
    for (const auto& [file, keys] : keysByFile) {
        for (const std::string& key : keys) {
            anyKey = true;
            EXPECT_TRUE(written.contains(key)) << file << " names " << key << ", which has no text";
        }
    }
    EXPECT_TRUE(anyKey);

    for (const auto& [key, list] : written) {
        ASSERT_NE(list, nullptr) << key;
        std::set<std::string> languages;
        for (const auto& [code, text] : list->AsObject()) {
            languages.insert(code);
            EXPECT_TRUE(text.IsString() && !text.AsString().empty() && text.AsString() != key) << key << " in " << code;
        }
        EXPECT_EQ(languages, Languages) << key;
    }
}

/// The splash shows before the texts are loaded, so it carries its own lines, the loading line and those of the
/// boot-error panel, in each language that the language list offers.
TEST(Texts, TheSplashSpeaksEveryLanguage) {
    const fs::path content = GetSourceFolder() / "content";
    const Base::Json texts =
        Base::Json::ParseWithComments(Base::ReadFile(content / "data_template_localisation.jsonc"));
    std::set<std::string> codes;
    for (const Base::Json& language : Rows(texts, "LocalisationDataStorageLanguage").AsArray()) {
        codes.insert(language.Find("code")->AsString());
    }
    const Base::Json splash =
        Base::Json::ParseWithComments(Base::ReadFile(content / "LogoSplash" / "prefab_logosplash.jsonc"));
    const Base::Json& settings = *splash.Find("components")->Find("LogoSplash");
    for (const char* field : {"loadingTextLocalisation", "bootErrorLocalisation", "bootErrorButtonLocalisation"}) {
        SCOPED_TRACE(field);
        const Base::Json* translations = settings.Find(field);
        ASSERT_NE(translations, nullptr);
        std::set<std::string> languages;
        for (const Base::Json& translation : translations->AsArray()) {
            languages.insert(translation.Find("language")->AsString());
            EXPECT_FALSE(translation.Find("text")->AsString().empty());
        }
        EXPECT_EQ(languages, codes);
    }
}

/// In each of the four languages, chosen from the list, nothing on screen is a text key, a blank or a hole left for a
/// value: not the camp, its settings and language list, a locked and an unlocked popup, the welcome back or the
/// question whether the camp is fun; and the dialogs speak the language chosen, not English.
TEST(Texts, NoScreenShowsARawKeyInAnyLanguage) {
    const struct {
        int row;  // of the language list at the driver's size
        const char* code;
    } languages[] = {{392, "en"}, {490, "de"}, {588, "fr"}, {686, "es"}};
    for (const auto& [row, code] : languages) {
        SCOPED_TRACE(code);
        const DriveResult result = Drive(fmt::format(R"(
            wait 3
            press Settings
            wait 1
            press Language
            wait 1
            tap 270 {}
            wait 1
            state
            press Settings
            wait 1
            state
            press Language
            wait 1
            state
            press Close
            wait 1
            set DebugMoney 250
            visit Area_Recruit_02
            state
            press Close
            wait 1
            visit Area_Recruit_01
            state
            press Close
            wait 1
            away 90000
            wait 1
            state
            press Collect
            wait 2
            set DebugMoney 9990
            wait 40
            state)",
                                                     row));
        ASSERT_EQ(result.status, 0) << result.errorOutput;
        EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);
        std::map<std::string, std::set<std::string>> shown;
        for (const Base::Json& answer : result.answers) {
            const Base::Json* menu = answer.Find("menu");
            const Base::Json* texts = answer.Find("texts");
            if (!menu || !texts) continue;
            for (const Base::Json& text : texts->AsArray()) {
                const std::string& value = text.AsString();
                EXPECT_FALSE(value.find_first_not_of(" ") == std::string::npos) << "a blank text in " << menu->Dump();
                EXPECT_FALSE(value.starts_with("loc_")) << value;
                EXPECT_EQ(value.find_first_of("{}"), std::string::npos) << value;
                shown[menu->AsString()].insert(value);
            }
        }
        EXPECT_THAT(shown, testing::Contains(testing::Key("Settings")));
        EXPECT_THAT(shown, testing::Contains(testing::Key("Language")));
        EXPECT_THAT(shown, testing::Contains(testing::Key("OfflineRewards1")));
        EXPECT_THAT(shown, testing::Contains(testing::Key("Review")));
        const bool english = std::string_view(code) == "en";
        const auto inEnglish = [&](const std::string& menu, const char* text) {
            return shown[menu].contains(text) == english;
        };
        EXPECT_TRUE(inEnglish("Settings", "Settings"));
        EXPECT_TRUE(inEnglish("OfflineRewards1", "Welcome back!"));
        EXPECT_TRUE(inEnglish("Review", "Do you enjoy running the camp?"));
    }
}

}  // namespace
}  // namespace Testing

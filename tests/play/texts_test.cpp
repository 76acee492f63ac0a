#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/json.h"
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

}  // namespace
}  // namespace Testing

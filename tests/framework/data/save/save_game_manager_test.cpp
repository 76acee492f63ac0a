#include <cmath>
#include <limits>

#include "save_test.h"

namespace Testing {
namespace {

using Quorbit::BoxedValue;
using Quorbit::SaveGameManager;
using Quorbit::VersionNumber;
using Template::SaveGame;
using ::testing::ElementsAre;
using ::testing::SizeIs;

/// What the plain manager and the store both promise.
template <class Manager>
class SaveInterfaceTest : public SaveTest {};
using Managers = ::testing::Types<SaveGameManager, Template::TemplateSaveGameManager>;
TYPED_TEST_SUITE(SaveInterfaceTest, Managers);

TYPED_TEST(SaveInterfaceTest, EveryKindOfValueSurvivesARelaunch) {
    const std::string text = "\"Zo\u00eb\"\n\\ \U0001F396";
    const std::vector<double> doubles = {100, 0, -2.5, 0.1 + 0.2, 1e15, 1e19, 1e300, 5e-324};
    const SaveGameManager::Dictionary<double> prices = {{"rifle", 100}, {"$type", 0.5}};
    const SaveGameManager::Dictionary<std::string> words = {{"$real", "Infinity"}};
    const BoxedValue::Map mixed = {
        {"name", "tent"}, {"cost", 7.0}, {"queue", std::vector<BoxedValue::Map>{{{"paid", true}}}}};

    Engine::Handle<SaveGameManager> save = this->template Launch<TypeParam>();
    save->SetBoolean("flag", true);
    save->SetString("text", text);
    save->SetString("date", "2025-01-02T03:04:05Z");
    save->SetInt("int", std::numeric_limits<int>::min());
    save->SetLong("long", std::numeric_limits<std::int64_t>::max());
    save->SetFloat("float", 0.1f);
    save->SetFloat("whole float", 3);
    for (std::size_t i = 0; i < doubles.size(); ++i) save->SetDouble(std::to_string(i), doubles[i]);
    save->SetDictionary("prices", prices);
    save->SetDictionary("words", words);
    save->SetDictionary<int>("counts", {{"a", 1}});
    save->SetDictionary<bool>("empty", {});
    save->SetDictionary("mixed", mixed);
    save->SetList<int>("list", {3, 1, 3});
    save->SetHashSet<std::string>("set", {"b", "a"});
    save->SetEnumeration("day", Base::DayOfWeek::Friday);
    save->SetVersionNumber("version", VersionNumber("1.20.3"));
    save->Save();

    // The second round reads what was written from reloaded values.
    for (int round = 0; round < 2; ++round) {
        save = this->template Launch<TypeParam>();
        EXPECT_TRUE(save->GetBoolean("flag"));
        EXPECT_EQ(save->GetString("text"), text);
        EXPECT_EQ(save->GetString("date"), "2025-01-02T03:04:05Z");
        EXPECT_EQ(save->GetInt("int"), std::numeric_limits<int>::min());
        EXPECT_EQ(save->GetLong("long"), std::numeric_limits<std::int64_t>::max());
        EXPECT_EQ(save->GetFloat("float"), 0.1f);
        EXPECT_EQ(save->GetFloat("whole float"), 3);
        for (std::size_t i = 0; i < doubles.size(); ++i) EXPECT_EQ(save->GetDouble(std::to_string(i), -1), doubles[i]);
        EXPECT_EQ(save->GetDictionary<double>("prices"), prices);
        EXPECT_EQ(save->GetDictionary<std::string>("words"), words);
        EXPECT_EQ(save->GetDictionary<int>("counts").At("a"), 1);
        EXPECT_TRUE(save->GetDictionary<bool>("empty", {{"default", true}}).empty());
        EXPECT_EQ(save->GetDictionary<BoxedValue>("mixed"), mixed);
        EXPECT_THAT(save->GetList<int>("list"), ElementsAre(3, 1, 3));
        EXPECT_THAT(save->GetHashSet<std::string>("set"), ElementsAre("b", "a"));
        EXPECT_EQ(save->GetEnumeration("day", Base::DayOfWeek::Monday), Base::DayOfWeek::Friday);
        EXPECT_EQ(save->GetVersionNumber("version").ToString(), "1.20.3");
        save->Save();
    }
}

TYPED_TEST(SaveInterfaceTest, MissingKeysDifferFromZero) {
    const Engine::Handle<SaveGameManager> save = this->template Launch<TypeParam>();
    EXPECT_EQ(save->GetNullableInt("n"), std::nullopt);
    save->SetNullableInt("n", 0);
    EXPECT_EQ(save->GetNullableInt("n"), 0);
    EXPECT_EQ(save->GetOrSetInt("n", 4), 0);
    save->SetNullableInt("n", std::nullopt);
    EXPECT_EQ(save->GetOrSetInt("n", 4), 4);
    EXPECT_EQ(save->GetInt("n"), 4);
    save->GetOrSetList<int>("list", {1});
    EXPECT_THAT(save->GetOrSetList<int>("list", {2}), ElementsAre(1));

    EXPECT_EQ(save->GetIntLegacy("new", "old", 9), 9);
    save->SetInt("old", 1);
    EXPECT_EQ(save->GetIntLegacy("new", "old", 9), 1);
    save->SetInt("new", 0);
    EXPECT_EQ(save->GetIntLegacy("new", "old", 9), 0);

    save->SetString("version", "one");
    EXPECT_EQ(save->GetVersionNumber("version").ToString(), "0");
    EXPECT_EQ(save->GetVersionNumber("version", VersionNumber(2)).ToString(), "2");
}

TYPED_TEST(SaveInterfaceTest, DisabledSavingStopsSettersButNotDeletion) {
    const Engine::Handle<SaveGameManager> save = this->template Launch<TypeParam>();
    save->SetInt("kept", 1);
    save->DisableSaving();

    save->SetInt("kept", 2);
    save->SetNullableInt("kept", std::nullopt);
    EXPECT_EQ(save->GetInt("kept"), 1);
    EXPECT_EQ(save->GetOrSetInt("new", 3), 3);
    save->SetList<int>("new", {1});
    EXPECT_FALSE(save->HasKey("new"));
    save->DeleteKey("kept");
    EXPECT_FALSE(save->HasKey("kept"));
}

using SaveStoreTest = SaveTest;

TEST_F(SaveStoreTest, KeepsEverythingInOneTextWhoseFormIsFixed) {
    const auto store = Launch();
    EXPECT_EQ(GetStoredText(), "{}");

    store->SetDouble("money", 100);
    store->SetInt("level", 2);
    store->SetDictionary<bool>("areas", {{"gate", true}});
    EXPECT_EQ(GetStoredText(), "{}");
    store->Save();
    EXPECT_EQ(GetStoredText(), R"({"money":100.0,"level":2,"areas":{"$type":"Map<bool>","$values":{"gate":true}}})");
    EXPECT_FALSE(GetPreferences().HasKey("money"));
}

TEST_F(SaveStoreTest, InfinityAndNaNDoNotSpoilTheSave) {
    auto store = Launch();
    store->SetDouble("endless", std::numeric_limits<double>::infinity());
    store->SetDouble("nan", std::nan(""));
    store->Save();

    store = Launch();
    EXPECT_TRUE(std::isinf(store->GetDouble("endless")));
    EXPECT_TRUE(std::isnan(store->GetDouble("nan")));
}

TEST_F(SaveStoreTest, NumbersWidenOnlyAtAReload) {
    auto store = Launch();
    store->SetInt("int", 5);
    store->SetFloat("float", 0.5f);
    EXPECT_EQ(store->GetLong("int", 7), 7);
    EXPECT_EQ(store->GetDouble("float", 7), 7);
    store->Save();

    store = Launch();
    EXPECT_EQ(store->GetLong("int", 7), 5);
    EXPECT_EQ(store->GetDouble("float", 7), 0.5);
    EXPECT_EQ(store->GetDouble("int", 7), 7);
    EXPECT_EQ(store->GetInt("float", 7), 7);
    EXPECT_THAT(store->GetList<int>("int", {7}), ElementsAre(7));
}

TEST_F(SaveStoreTest, SeparatePreferencesServeBehindTheGameAndAreDeletedWithIt) {
    GetPreferences().SetInt("both", 1);
    GetPreferences().SetString("language", "de");
    const auto store = Launch();
    EXPECT_EQ(store->GetInt("both"), 1);
    EXPECT_TRUE(store->HasKey("language"));

    store->SetInt("both", 2);
    EXPECT_EQ(store->GetInt("both"), 2);
    store->DeleteKey("both");
    EXPECT_FALSE(store->HasKey("both"));

    store->SetInt("level", 2);
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("language") || store->HasKey("level") || store->HasKey(Store::ContentsKey));
}

TEST_F(SaveStoreTest, APauseAndEveryChangeDuringItReachTheDisk) {
    GetPreferences().SetInt("gone", 1);
    const auto store = Launch();
    const auto expectOnDisk = [](const std::string& text) {
        EXPECT_EQ(GetStoredText(), text);
        EXPECT_FALSE(GetPreferences().HasUnflushedChanges());
    };

    store->SetInt("gone", 2);
    GetRuntime().SetPaused(true);
    expectOnDisk(R"({"gone":2})");
    store->SetDouble("late", 1);
    expectOnDisk(R"({"gone":2,"late":1.0})");
    store->DeleteKey("gone");
    expectOnDisk(R"({"late":1.0})");

    GetRuntime().SetPaused(false);
    store->SetDouble("late", 2);
    expectOnDisk(R"({"late":1.0})");
}

TEST_F(SaveStoreTest, QuittingSaves) {
    Launch()->SetDouble("money", 12);
    GetRuntime().Quit();
    EXPECT_EQ(GetStoredText(), R"({"money":12.0})");
    EXPECT_FALSE(GetPreferences().HasUnflushedChanges());
}

TEST_F(SaveStoreTest, DamagedTextHaltsStartUpAndIsNeverOverwritten) {
    constexpr std::size_t Depth = 100'000;
    const std::vector<std::string> damagedTexts = {
        R"({"money":100.0,"lev)",
        R"({"money":100.0}})",
        R"([1,2,3])",
        R"(42)",
        R"({"a":)" + std::string(Depth, '[') + std::string(Depth, ']') + "}",
        R"({"a":{"$type":"FileManager","$values":{}}})",
        R"({"a":{"$type":"Map<double>","$values":[1]}})",
        R"({"a":{"$type":7}})",
    };
    for (const std::string& text : damagedTexts) {
        SCOPED_TRACE(text.substr(0, 50));
        GetPreferences().SetString(Store::ContentsKey, text);
        GetPreferences().Flush();

        const auto store = Launch();
        EXPECT_TRUE(host->halted);
        EXPECT_THAT(host->failures, SizeIs(1));
        EXPECT_FALSE(store->GetAdvancedAvailable());

        store->SetDouble("money", 1);
        store->SetInt("launches", 3);
        store->DebugFakeLoad();
        store->DebugRejectGame();
        GetRuntime().SetPaused(true);
        store->DeleteKey("money");
        store->Save();
        GetRuntime().SetPaused(false);

        Launch();
        EXPECT_TRUE(GetStoredText() == text);
        EXPECT_EQ(GetPreferences().GetInt("launches"), 3) << "The halted store still keeps separate preferences";
        GetPreferences().DeleteKey("launches");
    }
}

TEST_F(SaveStoreTest, ANullReadsAsTheDefaultAsAValueOfTheWrongKindDoes) {
    GetPreferences().SetString(Store::ContentsKey, R"({"v":null})");
    const auto store = Launch();
    EXPECT_FALSE(host->halted);
    EXPECT_TRUE(store->HasKey("v"));
    EXPECT_EQ(store->GetBoolean("v", true), true);
    EXPECT_EQ(store->GetString("v", "d"), "d");
    EXPECT_EQ(store->GetInt("v", 3), 3);
    EXPECT_EQ(store->GetFloat("v", 3), 3);
    EXPECT_EQ(store->GetDouble("v", 3), 3);
    EXPECT_EQ(store->GetLong("v", 3), 3);
    EXPECT_EQ(store->GetNullableDouble("v"), 0);
    EXPECT_EQ(store->GetOrSetDouble("v", 4), 4);
    EXPECT_EQ(store->GetEnumeration("v", Base::DayOfWeek::Friday), Base::DayOfWeek::Friday);
    EXPECT_THAT(store->GetDictionary<bool>("v", {{"a", true}}), ElementsAre(testing::Pair("a", true)));
    EXPECT_THAT(store->GetList<int>("v", {7}), ElementsAre(7));
    EXPECT_THAT(store->GetHashSet<std::string>("v", {"s"}), ElementsAre("s"));

    store->SetDouble("v", 5);
    store->Save();
    EXPECT_EQ(GetStoredText(), R"({"v":5.0})") << "A null is replaced as any value is";
}

/// A store whose platform writes down what it is told.
class CloudStore : public Template::TemplateSaveGameManager {
public:
    std::vector<std::string> calls;

private:
    struct Cloud : IPlatform {
        explicit Cloud(std::vector<std::string>& log) : calls(log) {}
        void Initialise() override { calls.emplace_back("initialise"); }
        void Shutdown() override { calls.emplace_back("shutdown"); }
        void Store(const std::string& contents) override { calls.push_back(contents); }
        void LoadComplete() override { calls.emplace_back("complete"); }
        void Delete() override { calls.emplace_back("delete"); }
        std::vector<std::string>& calls;
    };

    std::unique_ptr<IPlatform> CreatePlatform() override { return std::make_unique<Cloud>(calls); }
};

TEST_F(SaveStoreTest, AnAnnouncedGameReplacesTheCurrentOneAndRestarts) {
    const auto store = Launch<CloudStore>();
    store->InitialisePlatform();
    EXPECT_THAT([&] { store->InitialisePlatform(); }, ThrowsWith<Base::InvalidOperationError>("already initialised"));
    store->SetInt("level", 1);

    std::vector<int> levelsSeen;
    const auto noteLevel = [&] { levelsSeen.push_back(store->GetInt("level")); };
    const auto before = store->SaveGameWillBeReplaced.Connect(noteLevel);
    const auto after = store->SaveGameHasBeenReplaced.Connect(noteLevel);
    store->RegisterGameLoadedAction([&](std::shared_ptr<SaveGame> game) { store->ReplaceGame(game); });
    store->LoadedSaveGame(std::make_shared<SaveGame>(R"({"level":9})"));

    EXPECT_THAT(levelsSeen, ElementsAre(1, 9));
    EXPECT_EQ(GetStoredText(), R"({"level":9})");
    EXPECT_THAT(store->calls, ElementsAre("{}", "initialise", "complete", R"({"level":9})"));
    EXPECT_EQ(host->restartCount, 1);

    // The action was for one decision only, and a late one is told at once.
    store->calls.clear();
    store->DebugFakeLoad();
    std::string offered;
    store->RegisterGameLoadedAction([&](std::shared_ptr<SaveGame> game) { offered = game->GetName(); });
    EXPECT_EQ(offered, "Fake Load");
    store->DebugRejectGame();
    EXPECT_THAT(store->calls, ElementsAre(R"({"level":9})"));
}

TEST_F(SaveStoreTest, AnUnreadableGameNeverReplacesAGoodOne) {
    const auto store = Launch();
    store->SetInt("level", 4);
    store->LoadedSaveGame(std::make_shared<SaveGame>(R"({"level":)"));
    store->DebugReplaceGame();

    EXPECT_EQ(GetStoredText(), R"({"level":4})");
    EXPECT_FALSE(store->IsGameWaiting());
    EXPECT_EQ(host->restartCount, 0);
}

TEST_F(SaveStoreTest, TheEditorsSaveCanStandInForThePlayers) {
    const auto store = Launch<CloudStore>();
    store->SetInt("level", 1);
    store->DebugLoadEditorSave();
    store->DebugReplaceGame();

    EXPECT_EQ(store->GetInt("level"), 3);
    EXPECT_TRUE(store->GetDictionary<bool>("areas").At("gate"));
    EXPECT_EQ(host->restartCount, 1);
    // The platform never hears of a game made for debugging.
    EXPECT_THAT(store->calls, ElementsAre("{}", GetStoredText()));
}

TEST_F(SaveStoreTest, AGameIsNamedByItsLocalTime) {
    Engine::Service<Engine::ManualClock>().SetUtcOffset(-3600);
    EXPECT_EQ(SaveGame("{}", 86400.0).GetName(), "Thursday, 01 January 1970 23:00");
}

TEST_F(SaveStoreTest, DeletesByPattern) {
    const auto store = Launch();
    for (const char* key : {"Level_1", "Level_2", "Level_12"}) store->SetInt(key, 1);
    store->AdvancedDelete("Level_[1-9]");
    EXPECT_THAT(store->GetAdvancedKeys(), ElementsAre("Level_12"));
}

}  // namespace
}  // namespace Testing

/*
 * Loads experiment entries from JSON and checks the mode, name and hash each one ends up with,
 * including entries in an older form that need repair. The fixture registers the data type first,
 * then loads the entries as part of a whole initialiser asset, so the repair on loading takes
 * place as well. A second test asks when an entry's own choice of platforms is taken into account.
 */
#include "base/type_registry.h"
#include "engine/core/resources.h"
#include "support/game/template_test.h"
#include "template/initialisers/idle_template_initialiser_data.h"

namespace Template {
namespace {

class LocalExperimentTest : public Testing::TemplateTest {
protected:
    // The loader finds the class by the "type" text in the JSON, so the name must be registered
    // before loading.
    LocalExperimentTest() { Base::GetTypes().Add<IdleTemplateInitialiserData>("IdleTemplateInitialiserData"); }

    // Wraps the entries in an asset and loads it. The returned list belongs to that asset and is
    // valid while the data member holds it; the path is fixed, so call this once in a test.
    const std::vector<LocalExperiment>& LoadExperiments(const std::string& entries) {
        AddContent("Data/local_experiments", fmt::format(R"({{ "type": "IdleTemplateInitialiserData",
            "defaultMetaData": "Data/balance", "experimentList": [{}] }})",
                                                         entries));
        data = Engine::GetResources().Load<IdleTemplateInitialiserData>("Data/local_experiments");
        return data->experimentList;
    }

    Engine::Handle<IdleTemplateInitialiserData> data;
};

TEST_F(LocalExperimentTest, ReadsTheModeOfEachEntryAndRepairsOldOnes) {
    const auto& entries = LoadExperiments(R"(
        { "modeString": "Tutorial2", "customPercentage": 7 },
        { "repaired": false },
        { "repaired": true },
        { "modeString": "Retired", "repaired": true })");
    // Stops the test here if an entry is missing, before the indexing below reads past the end.
    ASSERT_EQ(entries.size(), 4);

    EXPECT_EQ(entries[0].GetMode(), Game::ExperimentMode::Tutorial2);
    EXPECT_EQ(entries[0].GetModeName(), "Tutorial2");
    EXPECT_EQ(entries[0].GetHash(), "0D2694") << "The first six digits of the name's MD5";
    EXPECT_EQ(entries[0].GetCustomPercentage(), 7);
    // Having no name and not being marked as repaired, it takes its name and hash from the stored
    // mode.
    EXPECT_EQ(entries[1].GetMode(), Game::ExperimentMode::Tutorial2) << "An old entry stored only its mode";
    EXPECT_EQ(entries[1].GetHash(), "0D2694");
    // One is marked as repaired but has no name, the other has a name that is no known mode. Both
    // end without mode, name or hash instead of falling back to Tutorial2.
    for (const LocalExperiment* unknown : {&entries[2], &entries[3]}) {
        EXPECT_EQ(unknown->GetMode(), std::nullopt);
        EXPECT_EQ(unknown->GetModeName(), "");
        EXPECT_EQ(unknown->GetHash(), "");
    }

    // A control group keeps the name it was given, though that is no mode and yields no hash.
    const LocalExperiment control("Control 1");
    EXPECT_TRUE(control.IsControl());
    EXPECT_EQ(control.GetMode(), std::nullopt);
    EXPECT_EQ(control.GetModeName(), "Control 1");
    EXPECT_EQ(control.GetHash(), "");
}

TEST_F(LocalExperimentTest, AnEntrysOwnPlatformsCountOnlyWhereTheGameRunsOnBoth) {
    using Mode = ExperimentOperationMode;
    const auto& entries = LoadExperiments(R"(
        { "modeString": "Tutorial2", "operationMode": "IosOnly" },
        { "modeString": "Tutorial2", "operationMode": "AndroidOnly" })");
    // For a game on both platforms the entry's own setting decides, and the test runs as Android,
    // so "IosOnly" is refused. For an Android-only game the same entry is accepted, because its
    // setting is not asked. The last check is refused by the game's mode, though the entry itself
    // allows Android.
    EXPECT_FALSE(entries[0].OperationModeApplicable(Mode::Both));
    EXPECT_TRUE(entries[0].OperationModeApplicable(Mode::AndroidOnly));
    EXPECT_TRUE(entries[1].OperationModeApplicable(Mode::Both));
    EXPECT_FALSE(entries[1].OperationModeApplicable(Mode::IosOnly));
}

}  // namespace
}  // namespace Template

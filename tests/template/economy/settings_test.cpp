/*
 * Checks two results that follow from content: whether the survey is supported, and what the debug
 * text shows for a player inside or outside a local experiment. Each test writes its content
 * before it boots, then asks the game manager for the result.
 */
#include <gmock/gmock.h>

#include "support/game/game_test.h"
#include "template/experiments/local_experiment.h"

namespace Testing {
namespace {

/// The camp, with the survey's address and key given or not.
struct SurveyCase {
    const char* fields;
    bool supported;
};

class SurveySettingTest : public GameTest, public testing::WithParamInterface<SurveyCase> {};

TEST_P(SurveySettingTest, TheSurveyNeedsBothItsAddressAndItsKey) {
    ChangeContent("configuration/runtimeconfiguration", GetParam().fields);
    Boot();
    EXPECT_EQ(GetGame().SupportsSurvey(), GetParam().supported) << GetParam().fields;
}

// The cases are neither field, the address alone, the key alone, and both; the last is the one
// that gives support.
INSTANTIATE_TEST_SUITE_P(Cases, SurveySettingTest,
                         testing::Values(SurveyCase{R"({})", false},
                                         SurveyCase{R"({ "surveyUrl": "https://example.org/survey" })", false},
                                         SurveyCase{R"({ "surveyKey": "key" })", false},
                                         SurveyCase{R"({ "surveyUrl": "https://example.org/survey",
                                                         "surveyKey": "key" })",
                                                    true}));

/// The camp with one local experiment, which a player may be put in.
class DebugInfoTest : public GameTest {
protected:
    DebugInfoTest() {
        // The experiment list below refers to this content as "@Data/balance_tutorial", so the two
        // names have to change together.
        AddContent("Data/balance_tutorial", R"({ "name": "Balance", "components": { "MetaDataStorageIdle": {
            "asset": { "type": "MetaDataStorageIdleAsset", "rows": {
              "MetaDataStorageIdleGlobals": [{ "minimumOfflineTime": 60, "maximumOfflineTime": 7200 }],
              "MetaDataStorageIdleGameGlobals": [{}],
              "MetaDataStorageIdleWorld": [{ "world": "Camp", "id": "camp" }] } } } } })");
    }

    // Doubled braces come out of the format as single ones, and the lone pair takes the fields.
    // The template already writes the comma after the list, so the fields start with a member and
    // not with a comma.
    void SetExperiments(const std::string& fields) {
        ChangeContent("Data/experiments", fmt::format(R"({{
            "experimentList": [{{ "modeString": "Tutorial2", "metaDataStorage": "@Data/balance_tutorial" }}],
            {} }})",
                                                      fields));
    }

    // The qualified name calls the base class's version even on a derived manager, which gives the
    // text without the mode and the hash.
    static std::string GetBaseText() { return GetGame().Template::BaseTemplateGameManager::GetDebugInfoText(); }
};

TEST_F(DebugInfoTest, APlayerInAnExperimentSeesItsModeAndHashAroundTheBaseText) {
    SetExperiments(R"("forceExperimentOnNewPlayers": true, "modeToForce": "Tutorial2")");
    Boot();
    // The hash is taken from the loaded experiment and not written out here, so it may change with
    // the content. It must not be empty, or the comparison below would pass with no hash shown.
    const std::string hash = GetInitialiser()->GetEmbeddedData()->experimentList[0].GetHash();
    ASSERT_FALSE(hash.empty());
    EXPECT_EQ(GetGame().GetDebugInfoText(), "Tutorial2/" + GetBaseText() + "." + hash);
}

TEST_F(DebugInfoTest, APlayerInNoExperimentSeesTheBaseText) {
    // The experiment is still listed, but nothing forces it and its percentage is zero, so the
    // player stays out of it.
    SetExperiments(R"("individualPercentage": 0)");
    Boot();
    EXPECT_EQ(GetGame().GetDebugInfoText(), GetBaseText());
}

}  // namespace
}  // namespace Testing

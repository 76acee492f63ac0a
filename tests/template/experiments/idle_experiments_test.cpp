/*
 * Runs the camp game with one local experiment beside the default one. The experiment settings are
 * changed before Boot, which decides whether a new player joins, and the starting balance then
 * tells which metadata sheet is in play. After that, the remote configuration can change an
 * experiment's share and switch, and a return to the game can send a new player segment.
 */
#include <gmock/gmock.h>

#include "support/game/game_test.h"
#include "template/experiments/idle_template_experiment_manager.h"
#include "template/experiments/local_experiment.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The camp with one local experiment, whose players start with more money.
class IdleExperimentsTest : public GameTest {
protected:
    // The 50 marks the experiment: without it, the camp starts with 0, as the test of an
    // experiment with no share shows.
    IdleExperimentsTest() {
        AddContent("Data/balance_tutorial", R"({ "name": "Balance", "components": { "MetaDataStorageIdle": {
            "asset": { "type": "MetaDataStorageIdleAsset", "rows": {
              "MetaDataStorageIdleGlobals": [{ "minimumOfflineTime": 60, "maximumOfflineTime": 7200 }],
              "MetaDataStorageIdleGameGlobals": [{}],
              "MetaDataStorageIdleWorld": [{ "world": "Camp", "id": "camp", "initialCurrency": 50 }] } } } } })");
    }

    // Takes further JSON members and puts them after the experiment list in the same object.
    // Doubled braces are literal ones for the formatter. Call it before Boot, as the choice for a
    // new player is made there.
    void SetExperiments(const std::string& fields) {
        ChangeContent("Data/experiments", fmt::format(R"({{
            "experimentList": [{{ "modeString": "Tutorial2", "metaDataStorage": "@Data/balance_tutorial" }}],
            {} }})",
                                                      fields));
    }

    // Refers to the entry inside the loaded data, so tests can compare addresses to see which
    // experiment is current. Fetch it again after a reload rather than keeping the reference.
    static const Template::LocalExperiment& GetEntry() {
        return GetInitialiser()->GetEmbeddedData()->experimentList[0];
    }
    static Template::IdleTemplateExperimentManager& GetExperiments() {
        return *GetInitialiser()->GetExperimentManager();
    }
};

TEST_F(IdleExperimentsTest, AForcedExperimentPlaysOnACopyOfItsOwnSheetAndStaysWithThePlayer) {
    SetExperiments(R"("forceExperimentOnNewPlayers": true, "modeToForce": "Tutorial2")");
    Boot();

    EXPECT_EQ(&GetInitialiser()->GetCurrentExperiment(), &GetEntry());
    EXPECT_EQ(GetGame().GetCurrency(), 50) << "The experiment's own balance";
    ASSERT_TRUE(GetInitialiser()->GetMetaDataStorage());
    // The current experiment is the entry itself, but its metadata is another object, so changes
    // made during play do not reach the loaded sheet.
    EXPECT_NE(GetInitialiser()->GetMetaDataStorage(), GetEntry().GetMetaDataStorage()) << "A copy is played";

    Reload(3600);
    EXPECT_EQ(&GetInitialiser()->GetCurrentExperiment(), &GetEntry());
}

TEST_F(IdleExperimentsTest, TheShareAndTheSwitchOfAnExperimentComeFromTheRemoteConfiguration) {
    SetExperiments(R"("individualPercentage": 0)");
    Boot();
    EXPECT_EQ(&GetInitialiser()->GetCurrentExperiment(), &GetInitialiser()->GetDefaultExperiment())
        << "No new player joins an experiment of no share";
    EXPECT_EQ(GetGame().GetCurrency(), 0);

    // The hash alone is the id of the share, and with "noex_" in front it is the id of the switch.
    // Five characters and six digits make eleven, within the twelve an id may have.
    const std::string hash = GetEntry().GetHash();
    EXPECT_EQ(GetExperiments().ExperimentPercentage(GetEntry()), 0);
    EXPECT_FALSE(GetExperiments().ExperimentDisabled(GetEntry()));
    analyticsSdk.DeliverRemoteConfiguration({{hash, "30"}, {"noex_" + hash, "true"}});
    EXPECT_EQ(GetExperiments().ExperimentPercentage(GetEntry()), 30);
    EXPECT_TRUE(GetExperiments().ExperimentDisabled(GetEntry()));
}

TEST_F(IdleExperimentsTest, TheSegmentIsSentAgainWhenItHasChangedOnComingBack) {
    // The only segment asks for the first day, so time alone can move the player out of it.
    ChangeContent("Data/segments", R"({ "components": { "MetaDataStorageTemplate": { "asset": {
        "rows": { "MetaDataStorageTemplateSegment": [{ "id": "newcomer", "day1": true }] } } } } })");
    Boot();
    EXPECT_THAT(analyticsSdk.TakeCalls(), Contains(HasSubstr("newcomer")));

    GoAway(3600);
    EXPECT_THAT(analyticsSdk.TakeCalls(), Not(Contains(HasSubstr("default")))) << "Still the first day";
    // Two days, 2 * 86400 = 172800 seconds, end the first day. No segment fits any more and
    // "default" is sent.
    GoAway(2 * 86400);
    EXPECT_THAT(analyticsSdk.TakeCalls(), Contains(HasSubstr("default")));
}

}  // namespace
}  // namespace Testing

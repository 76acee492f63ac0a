/*
 * Checks what the player sees over characters: progress rings, a character's own pay pop-up, and
 * the camp's pooled pay labels. The first fixture works on single objects in a bare world and
 * calls them directly. The second boots a camp and pays through the game, so a label appears only
 * as the result of a payment that names something to show it over. Many checks step the world
 * first, because labels play out, and objects follow or go away, as frames pass.
 */
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/text/rich_text.h"
#include "game/world/feedback/cash_ui_feedback.h"
#include "game/world/feedback/character_money_collect.h"
#include "game/world/feedback/progress_meter.h"
#include "game/world/vehicles/character_spawner.h"
#include "support/base/maths_matchers.h"
#include "support/game/game_test.h"
#include "world_fixture.h"

namespace Game {
namespace {

class FeedbackTest : public Testing::WorldTest {
protected:
    // Gives the component on the loaded prefab itself; a test shows a copy of it, made by
    // Instantiate or by ProgressMeters.
    Engine::Handle<ProgressMeter> GetRingPrefab() {
        return Engine::GetResources().Load<Engine::GameObject>("ring")->GetComponent<ProgressMeter>();
    }
};

TEST_F(FeedbackTest, ARingShowsWithItsFirstValueUnlessItsOwnerHidesIt) {
    const auto ring = Engine::Instantiate(GetRingPrefab());
    // A new ring is inactive until it has a value, so that no empty ring shows up. It also hangs
    // under a shared parent, not under whoever it belongs to.
    EXPECT_FALSE(ring->GetGameObject().IsActiveSelf());
    EXPECT_EQ(ring->GetGameObject().GetParent()->GetName(), "Progress Meters");

    ring->SetProgress(0.25f);
    EXPECT_TRUE(ring->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(Find("Background")->IsActiveSelf());
    EXPECT_FLOAT_EQ(ring->GetProgress(), 0.25f);

    // Hiding by hand outlasts later values: 0.75 is stored, but unlike the first value it doesn't
    // bring the ring back.
    ring->SetVisible(false);
    ring->SetProgress(0.75f);
    EXPECT_FALSE(ring->GetGameObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(ring->GetProgress(), 0.75f);
}

TEST_F(FeedbackTest, AnOwnersRingsAreHiddenAndUsedAgain) {
    const auto recruit = Spawn("recruit", {0, 0, 0});
    ProgressMeters rings;
    rings.Show(GetRingPrefab(), *recruit);
    const auto ring = Find<ProgressMeter>("Ring");
    EXPECT_TRUE(ring->GetGameObject().IsActiveSelf());
    StepSeconds(0.1);
    // The recruit stands at height 0, so the ring floats 2.5 above its feet once it has been
    // stepped.
    EXPECT_NEAR(ring->GetTransform().GetPosition().y, 2.5f, 1e-3f);

    // Counted while the one ring exists. The same count after hiding and showing again proves that
    // the ring was taken up again and no second one was made.
    const int objects = Engine::GetScenes().CountObjects();
    rings.HideAll();
    EXPECT_FALSE(ring->GetGameObject().IsActiveSelf());
    rings.Show(GetRingPrefab(), *recruit);
    EXPECT_TRUE(ring->GetGameObject().IsActiveSelf());
    EXPECT_EQ(ring->GetProgress(), 0);
    EXPECT_EQ(Engine::GetScenes().CountObjects(), objects);

    // Unlike HideAll, this ends the ring itself: a frame later the handle no longer points to
    // anything.
    rings.DestroyAll();
    Step();
    EXPECT_FALSE(ring);
}

TEST_F(FeedbackTest, PayShowsOnlyOverAVisibleCharacterAndItsPopUpGoesWithIt) {
    const auto camera = LoadObject(R"({ "name": "Camera", "tag": "MainCamera", "position": [0, 10, -10],
                                        "rotation": [45, 0, 0], "components": { "Camera": {} } })");
    const auto recruit = Spawn("recruit", {0, 0, 30});
    const auto pay = recruit->GetMoneyCollect();
    ASSERT_TRUE(pay);
    pay->Setup(*camera->GetComponent<Engine::Camera>());
    EXPECT_EQ(pay->GetGameObject().GetParent()->GetName(), "Money Collect");
    const auto amount = Find<Engine::RichText>("Amount");

    // Turned to look back along -z and upwards, while the recruit stands at z = 30 behind it. The
    // pay is then dropped, not kept for later: the text stays empty.
    camera->GetTransform().SetEulerAngles({-45, 180, 0});
    Step();
    pay->CollectMoney("$5");
    EXPECT_EQ(amount->GetText(), "");

    // From (0, 10, -10) the recruit is 40 ahead and 10 below, about 14 degrees down. A camera
    // tilted 30 degrees down has it some 16 degrees off the middle of its view.
    camera->GetTransform().SetEulerAngles({30, 0, 0});
    Step();
    pay->CollectMoney("$5");
    EXPECT_EQ(amount->GetText(), "$5");

    Engine::Destroy(&recruit->GetGameObject());
    Step(3);
    // The pop-up hangs under "Money Collect", so destroying the recruit's object doesn't take it
    // along as a child would be. It has to be removed on its own.
    EXPECT_FALSE(pay);
}

/// The camp's pay labels, over a marker that stands for whoever is paid.
class CoinsTest : public Testing::GameTest {
protected:
    // The content folder and the world are set before Boot, which builds the camp from them.
    CoinsTest() {
        AddContentFolder("world");
        SetWorld(R"([
            { "name": "Camera", "tag": "MainCamera", "position": [0, 10, -10], "rotation": [45, 0, 0],
              "components": { "Camera": {} } },
            { "name": "Camp", "components": { "BuildingsController": {} } },
            { "name": "Cash", "components": { "CashUIFeedback": { "coins": "@coins", "cam": "Camera" } } },
            { "name": "Paid", "position": [1, 0, 2] }
        ])");
        Boot();
    }

    // The reference is only what the label is shown over; the payment itself is one product of the
    // recruit area.
    static void Pay(Engine::Handle<Engine::Object> reference) {
        GetGame().ProcessProduct(AreaId::Area_Recruit_01, 1, reference);
    }
};

TEST_F(CoinsTest, EachPaymentShowsALabelThatGoesBackToThePoolOnceItHasPlayed) {
    Pay(Find("Paid"));
    const auto shown = Find("Cash")->GetComponentInChildren<CoinsPopUp>();
    ASSERT_TRUE(shown);
    // The marker is at (1, 0, 2), so the label starts 5 above it.
    EXPECT_THAT(shown->GetTransform().GetPosition(), Testing::IsNear(Base::Vec3(1, 5, 2)));
    const std::string prefix = GetGame().GetWorldCurrencyPrefix(GetGame().GetWorld());
    EXPECT_EQ(shown->GetComponentInChildren<Engine::RichText>()->GetText(), prefix + "0");

    StepSeconds(1);
    // The handle still works after the label has played: it was switched off, not destroyed. The
    // search below passes over inactive objects, so it finds none.
    EXPECT_FALSE(shown->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(Find("Cash")->GetComponentInChildren<CoinsPopUp>());

    // The count includes the label that was used above. 30 payments in 6 seconds, and a second for
    // the last label to finish, must leave it unchanged, or the pool would grow with play.
    const int objects = Engine::GetScenes().CountObjects();
    for (int payment = 0; payment < 30; ++payment) {
        Pay(Find("Paid"));
        StepSeconds(0.2);
    }
    StepSeconds(1);
    EXPECT_EQ(Engine::GetScenes().CountObjects(), objects);
}

TEST_F(CoinsTest, ACharacterWithoutAPopUpOfItsOwnIsPaidWithoutFault) {
    const auto prefab = Engine::GetResources().Load<Engine::GameObject>("worker")->GetComponent<Character>();
    const auto worker = CharacterSpawner::Spawn(prefab, *GetGame().GetBuildingsController(), {});
    // Makes sure that the prefab really lacks a pop-up; otherwise the rest would test the ordinary
    // case.
    ASSERT_FALSE(worker->GetMoneyCollect());
    const double before = GetGame().GetCurrency();
    Pay(worker);
    Step();
    EXPECT_EQ(GetGame().GetCurrency(), before + GetGame().GetProductValue("Area_Recruit_01"));
    // Still the label over the worker.
    EXPECT_TRUE(Find("Cash")->GetComponentInChildren<CoinsPopUp>());
}

TEST_F(CoinsTest, APaymentWithoutSomethingToShowItOverShowsNothing) {
    Pay(nullptr);
    Step();
    EXPECT_FALSE(Find("Cash")->GetComponentInChildren<CoinsPopUp>());
}

TEST_F(CoinsTest, TheAmountIsAPlainNumberAfterTheWorldsPrefix) {
    const std::string prefix = GetGame().GetWorldCurrencyPrefix(GetGame().GetWorld());
    for (const auto& [value, shown] : {std::pair{12.5, "12.5"}, std::pair{1234567.25, "1234567.25"}}) {
        // Raises the event directly, so that the test picks the amount instead of the area's
        // product value. Large amounts are neither shortened nor given separators.
        GetGame().ProductHasProcessed.Raise(1, value, Find("Paid"));
        const auto popUp = Find("Cash")->GetComponentInChildren<CoinsPopUp>();
        ASSERT_TRUE(popUp);
        EXPECT_EQ(popUp->GetComponentInChildren<Engine::RichText>()->GetText(), prefix + shown);
        // Lets this label go back to the pool, or the next search could find it instead of the new
        // one.
        StepSeconds(1);
    }
}

}  // namespace
}  // namespace Game

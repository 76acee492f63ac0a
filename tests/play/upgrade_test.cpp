/*
 * Plays a camp in a temporary folder and compares what runs in a building on both sides of a
 * purchase. The first loop unlocks buildings through their popups until a pass finds nothing more
 * to unlock. The second lets time pass, then buys at most one level per building in each round,
 * until no built building has a next price. LookAt takes a snapshot right before and right after
 * each purchase, and the two must agree exactly for whatever was active.
 */
#include <map>
#include <set>
#include <tuple>

#include <gmock/gmock.h>

#include "base/serialisation.h"
#include "drive/driver.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/world/activities/activity.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "support/app/camp_run.h"
#include "support/base/paths.h"

namespace Testing {
namespace {

/// What can be seen of everything that runs below a building: each animator's state and parameters, each activity's
/// progress, and whether each is switched on.
using Look = std::map<std::string, std::tuple<bool, std::string, std::vector<double>>>;

// Entries are keyed by object path, so an activity gets the suffix " activity", which keeps it
// from overwriting an animator on the same object.
Look LookAt(const Game::Building& building) {
    Look look;
    for (const auto& animator : building.GetComponentsInChildren<Engine::Animator>()) {
        const Engine::Animator::StateInfo state = animator->GetCurrentState();
        std::vector<double> values{state.normalizedTime};
        for (const auto& parameter : animator->GetParameters()) {
            using Type = Engine::AnimatorParameter::Type;
            // Each kind of parameter becomes a double, a set bool or trigger counting as 1, so one
            // vector can hold them all behind the normalised time and be compared with ==.
            switch (parameter.type) {
                case Type::Bool: values.push_back(animator->GetBool(parameter.name)); break;
                case Type::Integer: values.push_back(animator->GetInteger(parameter.name)); break;
                case Type::Float: values.push_back(animator->GetFloat(parameter.name)); break;
                case Type::Trigger: values.push_back(animator->IsTriggerSet(parameter.name)); break;
            }
        }
        look[animator->GetGameObject().GetPath()] = {animator->GetGameObject().IsActiveInHierarchy(),
                                                     std::string(state.name), values};
    }
    for (const auto& activity : building.GetComponentsInChildren<Game::Activity>()) {
        look[activity->GetGameObject().GetPath() + " activity"] = {
            activity->GetGameObject().IsActiveInHierarchy(), activity->IsTimerStarted() ? "timing" : "",
            std::vector<double>{activity->IsBusy() ? 1.0 : 0.0, activity->GetCurrentTime()}};
    }
    return look;
}

bool AnyMachineIsOn(const Game::Building& building) {
    const auto animators = building.GetComponentsInChildren<Engine::Animator>();
    return std::ranges::any_of(animators, [](const auto& animator) { return animator->GetBool("on"); });
}

/// In a camp where every building is bought and busy, each level of each building is bought while its stations
/// run: whatever runs goes on as it was, every animator keeps its state and its parameters (a washer stays "on"
/// through the wash), and every activity its timer.
TEST(Upgrades, WhatRunsInABuildingGoesOnThroughEachLevelBought) {
    TemporaryFolder data;
    CampRun run(data.GetPath());
    run.Must("ready");
    run.Must("set DebugMoney 1e15");
    const auto camp = Engine::GetScenes().FindObject("Camp");
    ASSERT_TRUE(camp);
    const auto& buildings = camp->GetComponent<Game::BuildingsController>()->GetBuildings();
    // Passes repeat until one unlocks nothing, because a building skipped as not yet initialised
    // may be ready in a later pass.
    for (bool unlocked = true; unlocked;) {
        unlocked = false;
        for (const auto& building : buildings) {
            if (!building || !building->IsInitialised() || building->IsBuilt() || !building->GetNextPrice()) continue;
            run.Must("visit " + Base::NameOf(building->GetAreaId()));
            run.Must("press Buy");
            if (CampRun::IsPopupOpen()) run.Must("press Close");
            unlocked = true;
        }
    }

    std::set<std::string> running;
    for (bool bought = true; bought;) {
        bought = false;
        // Play goes on between rounds so that stations have time to be at work when the next level
        // is bought.
        run.GetDriver().StepSeconds(45);
        for (const auto& building : buildings) {
            if (!building || !building->IsBuilt() || !building->GetNextPrice()) continue;
            const std::string area = Base::NameOf(building->GetAreaId());
            SCOPED_TRACE(area);
            if (AnyMachineIsOn(*building)) running.insert(area);
            const Look before = LookAt(*building);
            const int level = building->GetLevelOfUpgrade();
            // Called on the building itself, with no driver step between the snapshots: moving
            // time on here would change normalised times and timers, and the exact comparison
            // would fail.
            building->BuyPressed();
            ASSERT_EQ(building->GetLevelOfUpgrade(), level + 1);
            const Look after = LookAt(*building);
            for (const auto& [path, seen] : before) {
                // What was inactive may change, since a level can switch it on. What was active
                // must keep its flag as well, so switching it off fails. Paths that appear only
                // afterwards are not compared.
                if (!std::get<0>(seen)) continue;
                const auto found = after.find(path);
                ASSERT_NE(found, after.end()) << path;
                EXPECT_EQ(found->second, seen) << path;
            }
            bought = true;
        }
    }
    // Keeps the test from passing on an idle camp, where unchanged snapshots would prove little:
    // the laundry must have had a machine on just before at least one purchase.
    EXPECT_THAT(running, testing::IsSupersetOf({"Area_Worker_02"})) << "the laundry's washers were seen at work";
    EXPECT_EQ(CampRun::CountUnbought(), 0);
    EXPECT_EQ(run.GetErrorCount(), 0);
}

}  // namespace
}  // namespace Testing

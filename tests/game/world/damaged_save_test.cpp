/*
 * Plays the camp briefly, takes the JSON that it saved, overwrites its keys with values of the
 * wrong kind or size, and checks that the game still boots and keeps its money finite. The keys
 * come both from the real save and from the game's own key builder, so places that a short run may
 * not have reached are damaged too. In each round the damaged text goes into the preferences
 * between two runs; the game then boots from it, plays on and reloads twice.
 */
#include <cmath>

#include "base/json.h"
#include "engine/core/machine/preferences.h"
#include "framework/data/save/template_save_game_manager.h"
#include "game/world/buildings/buildings_controller.h"
#include "small_camp.h"
#include "template/economy/idle_save_keys.h"

namespace Game {
namespace {

using Template::TemplateSaveGameManager;

class DamagedSaveTest : public Testing::SmallCampTest {
protected:
    static std::string GetStored() {
        return Engine::Service<Engine::Preferences>().GetString(TemplateSaveGameManager::ContentsKey);
    }
};

TEST_F(DamagedSaveTest, ValuesOfTheWrongKindOrRangeNeverStopTheGame) {
    Boot();
    GetGame().ProcessProduct(AreaId::Area_Recruit_01, 1, {});
    StepSeconds(5);
    GetSave().Save();
    // Saved by hand just before, so that the text holds the payment above. Each round starts from
    // this, not from what the last round left behind.
    const Base::Json played = Base::Json::Parse(GetStored());

    // Every key that the save holds, and those that a camp further on would hold.
    std::vector<std::string> keys;
    for (const auto& [key, value] : played.AsObject()) keys.push_back(key);
    const Template::IdleSaveKeys saveKeys = GetGame().GetSaveKeys(0);
    for (const char* id : {"SoftCurrency", "HardCurrency", "Tokens", "World"}) {
        keys.push_back(saveKeys.GetWorldKey(id));
        keys.push_back(saveKeys.GetKey(id));
    }
    for (const int zone : {0, 1, 2}) keys.push_back(saveKeys.GetZoneUnlockedKey(zone));
    for (const char* area : {"Area_Recruit_01", "Area_Recruit_02", "Area_Worker_01"}) {
        keys.push_back(saveKeys.GetAreaUnlockedKey(area));
        keys.push_back(saveKeys.GetAreaUnlockedTimeKey(area));
        keys.push_back(saveKeys.GetUpgradeLevelKey(area, "queue"));
    }

    // The order counts: the check in round 7 relies on 1e9 standing at index 7. 1e308 is still
    // finite, but twice that overflows a double to infinity, which the check on the money would
    // catch.
    const std::vector<Base::Json> damage = {Base::Json(-1),
                                            Base::Json(1'000'000'000),
                                            Base::Json(-1e9),
                                            Base::Json(1e308),
                                            Base::Json(-1e308),
                                            Base::Json(2.5),
                                            Base::Json("ten"),
                                            Base::Json(1e9),
                                            Base::Json(true),
                                            Base::Json::Parse("[1]"),
                                            Base::Json::Parse(R"({"level": 1})"),
                                            Base::Json()};
    // First every key with the same damage, then each key with a different one in each round.
    for (std::size_t round = 0; round < 2 * damage.size(); ++round) {
        Base::Json stored = played;
        // A name can be in the list twice, once from the save and once from the key builder; its
        // later place then decides the damage.
        for (std::size_t key = 0; key < keys.size(); ++key) {
            // 12 kinds make 24 rounds. Round 3 puts 1e308 under every key; round 14 gives key 0
            // kind 2, key 1 kind 3 and key 10 kind 0 again.
            const std::size_t kind = round < damage.size() ? round : (round + key) % damage.size();
            stored.AsObject().GetOrAdd(keys[key]) = damage[kind];
        }
        SCOPED_TRACE(stored.Dump());
        // Written between runs, as a file left by another version would be.
        QuitToNewRun();
        // Goes between the end of the old run and Boot, so that the new run is the one that meets
        // it.
        Engine::Service<Engine::Preferences>().SetString(TemplateSaveGameManager::ContentsKey, stored.Dump());
        Boot();
        // Keeps the test from passing just because the damage was never read. Round 7 holds 1e9
        // under every key, so the currency must be exactly that before any payment is made.
        if (round == 7) {
            EXPECT_EQ(GetGame().GetCurrency(), 1e9) << "the damage never reached the game";
        }

        // Plays a while, away and back, and starts again from what that stored.
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(fmt::format("round {}, start {}: {}", round, start, GetStored()));
            ASSERT_TRUE(GetInitialiser()) << "round " << round;
            GetGame().ProcessProduct(AreaId::Area_Recruit_01, 1, {});
            GoAway(3600);
            StepSeconds(10);
            for (const double money : {GetGame().GetCurrency(), GetGame().GetHardCurrency(), GetGame().GetTokens()}) {
                EXPECT_TRUE(std::isfinite(money)) << "round " << round << ": " << money;
            }
            Reload();
        }
    }
}

}  // namespace
}  // namespace Game

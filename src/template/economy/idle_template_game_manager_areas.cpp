/*
 * Worlds, zones and areas open up through saved flags, and the flags of zones and areas are kept
 * separately for the current world, whose number is saved too. A bought unlock runs in a fixed
 * order: check that it is still locked and can be paid for, save the flag, charge soft currency,
 * log the spending, ask for an interstitial, then raise the event. Listeners therefore find the
 * new state already in place. SetupAreas must have filled the two area maps before areas are
 * queried. Areas tied to special offers take their state from purchases instead of the saved flag.
 */
#include "base/number_format.h"
#include "base/payment.h"
#include "engine/core/machine/clock.h"
#include "framework/data/save/save_game_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/economy/idle_world.h"

namespace Template {
namespace {

constexpr std::string_view WorldKey = "IdleGameManager_World";

// Called before an unlock changes anything, so a balance that is too small leaves both the save
// and the currency as they were.
void RequireCurrency(std::string_view kind, const std::string& name, double balance, double cost) {
    if (Base::CanPay(balance, cost)) return;
    throw Base::InvalidOperationError("Insufficient currency to unlock {}: {}: have: {}: require: {}", kind, name,
                                      Base::FormatNumber(balance), Base::FormatNumber(cost));
}

}  // namespace

auto IdleTemplateGameManager::GetWorldList() const -> const Rows<MetaDataStorageIdleWorld>& {
    return balanceRows.GetWorlds();
}

// A number outside the list falls back to the first world: with three worlds, both 5 and -1 give
// row 0. The empty list is refused first because then there would be no row 0 to fall back to.
const MetaDataStorageIdleWorld& IdleTemplateGameManager::GetWorld(int world) const {
    if (GetWorldCount() == 0) throw Base::InvalidOperationError("The balance sheet has no world");
    return *GetWorldList()[world >= 0 && world < GetWorldCount() ? static_cast<std::size_t>(world) : 0];
}

int IdleTemplateGameManager::GetWorld() const {
    return GetSaveGameManager()->GetInt(WorldKey);
}

void IdleTemplateGameManager::SetWorld(int world) {
    GetSaveGameManager()->SetInt(WorldKey, world);
}

// The previous world is read before the save is overwritten, and the event comes after it, so a
// listener that calls GetWorld gets the new one. Selecting the current world again still raises
// the event.
void IdleTemplateGameManager::SelectWorld(int world) {
    const int previous = GetWorld();
    SetWorld(world);
    WorldHasChanged.Raise(previous, world);
    GetAnalyticsManager()->LogIdleSelectWorld(world);
}

auto IdleTemplateGameManager::GetZoneList() const -> const Rows<MetaDataStorageIdleZone>& {
    return balanceRows.GetZones();
}

// Unlike GetWorld, a number out of range throws here and does not fall back to the first row.
const MetaDataStorageIdleZone& IdleTemplateGameManager::GetZone(int zone) const {
    if (zone < 0 || zone >= GetZoneCount()) throw Base::ArgumentOutOfRangeError("There is no zone {}", zone);
    return *GetZoneList()[static_cast<std::size_t>(zone)];
}

// Zone zero needs no saved flag. The others are looked up for the current world, so the same zone
// can be open in one world and locked in another.
bool IdleTemplateGameManager::GetZoneUnlocked(int zone) const {
    return zone == 0 || GetSaveGameManager()->GetBoolean(GetZoneUnlockedKey(zone, GetWorld()));
}

// Zones open one after another: zone 3 needs zone 2 to be unlocked. With ignoreCost the balance is
// left out, but the order still holds.
bool IdleTemplateGameManager::CanUnlockZone(int zone, bool ignoreCost) const {
    if (zone == 0) throw Base::InvalidOperationError("Zone zero is implicitly unlocked");
    return GetZoneUnlocked(zone - 1) && (ignoreCost || GetCurrency() >= GetZoneUnlockCost(zone));
}

// Checks the zone itself and the balance; the order of zones is the concern of CanUnlockZone,
// which a caller should ask first.
void IdleTemplateGameManager::UnlockZone(int zone) {
    if (GetZoneUnlocked(zone)) throw Base::InvalidOperationError("Zone {} is already unlocked", zone);
    const double cost = GetZoneUnlockCost(zone);
    RequireCurrency("zone", std::to_string(zone), GetCurrency(), cost);

    GetSaveGameManager()->SetBoolean(GetZoneUnlockedKey(zone, GetWorld()), true);
    ChangeSoftCurrency(-cost, "Unlock", "", CurrencyAwardEffect::None);
    LogCurrencySink("ZoneUnlocked", std::to_string(zone), cost);
    ShowInterstitial(AdvertServedReason::Upgrade, {}, {});
    ZoneHasUnlocked.Raise(zone);
}

void IdleTemplateGameManager::SelectZone(int zone) {
    if (!GetZoneUnlocked(zone)) throw Base::InvalidOperationError("Zone {} is not unlocked", zone);
    // The exchange stores the new zone and hands back the old one before Raise runs. Going from
    // zone 1 to 2 raises (1, 2) with selectedZone already 2.
    ZoneHasChanged.Raise(std::exchange(selectedZone, zone), zone);
}

// Both maps are keyed by the area's name. The order in which they are walked matters:
// CanUnlockArea takes it as the order of unlocking, and GetNeighbourBuilding as the order of
// stepping.
void IdleTemplateGameManager::SetupAreas() {
    for (const auto& row : GetBalanceSheet()->GetDataStorage<MetaDataStorageIdleAreasModifier>()) {
        areaModifyMap.Add(Base::NameOf(row->areaId), row);
    }
    for (const auto& row : GetBalanceSheet()->GetDataStorage<AreaRow>()) {
        areaControllerMap.Add(Base::NameOf(row->areaId), row);
    }
}

// Built on the first call and shared from then on, so the returned reference stays valid.
const std::vector<AreaId>& IdleTemplateGameManager::GetAreaList() {
    static const std::vector<AreaId> areas = Base::ValuesOf<AreaId>();
    return areas;
}

auto IdleTemplateGameManager::GetArea(AreaId area) const -> Engine::Handle<AreaRow> {
    return GetArea(Base::NameOf(area));
}

// Gives null for a name without a row, which callers such as GetAreaUnlockCost have to allow for.
auto IdleTemplateGameManager::GetArea(const std::string& areaId) const -> Engine::Handle<AreaRow> {
    const auto* row = areaControllerMap.Find(areaId);
    return row ? *row : nullptr;
}

// Null while no buildings controller is set, so code that asks before the scene is ready must
// handle a missing building.
Engine::Handle<Game::Building> IdleTemplateGameManager::FindBuilding(const std::string& areaId) const {
    return buildingsController ? IdleWorld::Get().GetBuildingById(*buildingsController, areaId) : nullptr;
}

bool IdleTemplateGameManager::GetAreaUnlocked(AreaId area) const {
    return GetAreaUnlocked(Base::NameOf(area));
}

// The first source that applies decides. For a special offer area the purchase alone counts and
// the saved flag is not read. Any other area is open through its saved flag, its row's default, or
// its building's override, and it must have a row in areaControllerMap.
bool IdleTemplateGameManager::GetAreaUnlocked(const std::string& areaId) const {
    if (IsSpecialOfferArea(areaId)) return HasPuchasedSpecialOfferArea(areaId);
    if (GetSaveGameManager()->GetBoolean(GetAreaUnlockedKey(areaId, GetWorld()))) return true;
    if (areaControllerMap.At(areaId)->defaultUnlock) return true;
    const auto building = FindBuilding(areaId);
    return building && IdleWorld::Get().GetOverrideUnlockedAtStart(*building);
}

// A building in the scene takes precedence over the balance row. With neither, the cost is 0.
double IdleTemplateGameManager::GetAreaUnlockCost(const std::string& areaId) const {
    if (const auto building = FindBuilding(areaId)) return IdleWorld::Get().GetOverrideUnlockCost(*building);
    const auto row = GetArea(areaId);
    return row ? row->cost : 0;
}

// Reaches the area only if those before it are unlocked. With A open and B and C locked, B gives
// CanUnlock, while C gives PreviousLocked because the walk stops at B. An unknown name also ends
// as PreviousLocked. The price plays no part.
auto IdleTemplateGameManager::CanUnlockArea(const std::string& areaId, bool) const -> AreaUnlockState {
    for (const auto& [name, row] : areaControllerMap) {
        if (name == areaId) return AreaUnlockState::CanUnlock;
        if (!GetAreaUnlocked(name)) break;
    }
    return AreaUnlockState::PreviousLocked;
}

// Throws when the area is already open or the balance is too small, but returns false for a
// special offer area, which soft currency cannot buy.
bool IdleTemplateGameManager::UnlockArea(const std::string& areaId) {
    RequireLocked(areaId);
    if (IsSpecialOfferArea(areaId)) return false;
    const double cost = GetAreaUnlockCost(areaId);
    RequireCurrency("area", areaId, GetCurrency(), cost);
    BuyArea(areaId, cost, "Unlock");
    return true;
}

bool IdleTemplateGameManager::UnlockAreaWithHardAndSoftCurrency(const std::string& areaId, double hcCost) {
    RequireLocked(areaId);
    if (IsSpecialOfferArea(areaId)) return false;
    const double cost = GetAreaUnlockCost(areaId);
    // Hard currency is charged only when soft currency falls short: at a cost of 500, a balance of
    // 500 leaves it alone and 499 takes hcCost.
    if (cost > GetCurrency()) ChangeHardCurrency(-hcCost, "Unlock Area With HC", areaId, CurrencyAwardEffect::None);
    BuyArea(areaId, cost, "Unlocking Area With HC and soft currency");
    return true;
}

// Goes on only once the area counts as unlocked, so the purchase has to be recorded before this is
// called. It then saves the flag and announces the area.
void IdleTemplateGameManager::UnlockIAPArea(const std::string& areaId) {
    if (!GetAreaUnlocked(areaId)) return;
    GetSaveGameManager()->SetBoolean(GetAreaUnlockedKey(areaId, GetWorld()), true);
    AnnounceAreaUnlocked(areaId);
}

// Saves and announces like a bought unlock, but charges nothing and logs no spending.
void IdleTemplateGameManager::DebugUnlockArea(const std::string& areaId) {
    if (GetAreaUnlocked(areaId)) return;
    StoreAreaUnlocked(areaId);
    AnnounceAreaUnlocked(areaId);
}

void IdleTemplateGameManager::RequireLocked(const std::string& areaId) const {
    if (GetAreaUnlocked(areaId)) throw Base::InvalidOperationError("Area {} is already unlocked", areaId);
}

// The time is saved as text in local time, next to the flag and for the same world.
void IdleTemplateGameManager::StoreAreaUnlocked(const std::string& areaId) {
    GetSaveGameManager()->SetBoolean(GetAreaUnlockedKey(areaId, GetWorld()), true);
    GetSaveGameManager()->SetString(GetAreaUnlockedTimeKey(areaId, GetWorld()),
                                    Engine::Service<Engine::Clock>().GetLocalNow().Format());
}

// Does not check the balance or whether the area is locked; its callers do that beforehand.
void IdleTemplateGameManager::BuyArea(const std::string& areaId, double cost, const std::string& type) {
    StoreAreaUnlocked(areaId);
    ChangeSoftCurrency(-cost, type, areaId, CurrencyAwardEffect::None);
    LogCurrencySink("AreaUnlocked", areaId, cost);
    ShowInterstitial(AdvertServedReason::Upgrade, {}, {});
    AnnounceAreaUnlocked(areaId);
}

void IdleTemplateGameManager::AnnounceAreaUnlocked(const std::string& areaId) {
    LogUnlockArea(areaId);
    AreaHasUnlocked.Raise(areaId);
}

void IdleTemplateGameManager::LogUnlockArea(const std::string& areaId) {
    GetAnalyticsManager()->LogMonetisationEvent("unlock_" + areaId);
}

Engine::Handle<Game::Building> IdleTemplateGameManager::GetNextBuilding(Engine::Handle<Game::Building> building) const {
    return GetNeighbourBuilding(*building, 1);
}

Engine::Handle<Game::Building> IdleTemplateGameManager::GetPreviousBuilding(
    Engine::Handle<Game::Building> building) const {
    return GetNeighbourBuilding(*building, -1);
}

// Steps through the areas that are unlocked and have a building, wrapping at both ends. If just
// one qualifies, it is its own neighbour. A building whose area is not among them throws.
Engine::Handle<Game::Building> IdleTemplateGameManager::GetNeighbourBuilding(const Game::Building& building,
                                                                             int step) const {
    std::vector<std::string> areas = areaModifyMap.GetKeys();
    std::erase_if(areas, [this](const std::string& area) { return !GetAreaUnlocked(area) || !FindBuilding(area); });

    const std::string name = Base::NameOf(IdleWorld::Get().GetAreaId(building));
    const auto found = std::ranges::find(areas, name);
    if (found == areas.end()) throw Base::Error("The building of {} is not among the unlocked buildings", name);
    const auto count = std::ssize(areas);
    // Adding count keeps the left side of % from going negative. With four areas, a step of -1
    // from index 0 gives (0 - 1 + 4) % 4 = 3, and a step of 1 from index 3 gives (3 + 1 + 4) % 4 =
    // 0.
    return FindBuilding(areas[static_cast<std::size_t>((found - areas.begin() + step + count) % count)]);
}

}  // namespace Template

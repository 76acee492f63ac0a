/*
 * Saves the current world and the unlock flags of zones and areas, and charges for opening them.
 * The flags are stored under keys built from the current world, so switching world changes what
 * reads as unlocked. A paid unlock checks the lock and the balance first, then saves the flag,
 * pays, asks for an interstitial and raises its event last, so listeners find the new state in
 * place. SetupAreas must fill the two row maps before areas are queried, and their row order
 * decides which area or building comes next. Balances, save data and analytics are reached through
 * Owner().
 */
#include "template/economy/idle_areas.h"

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

// Throws when the balance does not cover the cost. Callers run it before they write or pay
// anything, so a refused unlock leaves the save and the balance as they were.
void RequireCurrency(std::string_view kind, const std::string& name, double balance, double cost) {
    if (Base::CanPay(balance, cost)) return;
    throw Base::InvalidOperationError("Insufficient currency to unlock {}: {}: have: {}: require: {}", kind, name,
                                      Base::FormatNumber(balance), Base::FormatNumber(cost));
}

}  // namespace

IdleTemplateGameManager& IdleAreas::Owner() {
    // An unchecked downcast. It holds because the manager derives from this class and the
    // protected constructor keeps anyone from creating a plain IdleAreas.
    return static_cast<IdleTemplateGameManager&>(*this);
}

const IdleTemplateGameManager& IdleAreas::Owner() const {
    return static_cast<const IdleTemplateGameManager&>(*this);
}

auto IdleAreas::GetWorldList() const -> const Rows<MetaDataStorageIdleWorld>& {
    return Owner().GetBalanceRows().GetWorlds();
}

const MetaDataStorageIdleWorld& IdleAreas::GetWorld(int world) const {
    if (GetWorldCount() == 0) throw Base::InvalidOperationError("The balance sheet has no world");
    // An index outside the list falls back to row 0: with three worlds, both 5 and -1 give the
    // first row. Only an empty sheet is an error.
    return *GetWorldList()[world >= 0 && world < GetWorldCount() ? static_cast<std::size_t>(world) : 0];
}

int IdleAreas::GetWorld() const {
    return Owner().GetSaveGameManager()->GetInt(WorldKey);
}

void IdleAreas::SetWorld(int world) {
    Owner().GetSaveGameManager()->SetInt(WorldKey, world);
}

void IdleAreas::SelectWorld(int world) {
    const int previous = GetWorld();
    // Saved before the event is raised, so a listener that calls GetWorld() already gets the new
    // world; the old one reaches it only as the first argument.
    SetWorld(world);
    WorldHasChanged.Raise(previous, world);
    Owner().GetAnalyticsManager()->LogIdleSelectWorld(world);
}

auto IdleAreas::GetZoneList() const -> const Rows<MetaDataStorageIdleZone>& {
    return Owner().GetBalanceRows().GetZones();
}

const MetaDataStorageIdleZone& IdleAreas::GetZone(int zone) const {
    if (zone < 0 || zone >= GetZoneCount()) throw Base::ArgumentOutOfRangeError("There is no zone {}", zone);
    return *GetZoneList()[static_cast<std::size_t>(zone)];
}

bool IdleAreas::GetZoneUnlocked(int zone) const {
    // Zone 0 needs no saved flag and counts as open in each world.
    return zone == 0 || Owner().GetSaveGameManager()->GetBoolean(Owner().GetZoneUnlockedKey(zone, GetWorld()));
}

bool IdleAreas::CanUnlockZone(int zone, bool ignoreCost) const {
    if (zone == 0) throw Base::InvalidOperationError("Zone zero is implicitly unlocked");
    // Zones open in order: zone 3 needs zone 2 unlocked, whatever the player can pay. `ignoreCost`
    // drops the price test but not this one.
    return GetZoneUnlocked(zone - 1) && (ignoreCost || Base::CanPay(Owner().GetCurrency(), GetZoneUnlockCost(zone)));
}

void IdleAreas::UnlockZone(int zone) {
    auto& manager = Owner();
    if (GetZoneUnlocked(zone)) throw Base::InvalidOperationError("Zone {} is already unlocked", zone);
    // Also rejects a zone that is not in the sheet, since GetZone throws for it, before anything
    // is saved. The order of zones is not tested here; CanUnlockZone does that.
    const double cost = GetZoneUnlockCost(zone);
    RequireCurrency("zone", std::to_string(zone), manager.GetCurrency(), cost);

    manager.GetSaveGameManager()->SetBoolean(manager.GetZoneUnlockedKey(zone, GetWorld()), true);
    manager.ChangeSoftCurrency(-cost, "Unlock", "", CurrencyAwardEffect::None);
    manager.LogCurrencySink("ZoneUnlocked", std::to_string(zone), cost);
    manager.ShowInterstitial(AdvertServedReason::Upgrade, {}, {});
    ZoneHasUnlocked.Raise(zone);
}

void IdleAreas::SelectZone(int zone) {
    if (!GetZoneUnlocked(zone)) throw Base::InvalidOperationError("Zone {} is not unlocked", zone);
    // The exchange stores the new zone and yields the old one, so listeners get both and GetZone()
    // already agrees with the second argument.
    ZoneHasChanged.Raise(std::exchange(selectedZone, zone), zone);
}

// Both maps are keyed by the enum's name, because the save keys and the lookups here use area
// names. Their order matters: CanUnlockArea walks the area rows, and GetNeighbourBuilding walks
// the modifiers.
void IdleAreas::SetupAreas() {
    const auto sheet = Owner().GetBalanceSheet();
    for (const auto& row : sheet->GetDataStorage<MetaDataStorageIdleAreasModifier>()) {
        areaModifyMap.Add(Base::NameOf(row->areaId), row);
    }
    for (const auto& row : sheet->GetDataStorage<AreaRow>()) {
        areaControllerMap.Add(Base::NameOf(row->areaId), row);
    }
}

const std::vector<AreaId>& IdleAreas::GetAreaList() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<AreaId> areas = Base::ValuesOf<AreaId>();
    return areas;
}

auto IdleAreas::GetArea(AreaId area) const -> Engine::Handle<AreaRow> {
    return GetArea(Base::NameOf(area));
}

auto IdleAreas::GetArea(const std::string& areaId) const -> Engine::Handle<AreaRow> {
    const auto* row = areaControllerMap.Find(areaId);
    return row ? *row : nullptr;
}

Engine::Handle<Game::Building> IdleAreas::FindBuilding(const std::string& areaId) const {
    const auto buildingsController = Owner().GetBuildingsController();
    return buildingsController ? IdleWorld::Get().GetBuildingById(*buildingsController, areaId) : nullptr;
}

bool IdleAreas::GetAreaUnlocked(AreaId area) const {
    return GetAreaUnlocked(Base::NameOf(area));
}

bool IdleAreas::GetAreaUnlocked(const std::string& areaId) const {
    const auto& manager = Owner();
    // For a special offer area the purchase alone decides; neither the saved flag nor the row is
    // consulted.
    if (manager.IsSpecialOfferArea(areaId)) return manager.HasPuchasedSpecialOfferArea(areaId);
    if (manager.GetSaveGameManager()->GetBoolean(manager.GetAreaUnlockedKey(areaId, GetWorld()))) return true;
    // At() throws for a name without a row, so an unknown area is an error here unless its flag
    // was saved as unlocked.
    if (areaControllerMap.At(areaId)->defaultUnlock) return true;
    const auto building = FindBuilding(areaId);
    return building && IdleWorld::Get().GetOverrideUnlockedAtStart(*building);
}

double IdleAreas::GetAreaUnlockCost(const std::string& areaId) const {
    // The building's own price takes precedence over the sheet. The row is used only while no
    // building is found, and an area with neither costs 0.
    if (const auto building = FindBuilding(areaId)) return IdleWorld::Get().GetOverrideUnlockCost(*building);
    const auto row = GetArea(areaId);
    return row ? row->cost : 0;
}

auto IdleAreas::CanUnlockArea(const std::string& areaId, bool) const -> AreaUnlockState {
    // Walks the rows until it meets the area or a locked one before it. With A open, B locked and
    // C locked, B gives CanUnlock, but C gives PreviousLocked because the walk stops at B. An
    // unknown name also ends as PreviousLocked. The price plays no part in this version of the
    // virtual method.
    for (const auto& [name, row] : areaControllerMap) {
        if (name == areaId) return AreaUnlockState::CanUnlock;
        if (!GetAreaUnlocked(name)) break;
    }
    return AreaUnlockState::PreviousLocked;
}

bool IdleAreas::UnlockArea(const std::string& areaId) {
    // Comes before the special offer test, so an offer area that was already bought throws, while
    // one not yet bought returns false.
    RequireLocked(areaId);
    if (Owner().IsSpecialOfferArea(areaId)) return false;
    const double cost = GetAreaUnlockCost(areaId);
    RequireCurrency("area", areaId, Owner().GetCurrency(), cost);
    BuyArea(areaId, cost, "Unlock");
    return true;
}

bool IdleAreas::UnlockAreaWithHardAndSoftCurrency(const std::string& areaId, double hcCost) {
    auto& manager = Owner();
    RequireLocked(areaId);
    if (manager.IsSpecialOfferArea(areaId)) return false;
    const double cost = GetAreaUnlockCost(areaId);
    if (!Base::CanPay(manager.GetCurrency(), cost)) {
        // The hard currency pays what the soft currency lacks, so it must be there.
        RequireCurrency("area", areaId, manager.GetHardCurrency(), hcCost);
        manager.ChangeHardCurrency(-hcCost, "Unlock Area With HC", areaId, CurrencyAwardEffect::None);
    }
    BuyArea(areaId, cost, "Unlocking Area With HC and soft currency");
    return true;
}

void IdleAreas::UnlockIAPArea(const std::string& areaId) {
    // The purchase must already be registered, so that the area reads as unlocked; otherwise
    // nothing is saved or announced.
    if (!GetAreaUnlocked(areaId)) return;
    Owner().GetSaveGameManager()->SetBoolean(Owner().GetAreaUnlockedKey(areaId, GetWorld()), true);
    AnnounceAreaUnlocked(areaId);
}

void IdleAreas::DebugUnlockArea(const std::string& areaId) {
    // Opens the area without payment, and does nothing for an open one where UnlockArea would
    // throw.
    if (GetAreaUnlocked(areaId)) return;
    StoreAreaUnlocked(areaId);
    AnnounceAreaUnlocked(areaId);
}

void IdleAreas::RequireLocked(const std::string& areaId) const {
    if (GetAreaUnlocked(areaId)) throw Base::InvalidOperationError("Area {} is already unlocked", areaId);
}

void IdleAreas::StoreAreaUnlocked(const std::string& areaId) {
    auto& manager = Owner();
    manager.GetSaveGameManager()->SetBoolean(manager.GetAreaUnlockedKey(areaId, GetWorld()), true);
    manager.GetSaveGameManager()->SetString(manager.GetAreaUnlockedTimeKey(areaId, GetWorld()),
                                            Engine::Service<Engine::Clock>().GetLocalNow().Format());
}

void IdleAreas::BuyArea(const std::string& areaId, double cost, const std::string& type) {
    auto& manager = Owner();
    StoreAreaUnlocked(areaId);
    manager.ChangeSoftCurrency(-cost, type, areaId, CurrencyAwardEffect::None);
    manager.LogCurrencySink("AreaUnlocked", areaId, cost);
    manager.ShowInterstitial(AdvertServedReason::Upgrade, {}, {});
    AnnounceAreaUnlocked(areaId);
}

void IdleAreas::AnnounceAreaUnlocked(const std::string& areaId) {
    // LogUnlockArea is virtual, so a derived manager can report the unlock differently while the
    // event is still raised.
    LogUnlockArea(areaId);
    AreaHasUnlocked.Raise(areaId);
}

void IdleAreas::LogUnlockArea(const std::string& areaId) {
    Owner().GetAnalyticsManager()->LogMonetisationEvent("unlock_" + areaId);
}

Engine::Handle<Game::Building> IdleAreas::GetNextBuilding(Engine::Handle<Game::Building> building) const {
    return GetNeighbourBuilding(*building, 1);
}

Engine::Handle<Game::Building> IdleAreas::GetPreviousBuilding(Engine::Handle<Game::Building> building) const {
    return GetNeighbourBuilding(*building, -1);
}

Engine::Handle<Game::Building> IdleAreas::GetNeighbourBuilding(const Game::Building& building, int step) const {
    std::vector<std::string> areas = areaModifyMap.GetKeys();
    // Locked areas and areas without a building are skipped, so stepping moves over the gaps
    // between open buildings.
    std::erase_if(areas, [this](const std::string& area) { return !GetAreaUnlocked(area) || !FindBuilding(area); });

    const std::string name = Base::NameOf(IdleWorld::Get().GetAreaId(building));
    const auto found = std::ranges::find(areas, name);
    if (found == areas.end()) throw Base::Error("The building of {} is not among the unlocked buildings", name);
    const auto count = std::ssize(areas);
    // Adding the count keeps the index from going negative: with three buildings, stepping back
    // from index 0 gives (0 - 1 + 3) % 3 = 2, and forward from 2 gives 0. A single building is its
    // own neighbour.
    return FindBuilding(areas[static_cast<std::size_t>((found - areas.begin() + step + count) % count)]);
}

}  // namespace Template

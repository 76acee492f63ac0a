/*
 * Special offers run one at a time on a saved schedule: wait for the delay, start, run for the
 * duration, complete, move to the next. CheckSpecialOffer drives this and is meant to be called
 * repeatedly. The list of available offers is built on demand and leaves out one-off offers
 * already completed, so it has to be regenerated after the completed set changes. A purchase ends
 * its offer early through the same completion path and may open an area.
 */
#include <algorithm>

#include "base/numbers.h"
#include "framework/data/save/save_game_manager.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "template/economy/idle_template_game_manager.h"

namespace Template {
namespace {

using Offer = MetaDataStorageIdleSpecialOffer;

constexpr std::string_view StartedKey = "IdleGameManager_SpecialOfferStarted";
constexpr std::string_view StartTimeKey = "IdleGameManager_SpecialOfferStartTime";
constexpr std::string_view EndTimeKey = "IdleGameManager_SpecialOfferEndTime";
constexpr std::string_view CurrentKey = "IdleGameManager_CurrentSpecialOffer";

std::string GetAreaName(const std::optional<AreaId>& area) {
    return area ? Base::NameOf(*area) : std::string();
}

}  // namespace

// Saved state

bool IdleTemplateGameManager::GetStartedSpecialOffer() const {
    return GetSaveGameManager()->GetBoolean(StartedKey);
}

void IdleTemplateGameManager::SetStartedSpecialOffer(bool value) {
    GetSaveGameManager()->SetBoolean(StartedKey, value);
}

// With nothing saved the start is taken as now, so the time since the start comes out as 0.
double IdleTemplateGameManager::GetSpecialOfferStartTime() const {
    return GetSaveGameManager()->GetDouble(StartTimeKey, GetRealEpochSeconds());
}

void IdleTemplateGameManager::SetSpecialOfferStartTime(double value) {
    GetSaveGameManager()->SetDouble(StartTimeKey, value);
}

double IdleTemplateGameManager::GetSpecialOfferEndTime() const {
    return GetSaveGameManager()->GetDouble(EndTimeKey, GetRealEpochSeconds());
}

void IdleTemplateGameManager::SetSpecialOfferEndTime(double value) {
    GetSaveGameManager()->SetDouble(EndTimeKey, value);
}

// Whole seconds, rounded down. A start that lies in the future, as after the clock was set back,
// counts as 0 and not as a negative time.
int IdleTemplateGameManager::GetTimeSinceSpecialOfferStart() const {
    return std::max(0, Base::TruncateToInt(GetRealEpochSeconds() - GetSpecialOfferStartTime()));
}

int IdleTemplateGameManager::GetTimeSinceSpecialOfferEnd() const {
    return std::max(0, Base::TruncateToInt(GetRealEpochSeconds() - GetSpecialOfferEndTime()));
}

const IdleTemplateGameManager::IdSet& IdleTemplateGameManager::GetCompletedSpecialOfferSet() const {
    return offers.GetCompleted();
}

void IdleTemplateGameManager::SetCompletedSpecialOfferSet(IdSet value) {
    offers.SetCompleted(std::move(value));
}

const IdleTemplateGameManager::IdSet& IdleTemplateGameManager::GetPurchasedSpecialOfferSet() const {
    return offers.GetPurchased();
}

void IdleTemplateGameManager::SetPurchasedSpecialOfferSet(IdSet value) {
    offers.SetPurchased(std::move(value));
}

// Works on a copy because the getter gives a const set, and passes the result through the setter,
// which takes the whole set. The offer list does not change until it is regenerated.
void IdleTemplateGameManager::AddCompletedSpecialOffer(const std::string& id) {
    IdSet completed = GetCompletedSpecialOfferSet();
    completed.Add(id);
    SetCompletedSpecialOfferSet(std::move(completed));
}

// The offers

const IdleTemplateGameManager::Rows<MetaDataStorageIdleSpecialOffer>& IdleTemplateGameManager::GetSpecialOfferList()
    const {
    // Filled on the first call and kept. One-off offers drop out once completed, while repeating
    // ones stay. The returned reference is good only until RegenerateSpecialOfferList.
    if (!specialOfferList) {
        specialOfferList.emplace();
        for (const auto& offer : GetBalanceSheet()->GetDataStorage<Offer>()) {
            if (!offer->oneOff || !GetCompletedSpecialOfferSet().Contains(offer->id))
                specialOfferList->push_back(offer);
        }
    }
    return *specialOfferList;
}

void IdleTemplateGameManager::RegenerateSpecialOfferList() {
    specialOfferList.reset();
}

const IdleTemplateGameManager::Rows<MetaDataStorageIdleSpecialOffer>& IdleTemplateGameManager::GetSpecialOfferAreaList()
    const {
    // Comes from the balance rows, not from the list that completed offers drop out of, so an area
    // still counts as an offer area after its offer has ended.
    return balanceRows.GetAreaOffers();
}

std::string IdleTemplateGameManager::GetCurrentSpecialOfferId() const {
    const auto& offers = GetSpecialOfferList();
    // Before any offer has been saved as current, the first available one stands in.
    return GetSaveGameManager()->GetString(CurrentKey, offers.empty() ? std::string() : offers.front()->id);
}

void IdleTemplateGameManager::SetCurrentSpecialOfferId(const std::string& value) {
    GetSaveGameManager()->SetString(CurrentKey, value);
}

// The handle is cached after the first lookup. A saved id that is no longer in the list, such as
// that of a completed one-off offer, is replaced by the first available offer, which is saved in
// turn. With no offers the result is empty.
Engine::Handle<MetaDataStorageIdleSpecialOffer> IdleTemplateGameManager::GetCurrentSpecialOffer() {
    if (currentSpecialOffer) return currentSpecialOffer;
    const auto& offers = GetSpecialOfferList();
    if (offers.empty()) return {};
    const std::string id = GetCurrentSpecialOfferId();
    const auto found = std::ranges::find(offers, id, [](const auto& offer) { return offer->id; });
    if (found != offers.end()) {
        currentSpecialOffer = *found;
    } else {
        SetCurrentSpecialOffer(offers.front());
    }
    return currentSpecialOffer;
}

// Sets the cached handle and the saved id together, so that they name the same offer. The offer
// must not be null.
void IdleTemplateGameManager::SetCurrentSpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) {
    currentSpecialOffer = offer;
    SetCurrentSpecialOfferId(offer->id);
}

// The schedule

void IdleTemplateGameManager::CheckSpecialOffer() {
    // Without an initialised store an offer could not be bought, so the schedule waits.
    if (!HasSpecialOffer() || !GetIapManager()->IsInitialised()) return;
    const auto offer = GetCurrentSpecialOffer();
    if (GetStartedSpecialOffer()) {
        // The comparison is strict: an offer of 3600 seconds is still running at 3600 and
        // completes at 3601.
        if (offer->duration < GetTimeSinceSpecialOfferStart()) {
            // An offer found running in the save is announced once, on the first check that sees
            // it, so that listeners can show it again. The exchange returns the old flag and sets
            // it in one step.
            CompleteSpecialOffer();
        } else if (!std::exchange(restartedSpecialOffer, true)) {
            SpecialOfferHasStarted.Raise(offer);
        }
    } else if (offer->delay < GetTimeSinceSpecialOfferEnd()) {
        StartSpecialOffer();
        // StartSpecialOffer has already raised the event; without this, the next check would raise
        // it again.
        restartedSpecialOffer = true;
    }
}

void IdleTemplateGameManager::StartSpecialOffer() {
    SetSpecialOfferStartTime(GetRealEpochSeconds());
    SpecialOfferHasStarted.Raise(GetCurrentSpecialOffer());
    SetStartedSpecialOffer(true);
}

// Order matters here: the end is saved and announced while the old offer is still current, and
// only then does the schedule move on.
void IdleTemplateGameManager::CompleteSpecialOffer() {
    const std::string id = GetCurrentSpecialOfferId();
    AddCompletedSpecialOffer(id);
    SetSpecialOfferEndTime(GetRealEpochSeconds());
    SpecialOfferHasEnded.Raise(GetCurrentSpecialOffer());

    const auto matches = [&id](const auto& offer) { return offer->id == id; };
    const auto& before = GetSpecialOfferList();
    // Taken as a number because regenerating the list invalidates the reference to the old one.
    const auto position = std::ranges::find_if(before, matches) - before.begin();
    RegenerateSpecialOfferList();
    const auto& after = GetSpecialOfferList();
    if (after.empty()) return;

    // A one-off offer has left the list, so its old position already holds the next one; a
    // repeating offer is still there and has to be stepped over. Completing B of A, B, C at
    // position 1 gives 1 % 2 in A, C if it is one-off, and 2 % 3 in A, B, C if it repeats: C both
    // times. Past the end, the remainder wraps to the first.
    const auto kept = std::ranges::any_of(after, matches) ? 1 : 0;
    SetCurrentSpecialOffer(after[static_cast<std::size_t>(position + kept) % after.size()]);
    SetStartedSpecialOffer(false);
}

// The current offer goes through full completion, so that the schedule moves on. Any other is only
// marked as completed, and the running offer and its times stay untouched.
void IdleTemplateGameManager::ExpireSpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) {
    if (offer == GetCurrentSpecialOffer()) {
        CompleteSpecialOffer();
        return;
    }
    AddCompletedSpecialOffer(offer->id);
    RegenerateSpecialOfferList();
}

// An id that is not in the available list is ignored, so expiring a completed one-off offer again
// does nothing.
void IdleTemplateGameManager::ExpireSpecialOffer(const std::string& id) {
    if (!HasSpecialOffer()) return;
    const auto& offers = GetSpecialOfferList();
    const auto found = std::ranges::find(offers, id, [](const auto& offer) { return offer->id; });
    if (found != offers.end()) ExpireSpecialOffer(Engine::Handle<Offer>(*found));
}

void IdleTemplateGameManager::ExpireSpecialOffer(AreaId unlockArea) {
    if (!HasSpecialOffer()) return;
    // Expiring changes the list, so walk a copy.
    const Rows<Offer> offers = GetSpecialOfferList();
    for (const auto& offer : offers)
        if (offer->GetUnlockArea() == unlockArea) ExpireSpecialOffer(offer);
}

// Purchases

void IdleTemplateGameManager::SpecialOfferPurchased(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) {
    // The purchase is recorded before the currency is paid and the event raised, so listeners
    // already see the offer as bought.
    IdSet purchased = GetPurchasedSpecialOfferSet();
    purchased.Add(offer->id);
    SetPurchasedSpecialOfferSet(std::move(purchased));
    ChangeSoftCurrency(offer->currency, "SpecialOffer", offer->id, CurrencyAwardEffect::None);
    ChangeHardCurrency(offer->hardCurrency, "SpecialOffer", offer->id, CurrencyAwardEffect::None);
    SpecialOfferHasBeenPurchased.Raise(offer);
}

void IdleTemplateGameManager::OnSpecialOfferPurchased(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) {
    if (!HasSpecialOffer()) return;
    // Expiring comes first and ends the schedule's hold on the offer. The area follows only if the
    // purchase is already recorded, since UnlockIAPArea returns early for an area that does not
    // count as unlocked.
    ExpireSpecialOffer(offer);
    if (offer->GetUnlockArea()) UnlockIAPArea(Base::NameOf(*offer->GetUnlockArea()));
}

// Searches the available offers by store product. The handle is empty for an unknown product or a
// one-off offer already completed, so callers must check it.
Engine::Handle<MetaDataStorageIdleSpecialOffer> IdleTemplateGameManager::FindSpecialOffer(const std::string& iap) {
    const auto& offers = GetSpecialOfferList();
    const auto found = std::ranges::find(offers, iap, [](const auto& offer) { return offer->iap; });
    return found == offers.end() ? Engine::Handle<Offer>() : *found;
}

// Either record is enough: the store's own, or the set saved by SpecialOfferPurchased.
bool IdleTemplateGameManager::HasPuchasedSpecialOffer(const MetaDataStorageIdleSpecialOffer& specialOffer) const {
    return GetIapManager()->HasPurchasedNonConsumable(specialOffer.iap) ||
           GetPurchasedSpecialOfferSet().Contains(specialOffer.id);
}

bool IdleTemplateGameManager::IsSpecialOfferArea(const std::string& areaId) const {
    return std::ranges::any_of(GetSpecialOfferAreaList(),
                               [&](const auto& offer) { return GetAreaName(offer->GetUnlockArea()) == areaId; });
}

// An area can be opened by a non-consumable product or by a special offer, so both are searched.
// Rows without an area give an empty name and match no named area.
bool IdleTemplateGameManager::HasPuchasedSpecialOfferArea(const std::string& areaId) const {
    for (const auto& row : GetNonConsumableList()) {
        if (GetAreaName(row->GetUnlockArea()) == areaId && GetIapManager()->HasPurchasedNonConsumable(row->iap))
            return true;
    }
    return std::ranges::any_of(GetSpecialOfferAreaList(), [&](const auto& offer) {
        return GetAreaName(offer->GetUnlockArea()) == areaId && HasPuchasedSpecialOffer(*offer);
    });
}

}  // namespace Template

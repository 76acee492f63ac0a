/*
 * Runs one timed offer at a time, waiting out its delay, announcing it, ending it after its
 * duration and passing to the next in the balance sheet's order. The schedule's state, meaning the
 * started flag, the start and end times and the current id, lives in the save, so an offer carries
 * on across runs. A frame check drives the cycle, while purchases and expiry by id or area feed
 * into the same completion step. Ending an offer changes the completed set, and that change makes
 * the cached offer list rebuild itself at the next read.
 */
#include "template/economy/idle_special_offers.h"

#include <algorithm>

#include "base/numbers.h"
#include "framework/data/save/save_game_manager.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "template/economy/idle_template_game_manager.h"

namespace Template {
namespace {

using Offer = MetaDataStorageIdleSpecialOffer;

// These strings name values in players' saves, so changing one makes the stored state read as
// unset.
constexpr std::string_view StartedKey = "IdleGameManager_SpecialOfferStarted";
constexpr std::string_view StartTimeKey = "IdleGameManager_SpecialOfferStartTime";
constexpr std::string_view EndTimeKey = "IdleGameManager_SpecialOfferEndTime";
constexpr std::string_view CurrentKey = "IdleGameManager_CurrentSpecialOffer";

// An absent area gives an empty name, so such a row matches no non-empty areaId in the comparisons
// below.
std::string GetAreaName(const std::optional<AreaId>& area) {
    return area ? Base::NameOf(*area) : std::string();
}

}  // namespace

// The downcast is unchecked. It holds only because the object is the base part of an
// IdleTemplateGameManager, and it must not be used before that manager has been constructed.
IdleTemplateGameManager& IdleSpecialOffers::Owner() {
    return static_cast<IdleTemplateGameManager&>(*this);
}

const IdleTemplateGameManager& IdleSpecialOffers::Owner() const {
    return static_cast<const IdleTemplateGameManager&>(*this);
}

// The lambda looks the save manager up at each call instead of now, because this runs in a member
// initialiser, before the derived manager exists. It holds a reference to this object, so it must
// not outlive it.
Offers::Store IdleSpecialOffers::SaveStoreOf(const IdleSpecialOffers& specialOffers) {
    return [&specialOffers]() -> Quorbit::SaveGameManager& { return *specialOffers.Owner().GetSaveGameManager(); };
}

// Deferred for the same reason as the save store: the balance sheet is reached through the
// manager, which is not yet built here.
BalanceRows::Sheet IdleSpecialOffers::SheetOf(const IdleSpecialOffers& specialOffers) {
    return [&specialOffers] { return specialOffers.Owner().GetBalanceSheet(); };
}

// Saved state

bool IdleSpecialOffers::GetStartedSpecialOffer() const {
    return Owner().GetSaveGameManager()->GetBoolean(StartedKey);
}

void IdleSpecialOffers::SetStartedSpecialOffer(bool value) {
    Owner().GetSaveGameManager()->SetBoolean(StartedKey, value);
}

// Without a stored start the current time stands in, so the time since the start reads as 0.
double IdleSpecialOffers::GetSpecialOfferStartTime() const {
    return Owner().GetSaveGameManager()->GetDouble(StartTimeKey, Owner().GetRealEpochSeconds());
}

void IdleSpecialOffers::SetSpecialOfferStartTime(double value) {
    Owner().GetSaveGameManager()->SetDouble(StartTimeKey, value);
}

double IdleSpecialOffers::GetSpecialOfferEndTime() const {
    return Owner().GetSaveGameManager()->GetDouble(EndTimeKey, Owner().GetRealEpochSeconds());
}

void IdleSpecialOffers::SetSpecialOfferEndTime(double value) {
    Owner().GetSaveGameManager()->SetDouble(EndTimeKey, value);
}

int IdleSpecialOffers::GetTimeSinceSpecialOfferStart() const {
    return std::max(0, Base::TruncateToInt(Owner().GetRealEpochSeconds() - GetSpecialOfferStartTime()));
}

int IdleSpecialOffers::GetTimeSinceSpecialOfferEnd() const {
    return std::max(0, Base::TruncateToInt(Owner().GetRealEpochSeconds() - GetSpecialOfferEndTime()));
}

auto IdleSpecialOffers::GetCompletedSpecialOfferSet() const -> const IdSet& {
    return offers.GetCompleted();
}

void IdleSpecialOffers::SetCompletedSpecialOfferSet(IdSet value) {
    offers.SetCompleted(std::move(value));
}

auto IdleSpecialOffers::GetPurchasedSpecialOfferSet() const -> const IdSet& {
    return offers.GetPurchased();
}

void IdleSpecialOffers::SetPurchasedSpecialOfferSet(IdSet value) {
    offers.SetPurchased(std::move(value));
}

// The getter hands out a const set, so the id is added to a copy and the whole set goes back
// through the setter.
void IdleSpecialOffers::AddCompletedSpecialOffer(const std::string& id) {
    IdSet completed = GetCompletedSpecialOfferSet();
    completed.Add(id);
    SetCompletedSpecialOfferSet(std::move(completed));
}

// The offers

auto IdleSpecialOffers::GetSpecialOfferList() const -> const Rows<MetaDataStorageIdleSpecialOffer>& {
    // Comparing version numbers spares a rebuild at each call, which matters because the frame
    // check reads this list.
    const std::uint64_t version = offers.GetCompletedVersion();
    if (!specialOfferList || specialOfferList->completedVersion != version) {
        OfferList list{.completedVersion = version};
        for (const auto& offer : Owner().GetBalanceSheet()->GetDataStorage<Offer>()) {
            // A completed id hides an offer only if it is a one-off. A repeating offer stays
            // listed and can come round again.
            if (!offer->oneOff || !GetCompletedSpecialOfferSet().Contains(offer->id)) list.offers.push_back(offer);
        }
        specialOfferList = std::move(list);
    }
    // The reference points into the cache. Completing an offer can lead to a rebuild that replaces
    // the contents, so take positions or copies before ending anything.
    return specialOfferList->offers;
}

void IdleSpecialOffers::RegenerateSpecialOfferList() {
    specialOfferList.reset();
}

auto IdleSpecialOffers::GetSpecialOfferAreaList() const -> const Rows<MetaDataStorageIdleSpecialOffer>& {
    return offerRows.GetAreaOffers();
}

// With nothing saved the first listed offer's id is used, and with no offers either the result is
// empty.
std::string IdleSpecialOffers::GetCurrentSpecialOfferId() const {
    const auto& offers = GetSpecialOfferList();
    return Owner().GetSaveGameManager()->GetString(CurrentKey, offers.empty() ? std::string() : offers.front()->id);
}

void IdleSpecialOffers::SetCurrentSpecialOfferId(const std::string& value) {
    Owner().GetSaveGameManager()->SetString(CurrentKey, value);
}

Engine::Handle<MetaDataStorageIdleSpecialOffer> IdleSpecialOffers::GetCurrentSpecialOffer() {
    if (currentSpecialOffer) return currentSpecialOffer;
    const auto& offers = GetSpecialOfferList();
    if (offers.empty()) return {};
    const std::string id = GetCurrentSpecialOfferId();
    const auto found = std::ranges::find(offers, id, [](const auto& offer) { return offer->id; });
    if (found != offers.end()) {
        currentSpecialOffer = *found;
    } else {
        // The fallback is written to the save too, so the lost id is not searched for again.
        SetCurrentSpecialOffer(offers.front());
    }
    return currentSpecialOffer;
}

// Keeps the cached handle and the saved id in step. The offer must not be null, since its id is
// read.
void IdleSpecialOffers::SetCurrentSpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) {
    currentSpecialOffer = offer;
    SetCurrentSpecialOfferId(offer->id);
}

// The schedule

void IdleSpecialOffers::CheckSpecialOffer() {
    // Holds the schedule still until the store is ready, so no offer starts or ends before then.
    if (!HasSpecialOffer() || !Owner().GetIapManager()->IsInitialised()) return;
    const auto offer = GetCurrentSpecialOffer();
    if (GetStartedSpecialOffer()) {
        // The comparison is strict and in whole seconds: a duration of 3600 is still running at
        // 3600 and ends at 3601.
        if (offer->duration < GetTimeSinceSpecialOfferStart()) {
            CompleteSpecialOffer();
        } else if (!std::exchange(restartedSpecialOffer, true)) {
            // Reached when the offer was started in an earlier run. The exchange lets the event
            // through once, so listeners in this run learn of the offer without hearing of it
            // every frame.
            SpecialOfferHasStarted.Raise(offer);
        }
    } else if (offer->delay < GetTimeSinceSpecialOfferEnd()) {
        StartSpecialOffer();
        // StartSpecialOffer has already raised the event, and without this the next check would
        // raise it again.
        restartedSpecialOffer = true;
    }
}

void IdleSpecialOffers::StartSpecialOffer() {
    // Stored before the event, so a listener that works out the remaining time reads the new
    // start.
    SetSpecialOfferStartTime(Owner().GetRealEpochSeconds());
    SpecialOfferHasStarted.Raise(GetCurrentSpecialOffer());
    SetStartedSpecialOffer(true);
}

void IdleSpecialOffers::CompleteSpecialOffer() {
    const std::string id = GetCurrentSpecialOfferId();
    // Taken from the list as it stood before the offer ended, since ending a one-off takes it out.
    const auto matches = [&id](const auto& offer) { return offer->id == id; };
    const auto& before = GetSpecialOfferList();
    const auto position = std::ranges::find_if(before, matches) - before.begin();
    const auto ended = GetCurrentSpecialOffer();

    // Must come before the second list is fetched, because this change is what takes a one-off out
    // of it.
    AddCompletedSpecialOffer(id);
    // The next offer's delay is counted from this moment.
    SetSpecialOfferEndTime(Owner().GetRealEpochSeconds());
    SpecialOfferHasEnded.Raise(ended);

    const auto& after = GetSpecialOfferList();
    // Also keeps the modulo below from dividing by zero.
    if (after.empty()) return;

    // A repeating offer still holds its place, so step past it; a removed one-off has let its
    // successor slide into its place. With A, B, C and B ending at position 1, a repeating B gives
    // (1 + 1) % 3 = 2, and a one-off B gives (1 + 0) % 2 = 1 in A, C: C both times. A one-off C at
    // position 2 gives 2 % 2 = 0, back to A.
    const auto kept = std::ranges::any_of(after, matches) ? 1 : 0;
    SetCurrentSpecialOffer(after[static_cast<std::size_t>(position + kept) % after.size()]);
    SetStartedSpecialOffer(false);
}

// Only the current offer goes through full completion. Any other is just marked as completed, with
// no event and no change to the running schedule.
void IdleSpecialOffers::ExpireSpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) {
    if (offer == GetCurrentSpecialOffer()) {
        CompleteSpecialOffer();
        return;
    }
    AddCompletedSpecialOffer(offer->id);
}

void IdleSpecialOffers::ExpireSpecialOffer(const std::string& id) {
    if (!HasSpecialOffer()) return;
    const auto& offers = GetSpecialOfferList();
    const auto found = std::ranges::find(offers, id, [](const auto& offer) { return offer->id; });
    // An id that is not listed, such as a one-off that has already ended, is ignored.
    if (found != offers.end()) ExpireSpecialOffer(Engine::Handle<Offer>(*found));
}

void IdleSpecialOffers::ExpireSpecialOffer(AreaId unlockArea) {
    if (!HasSpecialOffer()) return;
    // Expiring changes the list, so walk a copy.
    const Rows<Offer> offers = GetSpecialOfferList();
    // Several offers may open the same area and each is expired. An offer without an area never
    // matches, as an empty optional equals no AreaId.
    for (const auto& offer : offers)
        if (offer->GetUnlockArea() == unlockArea) ExpireSpecialOffer(offer);
}

// Purchases

void IdleSpecialOffers::SpecialOfferPurchased(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) {
    // The purchase is recorded and both currencies are paid before the event, so listeners see the
    // finished grant. The manager listens too, and there ends the offer and opens its area.
    IdSet purchased = GetPurchasedSpecialOfferSet();
    purchased.Add(offer->id);
    SetPurchasedSpecialOfferSet(std::move(purchased));
    Owner().ChangeSoftCurrency(offer->currency, "SpecialOffer", offer->id, CurrencyAwardEffect::None);
    Owner().ChangeHardCurrency(offer->hardCurrency, "SpecialOffer", offer->id, CurrencyAwardEffect::None);
    SpecialOfferHasBeenPurchased.Raise(offer);
}

void IdleSpecialOffers::OnSpecialOfferPurchased(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) {
    if (!HasSpecialOffer()) return;
    // A bought offer that is current gives way to the next at once, without running out its
    // duration.
    ExpireSpecialOffer(offer);
    if (offer->GetUnlockArea()) Owner().UnlockIAPArea(Base::NameOf(*offer->GetUnlockArea()));
}

// Searches only the offers still listed, so the product of an ended one-off gives a null handle.
Engine::Handle<MetaDataStorageIdleSpecialOffer> IdleSpecialOffers::FindSpecialOffer(const std::string& iap) {
    const auto& offers = GetSpecialOfferList();
    const auto found = std::ranges::find(offers, iap, [](const auto& offer) { return offer->iap; });
    return found == offers.end() ? Engine::Handle<Offer>() : *found;
}

bool IdleSpecialOffers::HasPuchasedSpecialOffer(const MetaDataStorageIdleSpecialOffer& specialOffer) const {
    // Either record is enough: the store's, kept by product, or the save's, kept by offer id.
    return Owner().GetIapManager()->HasPurchasedNonConsumable(specialOffer.iap) ||
           GetPurchasedSpecialOfferSet().Contains(specialOffer.id);
}

bool IdleSpecialOffers::IsSpecialOfferArea(const std::string& areaId) const {
    // Uses the area list, which keeps ended offers, so an area does not stop being an offer area
    // when its one-off ends.
    return std::ranges::any_of(GetSpecialOfferAreaList(),
                               [&](const auto& offer) { return GetAreaName(offer->GetUnlockArea()) == areaId; });
}

bool IdleSpecialOffers::HasPuchasedSpecialOfferArea(const std::string& areaId) const {
    const auto& manager = Owner();
    // Plain non-consumables are tried first. For them only the store's record counts, while the
    // offers below may also be found in the saved purchased set.
    for (const auto& row : manager.GetNonConsumableList()) {
        if (GetAreaName(row->GetUnlockArea()) == areaId && manager.GetIapManager()->HasPurchasedNonConsumable(row->iap))
            return true;
    }
    return std::ranges::any_of(GetSpecialOfferAreaList(), [&](const auto& offer) {
        return GetAreaName(offer->GetUnlockArea()) == areaId && HasPuchasedSpecialOffer(*offer);
    });
}

}  // namespace Template

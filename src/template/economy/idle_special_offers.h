#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "framework/data/balance/meta_data_storage_idle.h"
#include "template/economy/balance_rows.h"
#include "template/economy/offers.h"
#include "template/economy/rows.h"

namespace Template {

class IdleTemplateGameManager;

/// The idle manager's special offers: which offer is current, when it started and ended, the schedule that starts,
/// ends and cycles them, and the ones that have ended or been bought, all kept in the save. The manager derives from
/// it.
class IdleSpecialOffers {
public:
    using IdSet = Offers::IdSet;

    /// The sheet's offers, less the one-off offers that have ended.
    const Rows<MetaDataStorageIdleSpecialOffer>& GetSpecialOfferList() const;
    /// Rebuilt at the next use.
    void RegenerateSpecialOfferList();
    /// Every offer that opens an area, ended or not.
    const Rows<MetaDataStorageIdleSpecialOffer>& GetSpecialOfferAreaList() const;
    bool HasSpecialOffer() const { return !GetSpecialOfferList().empty(); }
    std::string GetCurrentSpecialOfferId() const;
    void SetCurrentSpecialOfferId(const std::string& value);
    /// Null without offers. An id that the sheet has lost gives the first offer.
    Engine::Handle<MetaDataStorageIdleSpecialOffer> GetCurrentSpecialOffer();
    void SetCurrentSpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer);
    bool GetStartedSpecialOffer() const;
    void SetStartedSpecialOffer(bool value);
    /// Wall-clock seconds.
    double GetSpecialOfferStartTime() const;
    void SetSpecialOfferStartTime(double value);
    double GetSpecialOfferEndTime() const;
    void SetSpecialOfferEndTime(double value);
    /// Whole seconds, never negative.
    int GetTimeSinceSpecialOfferStart() const;
    int GetTimeSinceSpecialOfferEnd() const;
    const IdSet& GetCompletedSpecialOfferSet() const;
    void SetCompletedSpecialOfferSet(IdSet value);
    const IdSet& GetPurchasedSpecialOfferSet() const;
    void SetPurchasedSpecialOfferSet(IdSet value);

    void StartSpecialOffer();
    /// Ends the current offer, and makes the next one current.
    void CompleteSpecialOffer();
    void ExpireSpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer);
    void ExpireSpecialOffer(const std::string& id);
    void ExpireSpecialOffer(AreaId unlockArea);
    /// Grants a bought offer.
    void SpecialOfferPurchased(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer);
    /// The first listed offer that sells this product, if any.
    Engine::Handle<MetaDataStorageIdleSpecialOffer> FindSpecialOffer(const std::string& iap);

    bool HasPuchasedSpecialOffer(const MetaDataStorageIdleSpecialOffer& specialOffer) const;
    bool IsSpecialOfferArea(const std::string& areaId) const;
    /// An offer's area counts as unlocked only once the offer, or a non-consumable that names the area, is bought.
    bool HasPuchasedSpecialOfferArea(const std::string& areaId) const;

    Base::Event<Engine::Handle<MetaDataStorageIdleSpecialOffer>> SpecialOfferHasStarted;
    Base::Event<Engine::Handle<MetaDataStorageIdleSpecialOffer>> SpecialOfferHasEnded;
    Base::Event<Engine::Handle<MetaDataStorageIdleSpecialOffer>> SpecialOfferHasBeenPurchased;

protected:
    IdleSpecialOffers() = default;
    ~IdleSpecialOffers() = default;

    /// Each frame: starts the current offer once its delay has passed, and ends it once it has run its time.
    void CheckSpecialOffer();
    /// Ends the bought offer, and opens its area.
    void OnSpecialOfferPurchased(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer);

private:
    /// The list of GetSpecialOfferList, and the change of the completed set that it was made from.
    struct OfferList {
        std::uint64_t completedVersion = 0;
        Rows<MetaDataStorageIdleSpecialOffer> offers;
    };

    IdleTemplateGameManager& Owner();
    const IdleTemplateGameManager& Owner() const;
    static Offers::Store SaveStoreOf(const IdleSpecialOffers& specialOffers);
    static BalanceRows::Sheet SheetOf(const IdleSpecialOffers& specialOffers);

    void AddCompletedSpecialOffer(const std::string& id);

    Offers offers{SaveStoreOf(*this)};
    /// The sheet's offers that open an area, fetched on first use.
    BalanceRows offerRows{SheetOf(*this)};
    /// Made again whenever the completed set has changed since.
    mutable std::optional<OfferList> specialOfferList;
    Engine::Handle<MetaDataStorageIdleSpecialOffer> currentSpecialOffer;
    /// Whether this run has announced the running offer.
    bool restartedSpecialOffer = false;
};

}  // namespace Template

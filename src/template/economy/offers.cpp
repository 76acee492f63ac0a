/*
 * Keeps two sets of offer ids behind one lazy read and one write-through: Read splits the saved
 * text on first use and then answers from the cache, while Write stores the joined ids and
 * replaces the cache.
 */
#include "template/economy/offers.h"

#include "base/text.h"
#include "framework/data/save/save_game_manager.h"

namespace Template {
namespace {

constexpr std::string_view CompletedKey = "IdleGameManager_CompletedSpecialOffer";
constexpr std::string_view PurchasedKey = "IdleGameManager_PurchasedSpecialOffer";
constexpr std::string_view IdSeparator = "|";

}  // namespace

auto Offers::GetCompleted() const -> const IdSet& {
    return Read(completed, CompletedKey);
}

void Offers::SetCompleted(IdSet value) {
    Write(completed, CompletedKey, std::move(value));
    ++completedVersion;
}

auto Offers::GetPurchased() const -> const IdSet& {
    return Read(purchased, PurchasedKey);
}

void Offers::SetPurchased(IdSet value) {
    Write(purchased, PurchasedKey, std::move(value));
}

auto Offers::Read(std::optional<IdSet>& cache, std::string_view key) const -> const IdSet& {
    if (!cache) {
        // Filled before the loop, so that an empty list also counts as read.
        cache.emplace();
        for (std::string& id : Base::Split(store().GetString(key), IdSeparator, Base::EmptyPieces::Remove))
            cache->Add(std::move(id));
    }
    return *cache;
}

void Offers::Write(std::optional<IdSet>& cache, std::string_view key, IdSet value) {
    // Joined first, because the next line moves the ids out of `value`.
    store().SetString(key, Base::Join(value, IdSeparator));
    cache = std::move(value);
}

}  // namespace Template

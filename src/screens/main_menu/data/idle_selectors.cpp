/*
 * Tells the UI data nodes which optional features the running game supports, and builds a short
 * suffix for the version text from the experiment mode. Both nodes reach the game through
 * FindGameManager, by way of their UI manager and its initialiser, and treat an unreachable game
 * as one with no features and no suffix. Support is asked afresh on each read of the state string,
 * but the joined text is rebuilt only when the set of features has changed.
 */
#include "base/text.h"
#include "game/world/idle_game_manager.h"
#include "platform/encoding/cryptography.h"
#include "screens/main_menu/data/idle_panel_data.h"
#include "template/initialisers/idle_template_initialiser.h"
#include "ui/model/ui_manager.h"

namespace Template {
namespace {

constexpr std::size_t VersionSuffixLength = 6;

// Gives null when the UI manager or the initialiser cast comes up empty, so callers need a single
// check.
Engine::Handle<IdleTemplateGameManager> FindGameManager(const Quorbit::Ui::UiDataStorageNode& node) {
    const auto manager = node.GetManager();
    if (!manager) return nullptr;
    const auto initialiser = manager->GetInitialiser().As<IdleTemplateInitialiser>();
    return initialiser ? initialiser->GetGameManager().As<IdleTemplateGameManager>() : nullptr;
}

}  // namespace

std::vector<std::string> UiDataStorageNodeSelectorSupport::GetStateStringList() const {
    return GetNames(Base::EnumInfoOf<Feature>());
}

const std::string& UiDataStorageNodeSelectorSupport::GetCurrentStateString() const {
    bool changed = false;
    for (const auto& feature : Base::EnumInfoOf<Feature>().GetEntries()) {
        const auto value = static_cast<Feature>(feature.value);
        // Both insert and erase report whether they altered the set, so a feature already in its
        // right state asks for no rebuild. If Banners is in the set and the game stops supporting
        // them, erase returns 1 and the text is joined again.
        changed |= IsFeatureSupported(value) ? featureSet.insert(value).second : featureSet.erase(value) > 0;
    }
    if (changed) {
        std::vector<std::string> names;
        for (const Feature feature : featureSet) names.push_back(Base::NameOf(feature));
        stateString = Base::Join(names, ",");
    }
    return stateString;
}

void UiDataStorageNodeSelectorSupport::SetCurrentStateString(const std::string&) {
    throw Base::InvalidOperationError("Set the state with 'AddState() or RemoveState()'");
}

bool UiDataStorageNodeSelectorSupport::IsFeatureSupported(Feature feature) const {
    const auto gameManager = FindGameManager(*this);
    if (!gameManager) return false;
    switch (feature) {
        case Feature::Manager: return gameManager->SupportsManager();
        case Feature::CrossPromotion: return false;
        case Feature::Banners: return gameManager->SupportsBanners();
        case Feature::Unlocks: return gameManager->SupportsUnlocks();
        case Feature::GenericMenu1: return gameManager->SupportsGenericMenu1();
        case Feature::GenericMenu2: return gameManager->SupportsGenericMenu2();
        case Feature::GenericMenu3: return gameManager->SupportsGenericMenu3();
        case Feature::EarnEffect: return gameManager->SupportsEarnEffect();
        // Whether purchases are sold, not whether hard currency exists.
        case Feature::HardCurrency: return gameManager->SupportsIaps();
        case Feature::Campaign: return gameManager->SupportsCampaign();
    }
    // Reached only by a value without a case above, and only once a game manager was found, since
    // a missing one has already answered false.
    throw Base::NotImplementedError("");
}

std::string UiDataStorageNodeIdleVersionText::GetSuffix() const {
    const auto gameManager = FindGameManager(*this);
    const auto mode = gameManager ? gameManager->GetExperimentMode() : std::nullopt;
    if (!mode) return {};
    // Six hex digits cover the first three bytes of the hash, so equal mode names give equal
    // suffixes. A digest that began 3fa9c1 would show as 3FA9C1.
    const std::string digest = Platform::ToHex(Platform::Md5(Platform::ToBytes(Base::NameOf(*mode))));
    return Base::ToUpper(digest.substr(0, VersionSuffixLength));
}

}  // namespace Template

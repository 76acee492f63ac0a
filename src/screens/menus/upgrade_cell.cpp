/*
 * Turns presses on a list row into purchases and shows the row's state on its decorations, button
 * and animator. A press travels from the button's events to Attempt, which raises BuySucceeded or
 * BuyFailed; the sound handlers and TriggerBuy listen, and TriggerBuy hands the purchase to the
 * menu. ScrollCellIndex wires up a recycled row and CellCleared undoes that, so the next
 * ScrollCellIndex wires it afresh. SetState reaches ApplyState through the virtual UpdateState,
 * with a Kind choosing what differs between plain, hard-currency and management rows.
 */
#include "screens/menus/upgrade_cell.h"

#include <algorithm>

#include "base/payment.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/core/game_object.h"
#include "engine/core/machine/logger.h"
#include "engine/core/time.h"
#include "engine/text/rich_text.h"
#include "framework/utilities/world/sound_manager.h"
#include "screens/menus/game_menu.h"
#include "template/economy/iap_enums.h"
#include "template/economy/idle_template_game_manager.h"
#include "ui/widgets/buttons/quorbit_button.h"
#include "ui/widgets/images/quorbit_image.h"

namespace Game::UI {

// The menu, scroll view, index and state are not registered, as the methods below set them at run
// time.
void UpgradeCell::Describe(Base::TypeBuilder<UpgradeCell>& type) {
    type.Extends<Engine::Component>()
        .Field("id", &UpgradeCell::id)
        .Field("idleUpgrade", &UpgradeCell::idleUpgrade)
        .Field("animator", &UpgradeCell::animator)
        .Field("titleText", &UpgradeCell::titleText)
        .Field("desciptionText", &UpgradeCell::desciptionText)
        .Field("costText", &UpgradeCell::costText)
        .Field("levelText", &UpgradeCell::levelText)
        .Field("icon", &UpgradeCell::icon)
        .Field("iconBacking", &UpgradeCell::iconBacking)
        .Field("levelIcon", &UpgradeCell::levelIcon)
        .Field("locked", &UpgradeCell::locked)
        .Field("unlocked", &UpgradeCell::unlocked)
        .Field("upgradable", &UpgradeCell::upgradable)
        .Field("maxedOut", &UpgradeCell::maxedOut)
        .Field("buyButton", &UpgradeCell::buyButton)
        .Field("badge", &UpgradeCell::badge)
        .Field("badgeText", &UpgradeCell::badgeText)
        .Field("lockedText", &UpgradeCell::lockedText)
        .Field("canHoldBuy", &UpgradeCell::canHoldBuy)
        .Field("buySound", &UpgradeCell::buySound)
        .Field("buyFailedSound", &UpgradeCell::buyFailedSound)
        .Field("maxBuyFrequency", &UpgradeCell::maxBuyFrequency)
        .Field("minBuyFailedFrequency", &UpgradeCell::minBuyFailedFrequency)
        .Method("OnPointerUp", &UpgradeCell::OnPointerUp);
}

// The sound handlers are added only here, so a cell that wakes without a sound manager stays
// silent. CellCleared leaves them in place, and reuse does not add them again.
void UpgradeCell::Awake() {
    // The sounds come before TriggerBuy, which OnInstantiate adds, so a buy's sound is asked for before the buy runs.
    if (!SoundManager::GetCurrent()) return;
    if (buySound) BuySucceeded.Add(this, &UpgradeCell::OnBuySucceeded);
    if (buyFailedSound) BuyFailed.Add(this, &UpgradeCell::OnBuyFailed);
}

void UpgradeCell::Setup(Engine::Handle<GameMenu> menu, const std::string& itemId, IdleUpgrade upgrade, bool,
                        bool holdBuy) {
    canHoldBuy = holdBuy;
    gameMenu = menu;
    id = itemId;
    idleUpgrade = upgrade;
    if (!animator) animator = GetComponentInChildren<Engine::Animator>();
    // The area version of ManagementCell::SetId turns this on again, so it has to run after Setup
    // to have a lasting effect.
    if (animator) animator->SetKeepStateOnDisable(false);
}

void UpgradeCell::ScrollCellIndex(int idx) {
    // Stored before the menu fills the row, because a hard-currency row looks up its item by this
    // index.
    index = idx;
    // Runs once until CellCleared, so a row that only changes its index does not subscribe its
    // handlers twice. The hold flag is reset before OnInstantiate because the hard-currency
    // override turns it on there.
    if (!initialised) {
        canHoldBuy = false;
        OnInstantiate();
        gameMenu = GetComponentInParent<GameMenu>();
        if (!animator) animator = GetComponentInChildren<Engine::Animator>();
        initialised = true;
    }
    if (gameMenu) gameMenu->UpdateCell(Engine::Handle<UpgradeCell>(this), idx);
}

// Drops every Clicked handler, whoever added it, and then what OnInstantiate set up.
void UpgradeCell::CellCleared() {
    initialised = false;
    if (buyButton) buyButton->Clicked.Clear();
    OnCleared();
}

void UpgradeCell::OnPointerUp() {
    SetAnimatorBool("Pressed", false);
}

void UpgradeCell::SetState(UpgradeState value) {
    state = value;
    UpdateState();
}

// Both handlers are virtual, so a derived cell's own OnPressStarted and TriggerBuy run through
// these base class pointers.
void UpgradeCell::OnInstantiate() {
    scrollRect = GetComponentInParent<Engine::ScrollView>();
    if (buyButton) buyButton->PressHasStarted.Add(this, &UpgradeCell::OnPressStarted);
    BuySucceeded.Add(this, &UpgradeCell::TriggerBuy);
}

// Mirrors OnInstantiate. If the handlers stayed, wiring the row again would add them a second time
// and one press could buy twice.
void UpgradeCell::OnCleared() {
    scrollRect = {};
    if (buyButton) buyButton->PressHasStarted.Remove(this, &UpgradeCell::OnPressStarted);
    BuySucceeded.Remove(this, &UpgradeCell::TriggerBuy);
}

void UpgradeCell::OnPressStarted(bool startedValid) {
    // Noted before this press buys anything, since a held press may spend the currency before it
    // is released.
    pressCouldAfford = GetAffordable();
    pressStartedValid = startedValid;
    if (buyButton) buyButton->PressHasEnded.Add(this, &UpgradeCell::OnPressEnded);
    // Keeps the list from scrolling under the finger until OnPressEnded enables it again.
    if (scrollRect) scrollRect->SetEnabled(false);
    // A hold cell buys straight away and then on each repeat; other cells wait for the release.
    if (canHoldBuy) {
        Attempt(startedValid);
        if (buyButton) buyButton->PressHasRepeated.Add(this, &UpgradeCell::Attempt);
    }
    // On a hold cell the first buy has already run, so this reads the animator as that buy left
    // it.
    if (startedValid && animator && animator->GetBool("Interactable")) animator->SetTrigger("Click");
}

// Affordability is asked again each time, so once a held press leaves too little currency, the
// next repeat raises BuyFailed. A plain cell can always afford, which leaves only the valid flag
// to decide.
void UpgradeCell::Attempt(bool valid) {
    if (valid && GetAffordable()) {
        BuySucceeded.Raise();
    } else {
        BuyFailed.Raise();
    }
}

// A valid release has three outcomes. If the press began without enough currency, CannotAfford
// runs; if it could pay and the cell has no hold, it buys once; if it could pay and has hold,
// nothing more happens, as the buying was done during the press. A hold that runs out of currency
// midway therefore does not reach CannotAfford.
void UpgradeCell::OnPressEnded(bool endedValid) {
    if (buyButton) {
        // These handlers last for one press; the next OnPressStarted adds them again.
        buyButton->PressHasRepeated.Remove(this, &UpgradeCell::Attempt);
        buyButton->PressHasEnded.Remove(this, &UpgradeCell::OnPressEnded);
    }
    if (scrollRect) scrollRect->SetEnabled(true);
    if (endedValid) {
        if (!pressCouldAfford) {
            CannotAfford();
        } else if (!canHoldBuy) {
            Attempt(true);
        }
    }
    if (pressStartedValid && animator) animator->SetBool("Pressed", false);
}

namespace {

/// Quick buys in a row raise the sound's pitch by up to this much...
constexpr float highestPitchRise = 0.1f;
/// ...reached after this many of them.
constexpr float pitchSteps = 25.0f;

}  // namespace

void UpgradeCell::OnBuySucceeded() {
    const double now = Engine::Time::GetUnscaledTime();
    float pitch = 1.0f;
    // Here maxBuyFrequency is the longest gap in seconds between two buys of one run. The step is
    // read before it is raised, so the second buy of a run still plays at 1.0. At step 5 the pitch
    // is 1 + 0.1 * 5 / 25 = 1.02, and from step 25 on it stays at 1.1.
    if (now - lastBuyTime < maxBuyFrequency) {
        pitch = 1.0f + highestPitchRise * std::clamp(static_cast<float>(currentPitchStep) / pitchSteps, 0.0f, 1.0f);
        ++currentPitchStep;
    } else {
        currentPitchStep = 0;
    }
    lastBuyTime = now;
    if (const auto sounds = SoundManager::GetCurrent()) {
        sounds->PlayPoolableSound(buySound, SoundManager::MixerGroup::UiSfx, pitch);
    }
}

void UpgradeCell::OnBuyFailed() {
    const double now = Engine::Time::GetUnscaledTime();
    if (now - lastBuyFailedTime > minBuyFailedFrequency) {
        if (const auto sounds = SoundManager::GetCurrent()) {
            sounds->PlaySingleSound(buyFailedSound, false, SoundManager::MixerGroup::UiSfx, 1.0f);
        }
    }
    // Updated even when no sound played, so the gap is measured from the last failure, not the
    // last sound. With the default 0.3 s, failures at 0, 0.2 and 0.4 s give one sound, and the
    // next needs a pause of more than 0.3 s.
    lastBuyFailedTime = now;
}

void UpgradeCell::SetInteractable(bool value) const {
    if (buyButton) buyButton->SetInteractable(value);
}

void UpgradeCell::SetAnimatorBool(std::string_view name, bool value) const {
    if (animator) animator->SetBool(name, value);
}

void UpgradeCell::SetAnimatorTrigger(std::string_view name) const {
    if (animator) animator->SetTrigger(name);
}

bool UpgradeCell::GetAnimatorBool(std::string_view name) const {
    return animator && animator->GetBool(name);
}

// Falls back to the cell's own position when there is no button, and drops z.
Base::Vec2 UpgradeCell::ButtonPosition() const {
    const auto position = buyButton ? buyButton->GetTransform().GetPosition() : GetTransform().GetPosition();
    return {position.x, position.y};
}

void UpgradeCell::UpdateState() {
    ApplyState(Kind::Plain);
}

// Each state writes the animator flags afresh, because the animator still holds what the previous
// state, or the previous row of a recycled cell, left there.
void UpgradeCell::ApplyState(Kind kind) {
    if (locked) locked->SetActive(state == UpgradeState::locked);
    // Shown in every state but locked, so also when the player cannot pay or the row is maxed out.
    if (upgradable) upgradable->SetActive(state != UpgradeState::locked);
    SetInteractable(state == UpgradeState::upgradeable);
    switch (state) {
        case UpgradeState::locked:
            SetAnimatorBool("Locked", true);
            SetAnimatorBool("Interactable", false);
            SetAnimatorBool("Complete", false);
            break;
        case UpgradeState::upgradeable:
            SetAnimatorBool("Interactable", true);
            SetAnimatorBool("Complete", false);
            SetAnimatorBool("Locked", false);
            break;
        case UpgradeState::cantafford:
            SetAnimatorBool("Interactable", false);
            SetAnimatorBool("Complete", false);
            // Only a plain cell looks locked when the upgrade is too expensive; the other kinds
            // clear the flag.
            SetAnimatorBool("Locked", kind == Kind::Plain);
            break;
        case UpgradeState::maxedOut:
            // A hard-currency cell leaves "Interactable" alone; an area's row tells its animator it can be used while
            // its button cannot.
            if (kind != Kind::Iap) SetAnimatorBool("Interactable", kind == Kind::Management);
            SetAnimatorTrigger("Complete");
            SetAnimatorBool("Locked", false);
            break;
    }
}

// The "Interactable" flag that ApplyState wrote decides whether the menu is asked to buy. Without
// an animator the flag reads as false, so nothing is bought.
void UpgradeCell::TriggerBuy() {
    if (GetAnimatorBool("Interactable")) {
        if (gameMenu) gameMenu->BuyPressed(Engine::Handle<UpgradeCell>(this), ButtonPosition(), idleUpgrade);
        SetAnimatorTrigger("Bought");
    } else if (idleUpgrade == IdleUpgrade::PremiumProductMultiplier && gameMenu) {
        gameMenu->GetGameManager()->ShowIapStorePanel(Template::IapPanelSection::HardCurrency);
    }
}

void ThemedImage::Describe(Base::TypeBuilder<ThemedImage>& type) {
    type.Field("image", &ThemedImage::image).Field("colourEnum", &ThemedImage::colourEnum);
}

void IapUpgradeCell::Describe(Base::TypeBuilder<IapUpgradeCell>& type) {
    type.Extends<UpgradeCell>()
        .Field("progressBar", &IapUpgradeCell::progressBar)
        .Field("themedImages", &IapUpgradeCell::themedImages);
}

void IapUpgradeCell::ThemeCell(const IAPThemeData::Theme& theme) {
    for (const auto& themed : themedImages) {
        if (themed.image) themed.image->SetColor(theme.Colour(themed.colourEnum));
    }
}

// A missing menu, manager or item, or an index outside the list, counts as not affordable. The
// cost is fetched on each call, so a price that changes during a hold applies to the next repeat.
bool IapUpgradeCell::GetAffordable() const {
    if (!gameMenu || !gameMenu->GetGameManager()) return false;
    const auto& manager = *gameMenu->GetGameManager();
    const auto& items = manager.GetHardCurrencyItemList();
    if (index < 0 || static_cast<std::size_t>(index) >= items.size() || !items[index]) return false;
    return Base::CanPay(manager.GetHardCurrency(), manager.GetHardCurrencyItemUpgradeCost(*items[index]));
}

void IapUpgradeCell::OnInstantiate() {
    UpgradeCell::OnInstantiate();
    // Set after ScrollCellIndex has cleared the flag, so it holds for recycled rows; a later Setup
    // would replace it with its own argument.
    canHoldBuy = true;
}

// Reached on release and not from Attempt, so a long hold without enough currency opens the store
// once instead of on every repeat.
void IapUpgradeCell::CannotAfford() {
    if (gameMenu && gameMenu->GetGameManager()) {
        gameMenu->GetGameManager()->ShowIapStorePanel(Template::IapPanelSection::HardCurrency);
    }
}

void IapUpgradeCell::UpdateState() {
    ApplyState(Kind::Iap);
}

void IapUpgradeCell::TriggerBuy() {
    // Asks the button and not the animator, because ApplyState leaves "Interactable" untouched on
    // a maxed-out hard-currency row.
    if (!buyButton || !buyButton->GetInteractable() || !gameMenu) return;
    gameMenu->BuyPressed(Engine::Handle<UpgradeCell>(this), ButtonPosition(), idleUpgrade);
    SetAnimatorTrigger("Bought");
}

void ManagementCell::Describe(Base::TypeBuilder<ManagementCell>& type) {
    type.Extends<UpgradeCell>()
        .Field("rootAnimator", &ManagementCell::rootAnimator)
        .Field("constructionTape", &ManagementCell::constructionTape)
        .Field("distanceText", &ManagementCell::distanceText)
        .Field("AreaId", &ManagementCell::areaId)
        .Field("isConstructionCell", &ManagementCell::isConstructionCell);
}

// The area is kept apart from the text id of the base class. The animator must already be known,
// from its field or from Setup, for its state to survive being disabled.
void ManagementCell::SetId(AreaId area) {
    areaId = area;
    if (animator) animator->SetKeepStateOnDisable(true);
}

void ManagementCell::SetIsConstructionCell(bool value) {
    // The tape is touched only on a change, so its initial visibility has to agree with the
    // registered isConstructionCell value. "Glint" is written every time.
    if (value != isConstructionCell) {
        isConstructionCell = value;
        if (constructionTape) constructionTape->GetGameObject().SetActive(value);
    }
    SetAnimatorBool("Glint", value);
}

void ManagementCell::SetDistanceText(const std::string& value) {
    if (distanceText) distanceText->SetText(value);
}

void ManagementCell::UpdateState() {
    // The animator receives the enum's position: locked 0, upgradeable 1, cantafford 2, maxedOut
    // 3. Reordering UpgradeState would change what its transitions see.
    if (rootAnimator) rootAnimator->SetInteger("State", static_cast<int>(state));
    // Its button can be used until the state table below says otherwise.
    SetInteractable(true);
    Engine::Log("Updating state " + Base::NameOf(areaId) + " " + Base::NameOf(state), this);
    ApplyState(Kind::Management);
}

void ManagementCell::TriggerBuy() {
    if (!gameMenu) return;
    // The menu decides whether the purchase happens, and "Bought" plays only when it returns true.
    if (gameMenu->BuyPressed(Engine::Handle<UpgradeCell>(this), ButtonPosition(), idleUpgrade)) {
        SetAnimatorTrigger("Bought");
    }
}

}  // namespace Game::UI

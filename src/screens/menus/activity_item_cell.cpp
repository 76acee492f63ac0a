/*
 * Fills an upgrade row and turns button presses into buy requests. Setup fixes the item, area and
 * upgrade type and must run before UpdateCell, which reads the game manager without a null check.
 * UpdateCell then sets level, cost, output text and the state shown by the animator. Presses go
 * through OnPressStarted, Attempt and OnPressEnded to the buyPressed event, whose listener does
 * the actual buying. The file also describes the base activity menu and fills the simple stat
 * cell.
 */
#include "screens/menus/activity_item_cell.h"

#include "base/number_format.h"
#include "base/payment.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/toggle_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/core/game_object.h"
#include "engine/text/rich_text.h"
#include "game/world/buildings/building.h"
#include "template/economy/idle_template_game_manager.h"
#include "ui/model/ui_manager.h"
#include "ui/widgets/buttons/quorbit_button.h"

// The two methods are described by name alongside the fields. Renaming either of them or a field
// in C++ leaves its described name unchanged until the string is edited as well.
void ActivityItemCell::Describe(Base::TypeBuilder<ActivityItemCell>& type) {
    type.Extends<Engine::Component>()
        .Field("itemImage", &ActivityItemCell::itemImage)
        .Field("itemNameText", &ActivityItemCell::itemNameText)
        .Field("itemLevel", &ActivityItemCell::itemLevel)
        .Field("costText", &ActivityItemCell::costText)
        .Field("itemDescriptionText", &ActivityItemCell::itemDescriptionText)
        .Field("itemCurrentOutputText", &ActivityItemCell::itemCurrentOutputText)
        .Field("itemNextOutputText", &ActivityItemCell::itemNextOutputText)
        .Field("maxText", &ActivityItemCell::maxText)
        .Field("buyButton", &ActivityItemCell::buyButton)
        .Field("upgradeCompleteObject", &ActivityItemCell::upgradeCompleteObject)
        .Field("upgradePlusIcon", &ActivityItemCell::upgradePlusIcon)
        .Field("upgradeStatsContainer", &ActivityItemCell::upgradeStatsContainer)
        .Field("customisationObject", &ActivityItemCell::customisationObject)
        .Field("customisationButton", &ActivityItemCell::customisationButton)
        .Field("buyButtonUpgradeText", &ActivityItemCell::buyButtonUpgradeText)
        .Field("upgradeTypeImage", &ActivityItemCell::upgradeTypeImage)
        .Field("stateAnimator", &ActivityItemCell::stateAnimator)
        .Field("arrowSpriteString", &ActivityItemCell::arrowSpriteString)
        .Field("golferSpriteString", &ActivityItemCell::golferSpriteString)
        .Field("buggySpriteString", &ActivityItemCell::buggySpriteString)
        .Field("timerSpriteString", &ActivityItemCell::timerSpriteString)
        .Field("receptionistSpriteString", &ActivityItemCell::receptionistSpriteString)
        .Field("canHoldBuy", &ActivityItemCell::canHoldBuy)
        .Method("BuyPressed", &ActivityItemCell::BuyPressed)
        .Method("Customise", &ActivityItemCell::Customise);
}

void ActivityItemCell::Setup(Engine::Handle<Template::IdleTemplateGameManager> gm,
                             Engine::Handle<Engine::Sprite> itemSprite, Base::Color, const std::string& id,
                             AreaId areaId, UpgradeType upgradeType) {
    gameManager = gm;
    itemId = id;
    currentAreaId = areaId;
    currentUpgradeType = upgradeType;
    if (itemImage) itemImage->SetSprite(itemSprite);
    // A hard-currency multiplier is localised under its own id. Other items go through the generic
    // id for their area, so the title and description keys are built from that id instead.
    const std::string locId =
        upgradeType == UpgradeType::HardCurrencyMultiplier ? id : gameManager->GetGenericObjectId(areaId, id);
    if (itemNameText) itemNameText->SetText(gameManager->Localise(locId + "_title", "objects"));
    if (itemDescriptionText) itemDescriptionText->SetText(gameManager->Localise(locId + "_description", "objects"));
    if (maxText) maxText->SetText(gameManager->Localise("max", "idle"));
    // Only the start of a press is connected for good. The end and repeat handlers are added for
    // the length of each press.
    if (buyButton) buyButton->PressHasStarted.Add(this, &ActivityItemCell::OnPressStarted);
}

// Refreshes everything that changes with level or balance, and also makes the row visible. The
// caller supplies level, cost and the two permissions; the maximum level and the balance are read
// from the game manager.
void ActivityItemCell::UpdateCell(int level, double cost, bool canUnlock, bool canUpgradeItem, bool isSoftCurrency) {
    auto& gm = *gameManager;
    const auto building = gm.GetCurrentBuilding();
    // The current building's area takes precedence for the maximum level; the area given to Setup
    // is used only when there is no current building.
    const int max = gm.GetMaximumUpgradeLevel(building ? building->GetAreaId() : currentAreaId, itemId);

    GetGameObject().SetActive(true);
    if (itemLevel) itemLevel->SetText("Lvl " + std::to_string(level));
    const int world = 0;
    if (costText) {
        costText->SetText((isSoftCurrency ? gm.GetWorldCurrencyPrefix(world) : gm.GetWorldHardCurrencyPrefix(world)) +
                          Quorbit::Ui::UiManager::ShortValue(cost, "0.##"));
    }

    // Reaching the maximum counts as maxed: level 5 of 5 hides the buy button and shows the
    // complete object.
    const bool maxed = level >= max;
    if (buyButton) buyButton->GetGameObject().SetActive(!maxed);
    if (upgradeCompleteObject) upgradeCompleteObject->SetActive(maxed);
    // Reads back the complete object's own active flag, so the plus icon and next output appear
    // exactly when that object is hidden. With no complete object assigned they stay visible at
    // every level.
    const bool completeHidden = !upgradeCompleteObject || !upgradeCompleteObject->IsActiveSelf();
    if (upgradePlusIcon) upgradePlusIcon->SetActive(completeHidden);
    if (itemNextOutputText) itemNextOutputText->GetGameObject().SetActive(completeHidden);
    if (buyButtonUpgradeText) buyButtonUpgradeText->SetText(gm.Localise(canUnlock ? "build" : "upgrade", "idle"));

    // Hard-currency costs are weighed against the hard-currency balance.
    const double balance = isSoftCurrency ? gm.GetCurrency() : gm.GetHardCurrency();
    // The order sets the priority: maxed beats everything, and price beats both permissions. With
    // a balance of 100 and a cost of 150 the row shows CannotAfford even if canUnlock is true;
    // with 200 it shows Unlocked. Locked is left for an affordable row with neither permission.
    if (maxed) {
        SetCurrentState(State::MaxedOut);
    } else if (!Base::CanPay(balance, cost)) {
        SetCurrentState(State::CannotAfford);
    } else if (canUnlock) {
        SetCurrentState(State::Unlocked);
    } else if (canUpgradeItem) {
        SetCurrentState(State::Upgrade);
    } else {
        SetCurrentState(State::Locked);
    }

    // The button accepts presses in every state, so buyPressed only means that the player pressed,
    // not that the item can be paid for.
    if (buyButton) buyButton->SetInteractable(true);
    if (itemCurrentOutputText) {
        itemCurrentOutputText->SetText(OutputText(level, max));
        itemCurrentOutputText->GetGameObject().SetActive(true);
    }
    if (customisationObject) {
        // Needs at least one level and an id containing "buggie": at level 0 the object is hidden,
        // at level 1 it is shown for such an item.
        customisationObject->SetActive(level > 0 && Base::Contains(itemId, "buggie"));
    }
}

// Builds the current output and, while a level remains, an arrow followed by the output after the
// next upgrade. At the maximum level only the current part is returned. An upgrade type without a
// case gives an empty string.
std::string ActivityItemCell::OutputText(int level, int max) const {
    const auto& gm = *gameManager;
    const bool more = level < max;
    const auto number = [](double value) { return Base::FormatNumber(value); };
    switch (currentUpgradeType) {
        case UpgradeType::Capacity: {
            const double capacity = gm.GetUpgradeCapacity(currentAreaId, itemId);
            std::string text = golferSpriteString + number(capacity);
            if (more) {
                // The manager returns a gain, so it is added to the current figure: capacity 10
                // with a gain of 2 shows 10, the arrow, then 12.
                text +=
                    arrowSpriteString + number(capacity + gm.GetNextLevelUpgradeCapacityGain(currentAreaId, itemId));
            }
            return text;
        }
        case UpgradeType::Rate: {
            // The rate is read for the whole area, while the gain added to it belongs to this
            // item.
            const double rate = gm.GetAreaProcessingRate(currentAreaId);
            std::string text = timerSpriteString + number(rate);
            if (more) text += arrowSpriteString + number(rate + gm.GetNextLevelUpgradeRateGain(currentAreaId, itemId));
            return text;
        }
        case UpgradeType::Value: {
            const double value = gm.GetUpgradeProductValue(currentAreaId, itemId);
            // Values are money, so they use the short format and a currency prefix; the prefix is
            // not repeated after the arrow.
            std::string text = gm.GetWorldCurrencyPrefix(0) + Quorbit::Ui::UiManager::ShortValue(value, "0");
            if (more) {
                text +=
                    arrowSpriteString + Quorbit::Ui::UiManager::ShortValue(
                                            value + gm.GetNextLevelUpgradeProductValueGain(currentAreaId, itemId), "0");
            }
            return text;
        }
        case UpgradeType::Speed: {
            const double speed = gm.GetUpgradeSpeed(currentAreaId, itemId);
            std::string text = buggySpriteString + number(speed);
            if (more)
                text += arrowSpriteString + number(speed + gm.GetNextLevelUpgradeSpeedGain(currentAreaId, itemId));
            return text;
        }
        case UpgradeType::HardCurrencyMultiplier: {
            std::string text = "x" + number(gm.GetHardCurrencyMultiplier(currentAreaId, itemId));
            // Unlike the other types, the next multiplier is shown as returned and not added: a
            // current 2 and a next 3 read as x2, the arrow, then x3.
            if (more)
                text += arrowSpriteString + "x" + number(gm.GetNextLevelHardCurrencyMultiplier(currentAreaId, itemId));
            return text;
        }
        default: return {};
    }
}

void ActivityItemCell::SetCurrentState(State value) {
    currentState = value;
    // Sends the enumerator's number to the animator, so the order of State is part of what the
    // animator's transitions depend on.
    if (stateAnimator) stateAnimator->SetInteger("State", static_cast<int>(value));
}

// Returns null when the row has no buy button, so callers need to check.
Engine::Handle<Engine::RectTransform> ActivityItemCell::GetBuyButtonTransform() const {
    return buyButton ? Engine::Handle<Engine::RectTransform>(Engine::RectTransform::Of(buyButton->GetGameObject()))
                     : nullptr;
}

// Starts one press. In hold mode it tries to buy at once and then again on each repeat: a valid
// press with three valid repeats raises buyPressed four times. Without hold mode nothing is raised
// until the release.
void ActivityItemCell::OnPressStarted(bool startedValid) {
    buyButton->PressHasEnded.Add(this, &ActivityItemCell::OnPressEnded);
    if (canHoldBuy) {
        Attempt(startedValid);
        // Added even if the start was not valid, since each repeat brings its own validity flag.
        buyButton->PressHasRepeated.Add(this, &ActivityItemCell::Attempt);
    }
}

// Removes both per-press handlers, so they do not pile up from one press to the next and multiply
// the purchases.
void ActivityItemCell::OnPressEnded(bool endedValid) {
    buyButton->PressHasRepeated.Remove(this, &ActivityItemCell::Attempt);
    buyButton->PressHasEnded.Remove(this, &ActivityItemCell::OnPressEnded);
    // In hold mode the press has already bought, so the release must not buy again. Otherwise a
    // valid release is the single attempt.
    if (endedValid && !canHoldBuy) Attempt(true);
}

void ActivityItemCell::Attempt(bool valid) {
    if (valid) buyPressed.Raise(itemId);
}

// Raises the request directly, without the validity and hold checks of the press handlers. It is
// reachable by name through Describe.
void ActivityItemCell::BuyPressed() {
    buyPressed.Raise(itemId);
}

void BaseActivityMenu::Describe(Base::TypeBuilder<BaseActivityMenu>& type) {
    type.Extends<Game::UI::GameMenu>()
        .Field("baseActivityCell", &BaseActivityMenu::baseActivityCell)
        .Field("toggleGroup", &BaseActivityMenu::toggleGroup)
        .Field("percentageCompleteImage", &BaseActivityMenu::percentageCompleteImage)
        .Field("percentageCompleteText", &BaseActivityMenu::percentageCompleteText);
}

void StatCell::Describe(Base::TypeBuilder<StatCell>& type) {
    type.Extends<Engine::Component>()
        .Field("icon", &StatCell::icon)
        .Field("backgroundImage", &StatCell::backgroundImage)
        .Field("infoText", &StatCell::infoText);
}

// Image, text and background are each optional; a missing one is skipped and the others are still
// set.
void StatCell::UpdateStatCell(Engine::Handle<Engine::Sprite> iconSprite, const std::string& textString,
                              Base::Color backgroundColor) {
    if (icon) icon->SetSprite(iconSprite);
    if (infoText) infoText->SetText(textString);
    if (backgroundImage) backgroundImage->SetColor(backgroundColor);
}

/*
 * Fills the rows of the hard-currency upgrades and buys a level when a row is pressed. UpdateCell
 * does the drawing: it reads level, cost and bonus from the manager by the row's index and notes
 * the cell in cellSet. While the menu is enabled, each change of the hard-currency balance redraws
 * the noted cells, because OnMenuEnabled subscribes and OnMenuDisabled unsubscribes. BuyPressed
 * raises the level through the manager and then redraws its own row.
 */
#include "screens/menus/iap_upgrades_menu.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/number_format.h"
#include "base/numbers.h"
#include "engine/canvas/sprite.h"
#include "engine/core/game_object.h"
#include "engine/text/rich_text.h"
#include "framework/utilities/device/haptic_feedback.h"
#include "screens/menus/top_panel_colour_changer.h"
#include "screens/menus/upgrade_cell.h"
#include "template/economy/idle_template_game_manager.h"
#include "ui/widgets/buttons/quorbit_button.h"
#include "ui/widgets/images/quorbit_image.h"

namespace Game::UI {

void SpriteReference::Describe(Base::TypeBuilder<SpriteReference>& type) {
    type.Field("id", &SpriteReference::id).Field("sprite", &SpriteReference::sprite);
}

void IAPUpgradesMenu::Describe(Base::TypeBuilder<IAPUpgradesMenu>& type) {
    type.Extends<BaseFullscreenMenu>()
        .Field("spriteList", &IAPUpgradesMenu::spriteList)
        .Field("iAPThemeData", &IAPUpgradesMenu::iAPThemeData);
}

void IAPUpgradesMenu::OnMenuEnabled() {
    GameMenu::OnMenuEnabled();
    if (titleText) titleText->SetText(Localise("title", "modifiers"));
    if (descriptionText) descriptionText->SetText(Localise("subtitle", "modifiers"));
    if (topPanelColourChanger) topPanelColourChanger->ChangeColour(topPanelColour);
    if (topPanelImage) topPanelImage->SetColor(topPanelColour);
    if (topPanelNotchImage) topPanelNotchImage->SetColor(topPanelColour);
    // Starts empty on each opening; UpdateCell adds the cells again as they are filled.
    cellSet.clear();
    Manager().HardCurrencyHasChanged.Add(this, &IAPUpgradesMenu::OnHardCurrencyChanged);
}

void IAPUpgradesMenu::OnMenuDisabled() {
    Manager().HardCurrencyHasChanged.Remove(this, &IAPUpgradesMenu::OnHardCurrencyChanged);
    cellSet.clear();
}

void IAPUpgradesMenu::OnHardCurrencyChanged(double, double) {
    // Works on a copy because UpdateCell may append to cellSet, which would invalidate the
    // iterators of this loop.
    const std::vector<Engine::Handle<UpgradeCell>> cells = cellSet;
    for (const auto& cell : cells) {
        // The cell is asked for its present index, since its place in cellSet says nothing about
        // the item it shows.
        if (cell) UpdateCell(cell, cell->GetIndex());
    }
}

void IAPUpgradesMenu::UpdateCell(Engine::Handle<UpgradeCell> cell, int index) {
    const auto& items = Manager().GetHardCurrencyItemList();
    // An index outside the list or an empty item leaves the cell as it was, and the cell isn't
    // noted in cellSet.
    if (!cell || index < 0 || static_cast<std::size_t>(index) >= items.size() || !items[index]) return;
    const auto& item = *items[index];
    const int level = Manager().GetHardCurrencyItemLevel(item);
    const double cost = Manager().GetHardCurrencyItemUpgradeCost(item);
    const int count = item.GetLevelCount();
    // Levels count from 0: with 5 levels, level 4 is the last, and the label below shows it as 5.
    const bool last = level + 1 >= count;

    if (cell->titleText) cell->titleText->SetText(Localise(item.id + "_title", "modifiers"));
    if (cell->desciptionText) cell->desciptionText->SetText(Localise(item.id + "_description", "modifiers"));
    if (cell->levelText) {
        cell->levelText->SetText(fmt::format("{} {}", Localise("level", "modifiers"), level + 1));
        Base::Color colour = cell->levelText->GetColor();
        // An item still at its first level has its level text drawn at half opacity.
        colour.a = level > 0 ? 1.0f : 0.5f;
        cell->levelText->SetColor(colour);
    }
    // An item of one level is full from the start.
    if (const auto bar = cell.As<IapUpgradeCell>(); bar && bar->progressBar) {
        // The first level gives an empty bar and the last a full one: level 2 of 5 gives 2 / 4 =
        // 0.5. The test on count also avoids a division by zero.
        bar->progressBar->SetFillAmount(count > 1 ? static_cast<float>(level) / static_cast<float>(count - 1) : 1.0f);
    }
    if (cell->GetBuyButton()) cell->GetBuyButton()->SetInteractable(level + 1 != count);
    if (cell->costText) {
        // The price is cut, not rounded, to a whole number: 12.9 shows as 12. On the last level a
        // word takes its place.
        cell->costText->SetText(
            last ? Localise("maximum", "modifiers")
                 : fmt::format("{} {}", Localise("upgrade", "modifiers"), Base::FormatNumber(std::trunc(cost), "0")));
    }

    // One row with a multiplier above 1 makes the whole item count as a percentage bonus;
    // otherwise its flat offset is shown. A multiplier of 1.25 becomes (1.25 - 1) * 100 and reads
    // +25%, an offset of 3 reads +3.
    const bool multiplies = std::ranges::any_of(item.levelList, [](const auto& row) { return row.multiplier > 1.0f; });
    const double value = multiplies ? (static_cast<double>(Manager().GetHardCurrencyItemMultiplier(item)) - 1.0) * 100.0
                                    : static_cast<double>(Manager().GetHardCurrencyItemOffset(item));
    if (cell->badgeText) {
        cell->badgeText->SetText(fmt::format("+{}{}", Base::FormatNumber(Base::Round(value)), multiplies ? "%" : ""));
    }

    const auto sprite = std::ranges::find(spriteList, item.id, &SpriteReference::id);
    if (sprite != spriteList.end() && cell->icon) cell->icon->SetSprite(sprite->sprite);
    if (const auto themed = cell.As<IapUpgradeCell>(); themed && iAPThemeData && !iAPThemeData->themes.empty()) {
        // Themes repeat down the list: with 3 themes, index 7 takes theme 1. The test for an empty
        // list protects the modulo.
        themed->ThemeCell(iAPThemeData->themes[static_cast<std::size_t>(index) % iAPThemeData->themes.size()]);
    }
    // A cell can come through here many times, so it is added only when it isn't noted yet.
    if (std::ranges::find(cellSet, cell) == cellSet.end()) cellSet.push_back(cell);
}

// The cell must not be null. False means the index was out of range and nothing was changed or
// played.
bool IAPUpgradesMenu::BuyPressed(Engine::Handle<UpgradeCell> cell, Base::Vec2 position, IdleUpgrade) {
    const auto& items = Manager().GetHardCurrencyItemList();
    const int index = cell->GetIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return false;
    Manager().UpgradeHardCurrencyItem(items[static_cast<std::size_t>(index)]);
    UpdateCell(cell, index);
    TriggerBuyEffect(Base::Vec3(position.x, position.y, 0));
    Quorbit::HapticFeedback::ImpactVibrate(Quorbit::HapticFeedback::ImpactStyle::Light);
    return true;
}

}  // namespace Game::UI

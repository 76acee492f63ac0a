/*
 * Drives the full-screen menu of one building: localised texts, product milestones with a progress
 * bar, upgrade icons and the sideways swipe between buildings. Setup has to run first, since the
 * manager and the localised prefixes come from it; OnMenuEnabled then takes the manager's current
 * building and fills the texts. Scrolling replaces that building and starts Swipe, which refreshes
 * the panel and gives the cells their new id as they slide. Milestones are read again before the
 * bar is measured, and UpdateSlider stops the previous fill before it starts another. The
 * building, the milestones and the cell list are the state these steps share.
 */
#include "screens/menus/building_menu.h"

#include <algorithm>

#include "base/errors.h"
#include "base/maths.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/core/game_object.h"
#include "engine/core/machine/screen.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/text/rich_text.h"
#include "framework/data/save/save_game_manager.h"
#include "framework/utilities/device/haptic_feedback.h"
#include "game/world/buildings/building.h"
#include "screens/menus/activity_item_cell.h"
#include "screens/menus/top_panel_colour_changer.h"
#include "screens/menus/upgrade_cell.h"
#include "template/economy/idle_template_game_manager.h"
#include "ui/widgets/images/quorbit_image.h"

namespace Game::UI {

void UpgradeTheme::Describe(Base::TypeBuilder<UpgradeTheme>& type) {
    type.Field("upgrade", &UpgradeTheme::upgrade)
        .Field("background", &UpgradeTheme::background)
        .Field("icon", &UpgradeTheme::icon)
        .Field("backgroundImage", &UpgradeTheme::backgroundImage);
}

// Fields are registered under the member's exact spelling, "inforPanelBackgroundImage" included.
// Run-time state such as the building, the milestones, the stat cells and the slider routine is
// left out.
void BuildingMenu::Describe(Base::TypeBuilder<BuildingMenu>& type) {
    type.Extends<BaseFullscreenMenu>()
        .Field("upgradeThemes", &BuildingMenu::upgradeThemes)
        .Field("characterThemes", &BuildingMenu::characterThemes)
        .Field("prefabStatCell", &BuildingMenu::prefabStatCell)
        .Field("infoPanelIcon", &BuildingMenu::infoPanelIcon)
        .Field("infoPanelIconBacking", &BuildingMenu::infoPanelIconBacking)
        .Field("inforPanelBackgroundImage", &BuildingMenu::inforPanelBackgroundImage)
        .Field("infoTextsParent", &BuildingMenu::infoTextsParent)
        .Field("infoPanelAnimator", &BuildingMenu::infoPanelAnimator)
        .Field("productSlider", &BuildingMenu::productSlider)
        .Field("productMilestone", &BuildingMenu::productMilestone)
        .Field("previousMilestone", &BuildingMenu::previousMilestone)
        .Field("multiplierText", &BuildingMenu::multiplierText)
        .Field("popupPrefab", &BuildingMenu::popupPrefab)
        .Field("rightButton", &BuildingMenu::rightButton)
        .Field("leftButton", &BuildingMenu::leftButton)
        .Field("changeActivityText", &BuildingMenu::changeActivityText)
        .Field("iconBackgroundImage", &BuildingMenu::iconBackgroundImage)
        .Field("themedPanels", &BuildingMenu::themedPanels)
        .Field("themedVFX", &BuildingMenu::themedVFX)
        .Field("menuType", &BuildingMenu::menuType)
        .Method("ScrollLeft", &BuildingMenu::ScrollLeft)
        .Method("ScrollRight", &BuildingMenu::ScrollRight);
}

void BuildingMenu::Setup(Engine::Handle<Template::IdleTemplateGameManager> manager) {
    // The base call stores the manager and clears the upgrade cells. Localise below goes through
    // that manager, so this call has to stay first.
    BaseFullscreenMenu::Setup(manager);
    statCells.clear();
    if (leftButton) leftButton->Clicked.Add(this, &BuildingMenu::ScrollLeft);
    if (rightButton) rightButton->Clicked.Add(this, &BuildingMenu::ScrollRight);
    if (changeActivityText) changeActivityText->SetText(Localise("change_activity", "idle"));
}

void BuildingMenu::OnMenuEnabled() {
    // Starts the once-a-second refresh and takes input away from the world until Close.
    GameMenu::OnMenuEnabled();
    // A current building puts the menu in Building mode, even if its type was set to Management.
    // Without one the type stays as it is; in Building mode the handle is then empty and
    // FillInfoTexts leaves the texts alone.
    if (Manager().GetCurrentBuilding()) menuType = MenuType::Building;
    if (menuType == MenuType::Building) {
        building = Manager().GetCurrentBuilding();
        characterClass.reset();
        FillInfoTexts();
    }
    // Setup took the prefix of the world that was current then, so each opening reads it again.
    currencyPrefix = Manager().GetWorldCurrencyPrefix(Manager().GetWorld());
    if (infoPanelAnimator) infoPanelAnimator->SetBool("Upgrade_Product", false);
    // UpdateCells is empty in this class, so this call has an effect only through a derived menu's
    // override.
    UpdateCells();
}

// The area's enum name doubles as the localisation key: the title uses the name itself and the
// description uses the name with "_description" added, both from the "buildings" sheet. Renaming
// an area therefore changes the keys looked up here.
void BuildingMenu::FillInfoTexts() {
    if (!building) return;
    const std::string area = Base::NameOf(building->GetAreaId());
    if (titleText) titleText->SetText(Localise(area, "buildings"));
    if (descriptionText) descriptionText->SetText(Localise(area + "_description", "buildings"));
    ReadMilestones();
}

void BuildingMenu::ReadMilestones() {
    // The game gives no milestones and no multiplier text: then the texts stay empty.
    const std::vector<int> pair = Manager().GetMilestones(IdleUpgrade::Product);
    // The old pair is dropped first, so a list of fewer than two entries leaves no milestones
    // instead of stale ones. A list of 10 and 25 puts 25 in the product text and 10 in the
    // previous one, each after the level prefix.
    milestones.reset();
    if (pair.size() >= 2) milestones = std::make_pair(pair[0], pair[1]);
    if (productMilestone) productMilestone->SetText(milestones ? lvPrefix + std::to_string(milestones->second) : "");
    if (previousMilestone) previousMilestone->SetText(milestones ? lvPrefix + std::to_string(milestones->first) : "");
    const auto multiplier = Manager().GetUpgradeLevelDisplayMultiplier(IdleUpgrade::Product);
    if (multiplierText) multiplierText->SetText(multiplier ? multiplierPrefix + *multiplier : "");
}

// The building must already be the new one when this runs: the texts and the bar are both worked
// out from it.
void BuildingMenu::UpdateInfoPanel() {
    FillInfoTexts();
    UpdateSlider(true);
}

// Gives the share of the way from the first milestone to the second, held to 0..1. With milestones
// 10 and 25, level 15 gives (15 - 9) / (24 - 9) = 0.4; level 9 or lower gives 0, and level 24 or
// higher gives 1. Equal milestones return early because the division would be by zero.
float BuildingMenu::Progress() const {
    if (!milestones || !building || milestones->first == milestones->second) return 0;
    // The slider measures the building's level between the two milestones.
    const float from = static_cast<float>(milestones->first - 1);
    const float to = static_cast<float>(milestones->second - 1);
    const float level = static_cast<float>(building->GetLevelOfUpgrade());
    return Base::Clamp01((level - from) / (to - from));
}

namespace {

/// The least that the product bar shows once there is any progress, so that a start is visible.
constexpr float leastShownProgress = 0.05f;
/// The bar fills at this rate per second, and faster by up to the second rate the further it has to go.
constexpr float sliderFillSpeed = 0.3f;
constexpr float sliderCatchUpSpeed = 0.2f;
/// The filled bar's highlight stays on this long.
constexpr double sliderHoldTime = 0.25;
/// Cells slide across one after another, this far apart in seconds.
constexpr double cellSlideStagger = 0.05;

}  // namespace

// Moves the bar to the current progress. A false argument leaves everything untouched, including a
// fill that is still running.
void BuildingMenu::UpdateSlider(bool canTriggerMilestone) {
    if (!canTriggerMilestone) return;
    // Progress measures against the stored pair, so the pair is renewed before it is asked.
    ReadMilestones();
    // Two fills running at once would both write the slider's value, so the old one ends before
    // another begins.
    lerpSliderCoroutine.Stop();
    // Without milestones there is nothing to measure, and the slider keeps what it shows.
    if (!milestones || !productSlider) return;
    const float progress = Progress();
    if (progress != 0) {
        // The bar already stands at exactly this value, so neither the highlight nor a new fill is
        // started.
        if (productSlider->GetValue() == progress) return;
        // A small progress is raised to the visible minimum: 0.02 fills to 0.05, while 0.4 stays
        // 0.4.
        lerpSliderCoroutine = StartRoutine(LerpSlider(std::max(progress, leastShownProgress), false));
    } else {
        // Zero progress is treated as a milestone just reached. The animator trigger fires, the
        // bar runs to its full length, and LerpSlider then empties it for the next stretch.
        MileStoneReached();
        lerpSliderCoroutine = StartRoutine(LerpSlider(1.0f, false));
    }
}

// Fills the bar frame by frame with the panel's highlight on, then holds the highlight briefly and
// turns it off. The slider handle is tested again after each wait, as it may have gone in between.
// A target of 0 skips the fill and empties the bar at once.
Engine::Routine BuildingMenu::LerpSlider(float target, bool lastMilestone) {
    if (target != 0) {
        if (infoPanelAnimator) infoPanelAnimator->SetBool("Upgrade_Product", true);
        while (productSlider && productSlider->GetValue() < target) {
            const float value = productSlider->GetValue();
            const float gap = target - value;
            // The speed falls as the gap closes: at 0.2 with a target of 0.7 the gap is 0.5,
            // giving 0.3 + 0.2 * 0.5 = 0.4 per second. Capping the gap at 1 limits the speed to
            // 0.5.
            const float speed = gap < 0 ? sliderFillSpeed : sliderFillSpeed + sliderCatchUpSpeed * std::min(gap, 1.0f);
            // The min keeps a long frame from overshooting the target, and unscaled time keeps the
            // fill independent of the game's time scale.
            productSlider->SetValue(std::min(target, value + speed * Engine::Time::GetUnscaledDeltaTime()));
            if (productSlider->GetValue() >= target) break;
            co_await Engine::NextFrame();
        }
        // The loop only moves upwards. A bar that starts above its target, say at 0.8 for a target
        // of 0.3, skips the loop and drops here in one step.
        if (productSlider) productSlider->SetValue(target);
    }
    // A reached milestone starts an empty bar.
    if ((target == 0 || (target == 1 && !lastMilestone)) && productSlider) productSlider->SetValue(0);
    co_await Engine::RealSeconds(sliderHoldTime);
    if (infoPanelAnimator) infoPanelAnimator->SetBool("Upgrade_Product", false);
    co_await Engine::NextFrame();
}

void BuildingMenu::MileStoneReached() {
    if (infoPanelAnimator) infoPanelAnimator->SetTrigger("Milestone");
}

void BuildingMenu::ScrollLeft() {
    Scroll(false);
}

void BuildingMenu::ScrollRight() {
    Scroll(true);
}

// Switches the building before the swipe starts, so Swipe already reads the new one. Going right
// passes a negative width, which sends the old content out to the left and brings the new in from
// the right.
void BuildingMenu::Scroll(bool right) {
    building = right ? Manager().GetNextBuilding(building) : Manager().GetPreviousBuilding(building);
    const float width = Engine::Service<Engine::Screen>().GetSize().x;
    StartRoutine(Swipe(right ? -width : width));
}

// Refreshes the panel, then starts one slide for the panel and one for each cell. The slides run
// side by side, with the cells staggered: the third live cell starts about 0.1 seconds after the
// first.
Engine::Routine BuildingMenu::Swipe(float end) {
    UpdateInfoPanel();
    if (infoPanelAnimator) {
        StartRoutine(SlideAcross(Engine::Handle<Engine::Transform>(&infoPanelAnimator->GetTransform()), end));
    }
    // The loop waits between cells, and the member list could change meanwhile, so it walks a
    // copy.
    const std::vector<Engine::Handle<UpgradeCell>> cells = upgradeCells;
    for (const auto& cell : cells) {
        if (!cell) continue;
        if (building) cell->SetId(Base::NameOf(building->GetAreaId()));
        StartRoutine(SlideAcross(Engine::Handle<Engine::Transform>(&cell->GetTransform()), end));
        co_await Engine::Seconds(cellSlideStagger);
        // The cell may have been destroyed during the wait, hence the second test. The new icon is
        // set shortly after the cell has started to move.
        if (cell) UpdateCell(cell, 0, false);
    }
}

// Moves the target out, jumps it to the opposite side and brings it back to x = 0. With an end of
// -1080 it slides to -1080, is placed at 1080 and slides to 0, taking 0.15 seconds each way.
Engine::Routine BuildingMenu::SlideAcross(Engine::Handle<Engine::Transform> target, float end) {
    constexpr float duration = 0.15f;
    co_await Engine::TweenLocalX(target, end, duration);
    // The target can disappear while the first tween runs.
    if (!target) co_return;
    const Base::Vec3 position = target->GetLocalPosition();
    target->SetLocalPosition(Base::Vec3(-end, position.y, position.z));
    co_await Engine::TweenLocalX(target, 0, duration);
}

// Refreshes just the icon and its backing; the index and the flag are ignored. Cells of a locked
// area keep the look they have.
void BuildingMenu::UpdateCell(Engine::Handle<UpgradeCell> cell, int, bool) {
    if (menuType != MenuType::Building || !building || !cell) return;
    if (!Manager().GetAreaUnlocked(building->GetAreaId())) return;
    SetUpgradeIcon(cell->icon, cell->iconBacking, cell->GetIdleUpgrade());
}

void BuildingMenu::SetUpgradeIcon(Engine::Handle<Quorbit::Ui::QuorbitImage> icon,
                                  Engine::Handle<Quorbit::Ui::QuorbitImage> iconBacking,
                                  IdleUpgrade idleUpgrade) const {
    // With an empty theme list there is no first entry to fall back on, so the images stay as they
    // are.
    if (upgradeThemes.empty()) return;
    const auto found = std::find_if(upgradeThemes.begin(), upgradeThemes.end(),
                                    [idleUpgrade](const UpgradeTheme& theme) { return theme.upgrade == idleUpgrade; });
    // A kind without its own theme takes the first one in the list, unlike the two getters below,
    // which throw.
    const UpgradeTheme& theme = found != upgradeThemes.end() ? *found : upgradeThemes.front();
    if (iconBacking) iconBacking->SetColor(theme.background);
    if (icon) icon->SetSprite(theme.icon);
}

Engine::Handle<Engine::Sprite> BuildingMenu::GetUpgradeIconSprite(IdleUpgrade idleUpgrade) const {
    for (const UpgradeTheme& theme : upgradeThemes) {
        if (theme.upgrade == idleUpgrade) return theme.icon;
    }
    throw Base::KeyNotFoundError("No Icon For Upgrade {}", Base::NameOf(idleUpgrade));
}

Base::Color BuildingMenu::GetUpgradeBackingColor(IdleUpgrade idleUpgrade) const {
    for (const UpgradeTheme& theme : upgradeThemes) {
        if (theme.upgrade == idleUpgrade) return theme.background;
    }
    throw Base::KeyNotFoundError("No Icon For Upgrade {}", Base::NameOf(idleUpgrade));
}

// Returns true on every path, also when the upgrade is refused; a refusal just skips the refresh,
// the effect and the vibration. The cell is used without a test, so callers must pass a live one.
bool BuildingMenu::BuyPressed(Engine::Handle<UpgradeCell> cell, Base::Vec2 position, IdleUpgrade upgrade) {
    if (!Manager().CanUpgrade(upgrade, cell->GetId(), 0)) return true;
    // The premium multiplier is the one kind this method buys itself; for the others it refreshes
    // the menu and plays the feedback.
    if (upgrade == IdleUpgrade::PremiumProductMultiplier) Manager().UpgradePremium(cell->GetId());
    if (building) {
        // The milestones belong to the Product upgrade, so other kinds leave the bar alone.
        UpdateSlider(upgrade == IdleUpgrade::Product);
        UpdateCells();
    }
    TriggerBuyEffect(Base::Vec3(position.x, position.y, 0));
    Quorbit::HapticFeedback::ImpactVibrate(Quorbit::HapticFeedback::ImpactStyle::Light);
    for (const auto& other : upgradeCells) {
        if (other && other->GetId() == cell->GetId()) {
            UpdateCell(other, 0, false);
            break;
        }
    }
    return true;
}

// Gives the cell the area's name as its id, the same id that BuyPressed later hands to the
// manager. Titles and descriptions use the upgrade's enum name as key in the "idle" sheet. Outside
// Building mode, or without a building, the cell is left untouched.
void BuildingMenu::SetUpCell(Engine::Handle<UpgradeCell> uCell, IdleUpgrade upgrade) {
    if (menuType != MenuType::Building || !building || !uCell) return;
    uCell->Setup(Engine::Handle<GameMenu>(this), Base::NameOf(building->GetAreaId()), upgrade, false, true);
    const std::string kind = Base::NameOf(upgrade);
    if (uCell->titleText) uCell->titleText->SetText(Localise(kind, "idle"));
    if (uCell->desciptionText) uCell->desciptionText->SetText(Localise(kind + "_description", "idle"));
    ReadMilestones();
    if (upgrade == IdleUpgrade::Product && infoPanelAnimator) infoPanelAnimator->SetBool("Upgrade_Product", false);
}

bool BuildingMenu::GetSeenWarBuildingPopup() const {
    // Reads as not seen until a value has been saved.
    return GetSaveGameManager()->GetBoolean(SeenWarBuildlingPopupKey, false);
}

void BuildingMenu::SetSeenWarBuildingPopup(bool value) {
    GetSaveGameManager()->SetBoolean(SeenWarBuildlingPopupKey, value);
}

void BuildingMenu::SetColourTheme(const ThemeCollection::Theme& theme) {
    for (const auto& panel : themedPanels) {
        if (panel) panel->SetColor(theme.primaryColour);
    }
    for (const auto& effect : themedVFX) {
        if (effect) effect->SetStartColor(theme.primaryColour);
    }
    if (topPanelColourChanger) topPanelColourChanger->ChangeColour(theme.primaryColour);
}

}  // namespace Game::UI

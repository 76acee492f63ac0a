/*
 * Provides the behaviour shared by the game's menus: access to the manager, localised prefixes and
 * suffixes, the periodic refresh, closing, and purchase feedback. Setup stores the manager that
 * nearly everything else relies on, so it comes before the other calls. OnMenuEnabled starts the
 * refresh and turns world input off, and Close undoes both. The refresh calls the virtual
 * UpdateCells, which is where a derived menu brings its cells up to date.
 */
#include "screens/menus/game_menu.h"

#include "base/number_format.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/text/rich_text.h"
#include "framework/utilities/device/haptic_feedback.h"
#include "framework/utilities/pool/pool.h"
#include "framework/utilities/pool/pooled_object.h"
#include "framework/utilities/world/sound_manager.h"
#include "screens/menus/top_panel_colour_changer.h"
#include "screens/menus/upgrade_cell.h"
#include "template/economy/idle_template_game_manager.h"
#include "ui/model/ui_manager.h"
#include "ui/widgets/images/quorbit_image.h"

namespace Game::UI {

void GameMenu::Describe(Base::TypeBuilder<GameMenu>& type) {
    type.Extends<Engine::Component>()
        .Field("fullScreen", &GameMenu::fullScreen)
        .Field("buyVFX", &GameMenu::buyVFX)
        .Field("cellsParent", &GameMenu::cellsParent)
        .Field("closeSoundClip", &GameMenu::closeSoundClip)
        .Field("titleText", &GameMenu::titleText)
        .Field("closeButton", &GameMenu::closeButton)
        .Method("Close", &GameMenu::Close);
}

// Dereferences the handle without a test, so it may be called only once Setup has stored a
// manager.
Template::IdleTemplateGameManager& GameMenu::Manager() const {
    return *gameManager;
}

// The manager is stored first because the prefixes and localised texts below are all fetched
// through it. They are read once here, so a later change of world or language does not reach them
// by itself.
void GameMenu::Setup(Engine::Handle<Template::IdleTemplateGameManager> manager) {
    gameManager = manager;
    if (closeButton) closeButton->Clicked.Add(this, &GameMenu::Close);
    GetGameObject().SetActive(true);
    const int world = Manager().GetWorld();
    currencyPrefix = Manager().GetWorldCurrencyPrefix(world);
    hardCurrencyPrefix = Manager().GetWorldHardCurrencyPrefix(world);
    multiplierPrefix = Localise("multiplier_prefix", "idle");
    secondsSuffix = Localise("seconds_suffix", "idle");
    lvPrefix = Localise("level_prefix", "idle");
    percentSuffix = Localise("percent_suffix", "idle");
    capacity1Suffix = Localise("capacity1_suffix", "idle");
    capacity2Suffix = Localise("capacity2_suffix", "idle");
}

// An override has to call this version, or the menu gets no refresh and the world keeps its input.
void GameMenu::OnMenuEnabled() {
    updateCoroutine = StartRoutine(RefreshEverySecond());
    Manager().SetInputEnabled(false);
}

// Waits one frame before the first refresh, then repeats every second of real time. The loop has
// no end of its own; Close stops it through updateCoroutine.
Engine::Routine GameMenu::RefreshEverySecond() {
    co_await Engine::NextFrame();
    for (;;) {
        UpdateCells();
        co_await Engine::RealSeconds(1.0);
    }
}

void GameMenu::UpdateCell(Engine::Handle<UpgradeCell>, int) {}

void GameMenu::Close() {
    if (updateCoroutine.IsRunning()) updateCoroutine.Stop();
    updateCoroutine = {};
    // Tests the handle because Manager() would dereference it even if Setup had not run.
    if (gameManager) Manager().SetInputEnabled(true);
    const auto sounds = SoundManager::GetCurrent();
    if (sounds && closeSoundClip) {
        sounds->PlaySingleSound(closeSoundClip, true, SoundManager::MixerGroup::UiSfx, 1.0f);
    }
}

// The base version buys nothing: it plays the effect at the pressed position, vibrates and reports
// success.
bool GameMenu::BuyPressed(Engine::Handle<UpgradeCell>, Base::Vec2 position, IdleUpgrade) {
    TriggerBuyEffect(Base::Vec3(position.x, position.y, 0));
    Quorbit::HapticFeedback::ImpactVibrate(Quorbit::HapticFeedback::ImpactStyle::Light);
    return true;
}

// Takes the effect from the pool, with this menu's object passed along; a menu without an effect
// prefab shows none.
void GameMenu::TriggerBuyEffect(Base::Vec3 position) {
    if (!buyVFX) return;
    Template::Pool::GetObject<Template::IPooledObject>(buyVFX, Engine::Handle<Engine::GameObject>(&GetGameObject()),
                                                       position);
}

void GameMenu::SetIcon(Engine::Handle<Quorbit::Ui::QuorbitImage> icon,
                       Engine::Handle<Quorbit::Ui::QuorbitImage> iconBacking, const ThemeCollection::Theme& theme) {
    if (icon) icon->SetSprite(theme.themeIcon);
    if (iconBacking) iconBacking->SetColor(theme.primaryColour);
}

// Builds the value text of an upgrade. The two rates have none and return an empty string.
// Capacities put a space before their suffix, whereas the level prefix is joined directly: a
// display level of 5 gives the prefix followed at once by "5", so a wanted space must be part of
// the localised prefix.
std::string GameMenu::FormatInfoText(IdleUpgrade idleUpgrade, const std::string& itemId) {
    switch (idleUpgrade) {
        case IdleUpgrade::InputRate:
        case IdleUpgrade::ProcessingRate: return {};
        case IdleUpgrade::Product:
            // Asks for the current world's prefix instead of using currencyPrefix, which may date
            // from Setup. The "0.##" format allows up to two decimals.
            return Manager().GetWorldCurrencyPrefix(Manager().GetWorld()) +
                   Quorbit::Ui::UiManager::ShortValue(Manager().GetProductValue(itemId), "0.##");
        case IdleUpgrade::ProcessingCapacity1:
            return Base::FormatNumber(Manager().GetUpgradeLevelDisplay(idleUpgrade, itemId)) + " " + capacity1Suffix;
        case IdleUpgrade::ProcessingCapacity2:
            return Base::FormatNumber(Manager().GetUpgradeLevelDisplay(idleUpgrade, itemId)) + " " + capacity2Suffix;
        default: return lvPrefix + Base::FormatNumber(Manager().GetUpgradeLevelDisplay(idleUpgrade, itemId));
    }
}

std::string GameMenu::Localise(const std::string& localeID, const std::string& sheet) const {
    return Manager().Localise(localeID, sheet);
}

Engine::Handle<Quorbit::SaveGameManager> GameMenu::GetSaveGameManager() const {
    return Manager().GetSaveGameManager();
}

void BaseFullscreenMenu::Describe(Base::TypeBuilder<BaseFullscreenMenu>& type) {
    type.Extends<GameMenu>()
        .Field("topPanelColourChanger", &BaseFullscreenMenu::topPanelColourChanger)
        .Field("topPanelColour", &BaseFullscreenMenu::topPanelColour)
        .Field("topPanelImage", &BaseFullscreenMenu::topPanelImage)
        .Field("topPanelNotchImage", &BaseFullscreenMenu::topPanelNotchImage)
        .Field("rightGradientImage", &BaseFullscreenMenu::rightGradientImage)
        .Field("leftGradientImage", &BaseFullscreenMenu::leftGradientImage)
        .Field("prefabUpgradeCell", &BaseFullscreenMenu::prefabUpgradeCell)
        .Field("descriptionText", &BaseFullscreenMenu::descriptionText);
}

// Empties the cell list, so derived menus must add their cells after calling this.
void BaseFullscreenMenu::Setup(Engine::Handle<Template::IdleTemplateGameManager> manager) {
    GameMenu::Setup(manager);
    upgradeCells.clear();
}

}  // namespace Game::UI

/*
 * Opens, slides and closes full-screen menus, keeping one built instance per key. OpenMenu and
 * OpenVideoRewardPopup look in menuInstances first, build from the template on a miss, then pass
 * the new and the old menu to Transition, which runs Slide as a routine over several frames.
 * currentMenu is set right after the slide is started, not when it ends, so it already names the
 * incoming menu while both are moving. The animating flag makes OpenMenu, OpenVideoRewardPopup and
 * CloseMenu return early until Slide clears it.
 */
#include "screens/menus/game_menu_controller.h"

#include "base/maths.h"
#include "base/type_builder.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/time.h"
#include "framework/utilities/device/device_helper.h"
#include "screens/menus/game_menu.h"
#include "screens/menus/video_reward_popup.h"
#include "template/economy/idle_template_game_manager.h"

namespace Game::UI {

namespace {

/// Leaves room at the top of the menus for the notch of a phone whose screen has one.
constexpr float notchTopOffset = -85.0f;

// An empty handle gives null, which UpdatePosition ignores; Slide relies on this when only one of
// its two menus exists.
Engine::RectTransform* RectOf(Engine::Handle<GameMenu> menu) {
    return menu ? Engine::RectTransform::Of(menu->GetGameObject()) : nullptr;
}
}  // namespace

void MenuEntry::Describe(Base::TypeBuilder<MenuEntry>& type) {
    type.Field("key", &MenuEntry::key).Field("menuPrefab", &MenuEntry::menuPrefab);
}

void GameMenuController::Describe(Base::TypeBuilder<GameMenuController>& type) {
    type.Extends<Engine::Component>()
        .Field("root", &GameMenuController::root)
        .Field("transitionDuration", &GameMenuController::transitionDuration)
        .Field("slideInCurve", &GameMenuController::slideInCurve)
        .Field("slideOutCurve", &GameMenuController::slideOutCurve)
        .Field("menuPrefabs", &GameMenuController::menuPrefabs)
        .Field("bannerSpacer", &GameMenuController::bannerSpacer)
        .Method("CloseMenu", &GameMenuController::CloseMenu)
        .Method("ForceCloseMenu", &GameMenuController::ForceCloseMenu);
}

void GameMenuController::Setup(Engine::Handle<Template::IdleTemplateGameManager> manager) {
    gameManager = manager;
    canvas = Engine::Handle<Engine::RectTransform>(Engine::RectTransform::Of(GetGameObject()));
    if (Quorbit::Helper::DeviceHelper::IsIPhoneX() && root) {
        root->SetOffsetMax(Base::Vec2(root->GetOffsetMax().x, notchTopOffset));
    }
    // The event reports changes only, so the spacer's starting state has to be read from the
    // manager here.
    if (bannerSpacer) bannerSpacer->SetActive(gameManager->GetBannerVisible());
    gameManager->BannerVisibilityHasChanged.Add(this, [this](bool visible) {
        if (bannerSpacer) bannerSpacer->SetActive(visible);
    });
}

Engine::Handle<GameMenu> GameMenuController::GetMenuPrefab(const std::string& key) const {
    // The first entry with the key wins, so a later duplicate is never reached.
    for (const MenuEntry& entry : menuPrefabs) {
        if (entry.key == key) return entry.menuPrefab;
    }
    return {};
}

Engine::Handle<GameMenu> GameMenuController::OpenMenu(const std::string& menuId, int id) {
    if (animating) return {};
    currentMenuIndex = id;
    Engine::Handle<GameMenu> menu;
    if (const auto* made = menuInstances.Find(menuId)) {
        menu = *made;
    } else if (const auto prefab = GetMenuPrefab(menuId)) {
        menu = Engine::Instantiate(prefab);
        // Setup runs once per instance, when it is built; a menu found in menuInstances is shown
        // again without it.
        menu->Setup(gameManager);
        menuInstances.Add(menuId, menu);
        menu->GetGameObject().SetParent(root ? Engine::Handle<Engine::GameObject>(&root->GetGameObject()) : nullptr,
                                        Engine::Keep::WorldPose);
        // Keeping the world pose can leave a local scale other than one under a scaled parent, so
        // scale and offsets are set afresh after the parent.
        menu->GetTransform().SetLocalScale(Base::One);
        if (auto* rect = RectOf(menu)) {
            rect->SetOffsetMin(Base::Vec2(0, 0));
            rect->SetOffsetMax(Base::Vec2(0, 0));
        }
    }
    // An unchanged menu must not slide: it would be both the incoming and the outgoing one, and
    // Slide would end by deactivating it.
    if (menu != currentMenu) Transition(menu, currentMenu);
    currentMenu = menu;
    return menu;
}

Engine::Handle<GameMenu> GameMenuController::OpenVideoRewardPopup(const std::string& menuId,
                                                                  Engine::Handle<Game::AdPowerUpButton> adPowerUp) {
    if (animating) return {};
    Engine::Handle<VideoRewardPopup> popup;
    if (const auto* made = menuInstances.Find(menuId)) {
        // The map is shared with OpenMenu, so the key may already hold a menu of another kind; the
        // cast then gives none and the call ends below without a slide.
        popup = made->As<VideoRewardPopup>();
    } else if (const auto prefab = GetMenuPrefab(menuId).As<VideoRewardPopup>()) {
        popup = Engine::Instantiate(prefab);
        popup->Setup(gameManager);
        menuInstances.Add(menuId, popup);
        popup->GetGameObject().SetParent(root ? Engine::Handle<Engine::GameObject>(&root->GetGameObject()) : nullptr,
                                         Engine::Keep::LocalPose);
    }
    if (!popup) return {};
    popup->Show(adPowerUp);
    // Already current, it is only refilled: sliding it out as well as in would leave it hidden yet current.
    if (popup != currentMenu) Transition(popup, currentMenu);
    currentMenu = popup;
    return popup;
}

// The key is taken by value because the routine may still need it frames after the caller's string
// is gone.
void GameMenuController::OpenMenuAfterClose(std::string menuId, int id) {
    StartRoutine(OpenWhenStill(std::move(menuId), id));
}

Engine::Routine GameMenuController::OpenWhenStill(std::string menuId, int id) {
    while (animating) co_await Engine::NextFrame();
    OpenMenu(menuId, id);
}

void GameMenuController::CloseMenu() {
    if (animating) return;
    // With no current menu the slide still runs, moves nothing and raises TransitionDoneAction
    // with none.
    Transition({}, currentMenu);
    currentMenu = {};
}

void GameMenuController::ForceCloseMenu() {
    if (!currentMenu) return;
    currentMenu->GetGameObject().SetActive(false);
    currentMenu = {};
}

void GameMenuController::DestroyMenu(const std::string& menuId) {
    const auto* made = menuInstances.Find(menuId);
    if (!made || *made == currentMenu) return;
    // The handle is copied out because made points into the map and must not be used after Remove.
    const Engine::Handle<GameMenu> menu = *made;
    menuInstances.Remove(menuId);
    if (!menu) return;
    menu->Shutdown();
    Engine::Destroy(Engine::Handle<Engine::GameObject>(&menu->GetGameObject()));
}

void GameMenuController::Transition(Engine::Handle<GameMenu> slideIn, Engine::Handle<GameMenu> slideOut) {
    StartRoutine(Slide(slideIn, slideOut));
}

// Both menus move at the same time on the y axis, between 0 (in place) and minus the canvas height
// (out of view). With a height of 1920 and linear curves, half-way through the incoming menu is at
// -960 on its way to 0 and the outgoing one at -960 on its way to -1920.
Engine::Routine GameMenuController::Slide(Engine::Handle<GameMenu> slideIn, Engine::Handle<GameMenu> slideOut) {
    const float distance = canvas ? -canvas->GetSizeDelta().y : 0.0f;
    if (slideIn) {
        slideIn->GetGameObject().SetActive(true);
        slideIn->OnMenuEnabled();
        // Placed at the far end before the first frame of the loop, so the newly activated menu
        // doesn't show up in its final place.
        UpdatePosition(RectOf(slideIn), distance, distance, 0);
    }
    animating = true;
    float elapsed = 0;
    while (elapsed <= transitionDuration) {
        const float progress = Base::Clamp01(elapsed / transitionDuration);
        UpdatePosition(RectOf(slideIn), distance, 0, slideInCurve.Evaluate(progress));
        UpdatePosition(RectOf(slideOut), 0, distance, slideOutCurve.Evaluate(progress));
        elapsed += Engine::Time::GetUnscaledDeltaTime();
        co_await Engine::EndOfFrame();
    }
    // The last pass of the loop may fall short of full progress, and a curve need not end at 1, so
    // both end positions are set outright.
    UpdatePosition(RectOf(slideIn), 0, 0, 0);
    UpdatePosition(RectOf(slideOut), distance, distance, 0);
    if (slideOut) {
        slideOut->GetGameObject().SetActive(false);
        slideOut->OnMenuDisabled();
    }
    if (slideIn) slideIn->OnMenuAppeared();
    // Cleared before the event is raised, so a listener can open the next menu at once.
    // OnMenuAppeared runs while the flag is still set, so an OpenMenu call made from there returns
    // none.
    animating = false;
    TransitionDoneAction.Raise(slideIn);
}

// Changes y only and keeps x. The clamp cuts off any overshoot of a curve: from -1920 to 0, t =
// 0.25 gives -1440, and t = 1.2 gives 0.
void GameMenuController::UpdatePosition(Engine::RectTransform* menu, float from, float to, float t) {
    if (!menu) return;
    const Base::Vec2 position = menu->GetAnchoredPosition();
    menu->SetAnchoredPosition(Base::Vec2(position.x, from + (to - from) * Base::Clamp01(t)));
}

bool GameMenuController::IsMenuOfTypeOpen(const Base::TypeInfo& menuType) const {
    return currentMenu && &currentMenu->GetType() == &menuType;
}

bool GameMenuController::IsMenuOpen(const std::string& menuId) const {
    const auto* made = menuInstances.Find(menuId);
    // An instance that is built but hidden doesn't count as open. The middle test keeps an empty
    // stored handle from matching an empty currentMenu.
    return made && *made && *made == currentMenu;
}

}  // namespace Game::UI

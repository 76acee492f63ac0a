// What the screens and the world ask of the manager: covering the screen, input, the camera, panels and the camp.

#include "framework/runtime/operations/disposable.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/economy/idle_world.h"
#include "template/monetisation/power_ups/ads_controller.h"

namespace Template {
namespace {

constexpr float FocusDuration = 1;

}  // namespace

/// Counts itself among those that cover the screen until it is disposed. Disposing it again is harmless.
class IdleTemplateGameManager::ScreenCoveredHandle final : public Quorbit::IDisposable {
public:
    explicit ScreenCoveredHandle(IdleTemplateGameManager& manager) : parent(&manager) {
        if (manager.screenCoveredCount++ == 0) manager.UiHasCoveredScreen.Raise(true);
    }

    void Dispose() override {
        const auto manager = std::exchange(parent, nullptr);
        if (manager && manager->screenCoveredCount-- == 1) manager->UiHasCoveredScreen.Raise(false);
    }

private:
    Engine::Handle<IdleTemplateGameManager> parent;
};

IdleTemplateGameManager::Hold IdleTemplateGameManager::SetScreenCovered() {
    return std::make_shared<ScreenCoveredHandle>(*this);
}

void IdleTemplateGameManager::SetInputEnabled(bool enable) {
    inputEnabled = enable;
    if (cameraController) IdleWorld::Get().SetInputEnabled(*cameraController, enable);
}

/// Keeps the zoom. With `showReview`, a prompt may follow once the camera is there.
void IdleTemplateGameManager::FocusOnBuilding(AreaId area, bool showReview) {
    const auto building = FindBuilding(Base::NameOf(area));
    if (!building || !cameraController) return;
    IdleWorld::Get().PanToBuilding(*cameraController, *building, FocusDuration,
                                   [self = Engine::Handle<IdleTemplateGameManager>(this), showReview] {
                                       if (showReview && self) self->ShowDialog();
                                   });
}

void IdleTemplateGameManager::UnlockCamera() {
    if (cameraController) {
        IdleWorld::Get().UnlockCamera(*cameraController);
    }
}

void IdleTemplateGameManager::SetShowUIButtons(bool value) {
    if (adsController) adsController->GetGameObject().SetActive(value);
    presenter->SetUiButtonsShown(value);
    showUIButtons = value;
}

void IdleTemplateGameManager::SetSettingsButtonEnabled(bool value) {
    presenter->SetSettingsButtonEnabled(value);
}

bool IdleTemplateGameManager::IsDisplayingMenu() const {
    return presenter->IsDisplayingMenu();
}

bool IdleTemplateGameManager::ShowJoinDiscord() {
    return presenter->ShowJoinDiscord();
}

bool IdleTemplateGameManager::ShowNoAdvertsIAP() {
    return presenter->ShowNoAdvertsIAP();
}

bool IdleTemplateGameManager::ShowDoubleMoneyIAP() {
    return presenter->ShowDoubleMoneyIAP();
}

bool IdleTemplateGameManager::ShowPopup(const std::string& title, Engine::Handle<Engine::GameObject> prefab,
                                        Action onClose) {
    return presenter->ShowPopup(title, prefab, std::move(onClose));
}

void IdleTemplateGameManager::OpenPanel(AreaId area) {
    currentBuilding = FindBuilding(Base::NameOf(area));
}

/// The template has no panels of its own to open.
void IdleTemplateGameManager::OpenPanel(const std::string&) {
    currentBuilding = nullptr;
}

int IdleTemplateGameManager::GetCurrentSoldiers() const {
    return IdleWorld::Get().GetNumberOfActiveCharacters();
}

void IdleTemplateGameManager::RefreshData() {
    if (buildingsController) IdleWorld::Get().RefreshData(*buildingsController);
}

}  // namespace Template

// What the screens and the world ask of the manager: covering the screen, input, the camera, panels and the camp.

#include "template/economy/idle_screen.h"

#include "framework/runtime/operations/disposable.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/economy/idle_world.h"
#include "template/monetisation/power_ups/ads_controller.h"

namespace Template {
namespace {

constexpr float FocusDuration = 1;

}  // namespace

// Valid only because the manager derives from IdleScreen; the protected constructor prevents a
// free-standing one.
IdleTemplateGameManager& IdleScreen::Owner() {
    return static_cast<IdleTemplateGameManager&>(*this);
}

const IdleTemplateGameManager& IdleScreen::Owner() const {
    return static_cast<const IdleTemplateGameManager&>(*this);
}

/// Counts itself among those that cover the screen until it is disposed. Disposing it again is harmless.
class IdleScreen::ScreenCoveredHandle final : public Quorbit::IDisposable {
public:
    explicit ScreenCoveredHandle(IdleTemplateGameManager& manager) : parent(&manager) {
        IdleScreen& screen = manager;
        // Only the step from 0 to 1 raises the event. With two handles, true is raised once for
        // the first, disposing either one lowers the count from 2 to 1 in silence, and disposing
        // the other raises false.
        if (screen.screenCoveredCount++ == 0) screen.UiHasCoveredScreen.Raise(true);
    }

    void Dispose() override {
        // The parent is emptied before the event goes out, so a listener that disposes this handle
        // again cannot lower the count twice.
        const auto manager = std::exchange(parent, nullptr);
        if (!manager) return;
        IdleScreen& screen = *manager;
        if (screen.screenCoveredCount-- == 1) screen.UiHasCoveredScreen.Raise(false);
    }

private:
    Engine::Handle<IdleTemplateGameManager> parent;
};

// The caller has to call Dispose. Merely dropping the handle leaves the count raised and the
// screen covered.
std::shared_ptr<Quorbit::IDisposable> IdleScreen::SetScreenCovered() {
    return std::make_shared<ScreenCoveredHandle>(Owner());
}

void IdleScreen::SetInputEnabled(bool enable) {
    // The flag is set even when there is no camera controller; only the camera's part is skipped
    // then.
    inputEnabled = enable;
    if (const auto camera = Owner().GetCameraController()) IdleWorld::Get().SetInputEnabled(*camera, enable);
}

/// Keeps the zoom. With `showReview`, a prompt may follow once the camera is there.
void IdleScreen::FocusOnBuilding(AreaId area, bool showReview) {
    auto& manager = Owner();
    const auto building = manager.FindBuilding(Base::NameOf(area));
    const auto camera = manager.GetCameraController();
    // Without a building or a camera there is no pan, and so no prompt either, even when one was
    // asked for.
    if (!building || !camera) return;
    IdleWorld::Get().PanToBuilding(*camera, *building, FocusDuration,
                                   [self = Engine::Handle<IdleTemplateGameManager>(&manager), showReview] {
                                       if (showReview && self) self->ShowDialog();
                                   });
}

void IdleScreen::UnlockCamera() {
    if (const auto camera = Owner().GetCameraController()) {
        IdleWorld::Get().UnlockCamera(*camera);
    }
}

void IdleScreen::SetShowUIButtons(bool value) {
    auto& manager = Owner();
    // The advert controller is optional. The presenter and the stored flag are updated whether or
    // not it exists.
    if (const auto adverts = manager.GetAdsController()) adverts->GetGameObject().SetActive(value);
    manager.GetIdlePresenter().SetUiButtonsShown(value);
    showUIButtons = value;
}

void IdleScreen::SetSettingsButtonEnabled(bool value) {
    Owner().GetIdlePresenter().SetSettingsButtonEnabled(value);
}

bool IdleScreen::IsDisplayingMenu() const {
    return Owner().GetIdlePresenter().IsDisplayingMenu();
}

bool IdleScreen::ShowJoinDiscord() {
    return Owner().GetIdlePresenter().ShowJoinDiscord();
}

bool IdleScreen::ShowNoAdvertsIAP() {
    return Owner().GetIdlePresenter().ShowNoAdvertsIAP();
}

bool IdleScreen::ShowDoubleMoneyIAP() {
    return Owner().GetIdlePresenter().ShowDoubleMoneyIAP();
}

bool IdleScreen::ShowPopup(const std::string& title, Engine::Handle<Engine::GameObject> prefab,
                           std::function<void()> onClose) {
    return Owner().GetIdlePresenter().ShowPopup(title, prefab, std::move(onClose));
}

void IdleScreen::OpenPanel(AreaId area) {
    // The result is stored as it comes, so an area without a building leaves no current building.
    currentBuilding = Owner().FindBuilding(Base::NameOf(area));
}

/// The template has no panels of its own to open.
void IdleScreen::OpenPanel(const std::string&) {
    // Without this, GetCurrentBuilding would still answer with the building of the panel opened
    // before.
    currentBuilding = nullptr;
}

// Counted from the world on each call. IsSpaceInBase compares it with the maximum, so at the
// default of 500 there is room at 499 and none at 500.
int IdleScreen::GetCurrentSoldiers() const {
    return IdleWorld::Get().GetNumberOfActiveCharacters();
}

void IdleScreen::RefreshData() {
    if (const auto buildings = Owner().GetBuildingsController()) IdleWorld::Get().RefreshData(*buildings);
}

}  // namespace Template

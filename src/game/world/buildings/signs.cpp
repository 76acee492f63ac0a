#include "game/world/buildings/signs.h"

#include "engine/camera/camera_brain.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/text/rich_text.h"
#include "engine/text/world_text.h"
#include "framework/data/localisation/template_data_manager.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/game_idle_template_initialiser.h"
#include "game/world/idle_game_manager.h"

namespace Game {

namespace {

/// How often the management arrow looks again whether anything can be unlocked: often enough for a sign, and cheap.
constexpr float priceCheckInterval = 1.0f;

Engine::Handle<GameIdleTemplateInitialiser> FindInitialiser() {
    return Engine::GetScenes().FindComponent<GameIdleTemplateInitialiser>();
}

}  // namespace

void Sign::Start() {
    if (set) return;
    const auto initialiser = FindInitialiser();
    if (!initialiser) return;
    const auto text = GetComponentInChildren<Engine::WorldText>();
    if (!text) return;
    key = text->GetText();
    Write(initialiser->GetDataManager()->ConvertLocalisationText(key));
    if (const auto gameManager = initialiser->GetGameManager()) {
        gameManager->LanguageHasChanged.Add(this, &Sign::Translate);
    }
    set = true;
}

void Sign::Translate() {
    if (!set || refreshed) return;
    if (const auto initialiser = FindInitialiser()) {
        Write(initialiser->GetDataManager()->ConvertLocalisationText(key));
    }
}

void Sign::Refresh(const Building& building) {
    const std::string name = building.GetLocalisedName();
    if (name.empty()) return;
    Write(name);
    set = true;
    refreshed = true;
}

void Sign::Write(const std::string& value) const {
    const auto text = GetComponentInChildren<Engine::WorldText>();
    if (!text) return;
    // Names and keys are shown as they are, never read as markup.
    text->SetRichText(false);
    text->SetParseControlCharacters(false);
    text->SetUseMaxVisibleDescender(false);
    text->SetKerning(false);
    text->SetText(value);
}

void NameSign::SetName(std::string_view name) const {
    for (const auto& text : GetComponentsInChildren<Engine::RichText>()) text->SetText(name);
}

void HiddenBehindPopups::LateUpdate() {
    if (!controller) controller = BuildingsController::Find();
    if (!brain) {
        if (const auto camera = Engine::Camera::GetMain()) brain = camera->GetComponent<Engine::CameraBrain>();
    }
    // A closed popup's close-up goes on showing until the camera has blended back to the camp.
    const bool show = (!controller || !controller->IsViewingBuildingMenu()) && (!brain || brain->IsSettled());
    if (show == std::exchange(shown, show)) return;
    for (const auto& child : GetGameObject().GetChildren()) child->SetActive(show);
}

void Management::Describe(Base::TypeBuilder<Management>& type) {
    type.Extends<Engine::Component>().Field("arrow", &Management::arrow);
}

Engine::Routine Management::WatchPrices() {
    co_await Engine::Seconds(priceCheckInterval);
    for (;;) {
        if (!gameManager) {
            if (const auto controller = BuildingsController::Find()) gameManager = controller->GetGameManager();
        }
        if (gameManager && arrow) {
            const auto controller = gameManager->GetBuildingsController();
            arrow->SetActive(controller && controller->CanUnlockAnything());
        }
        co_await Engine::Seconds(priceCheckInterval);
    }
}

}  // namespace Game

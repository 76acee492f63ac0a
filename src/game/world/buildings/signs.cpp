#include "game/world/buildings/signs.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/animation/clip_player.h"
#include "engine/camera/camera_brain.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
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
/// How many poses of its clip a hint that must show whole is measured in.
constexpr int reachPoses = 16;

Engine::Handle<GameIdleTemplateInitialiser> FindInitialiser() {
    return Engine::GetScenes().FindComponent<GameIdleTemplateInitialiser>();
}

/// The height of the top of the models that show of an object, those below `except` aside; none when none shows.
std::optional<float> FindTop(const Engine::GameObject& object, const Engine::GameObject& except) {
    std::optional<float> top;
    for (const auto& model : object.GetComponentsInChildren<Engine::MeshRenderer>()) {
        bool excepted = false;
        for (const Engine::GameObject* above = &model->GetGameObject(); above && !excepted;
             above = above->GetParent().Get()) {
            excepted = above == &except;
        }
        if (excepted) continue;
        const float y = model->GetBounds().GetMax().y;
        top = top ? std::max(*top, y) : y;
    }
    return top;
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

void HiddenBehindPopups::Describe(Base::TypeBuilder<HiddenBehindPopups>& type) {
    type.Extends<Engine::Component>()
        .Field("whole", &HiddenBehindPopups::whole)
        .Field("coveredHeight", &HiddenBehindPopups::coveredHeight)
        .Field("coveredBelow", &HiddenBehindPopups::coveredBelow);
}

void HiddenBehindPopups::Start() {
    if (!whole) return;
    // Measured once, over the poses of one turn of the clip, so that a bob or a turn never takes it over an edge
    // unseen, and it never flickers there.
    const Base::Mat4 toLocal = glm::inverse(GetTransform().GetLocalToWorld());
    const auto measure = [&] {
        for (const auto& model : GetComponentsInChildren<Engine::Renderer>()) {
            const Base::Bounds bounds = model->GetBounds().Transformed(toLocal);
            if (!reach) reach = bounds;
            reach->Encapsulate(bounds);
        }
    };
    const auto player = GetComponent<Engine::ClipPlayer>();
    const auto clip = player ? player->GetClip() : nullptr;
    if (!clip) {
        measure();
        return;
    }
    const float time = player->GetNormalizedTime();
    for (int pose = 0; pose < reachPoses; ++pose) {
        player->Sample(clip->GetName(), static_cast<float>(pose) / reachPoses);
        measure();
    }
    player->SetNormalizedTime(time);
    player->Sample();
}

bool HiddenBehindPopups::ShowsWhole() const {
    if (!reach || !brain) return true;
    std::array<Base::Vec3, 8> corners = reach->GetCorners();
    for (Base::Vec3& corner : corners) corner = GetTransform().TransformPoint(corner);
    return brain->ShowsWhole(corners, coveredHeight, coveredBelow);
}

void HiddenBehindPopups::LateUpdate() {
    if (!controller) controller = BuildingsController::Find();
    if (!brain) {
        if (const auto camera = Engine::Camera::GetMain()) brain = camera->GetComponent<Engine::CameraBrain>();
    }
    // A closed popup's close-up goes on showing until the camera has blended back to the camp.
    const bool show = (!controller || !controller->IsViewingBuildingMenu()) && (!brain || brain->IsSettled()) &&
                      (!whole || ShowsWhole());
    if (show == std::exchange(shown, show)) return;
    for (const auto& child : GetGameObject().GetChildren()) child->SetActive(show);
}

void Management::Describe(Base::TypeBuilder<Management>& type) {
    type.Extends<Engine::Component>().Field("arrow", &Management::arrow);
}

void Management::Start() {
    if (arrow) {
        const Base::Vec3 position = arrow->GetTransform().GetPosition();
        arrowClearance = position.y - FindTop(GetGameObject(), *arrow).value_or(GetTransform().GetPosition().y);
    }
    StartRoutine(WatchPrices());
}

void Management::PointAt(const Building& building) const {
    Base::Vec3 position = building.GetTransform().GetPosition();
    position.y = FindTop(building.GetGameObject(), *arrow).value_or(position.y) + arrowClearance;
    arrow->GetTransform().SetPosition(position);
}

Engine::Routine Management::WatchPrices() {
    co_await Engine::Seconds(priceCheckInterval);
    for (;;) {
        if (!gameManager) {
            if (const auto controller = BuildingsController::Find()) gameManager = controller->GetGameManager();
        }
        if (gameManager && arrow) {
            const auto controller = gameManager->GetBuildingsController();
            const bool affordable = controller && controller->CanUnlockAnything();
            // It points at the building that can be bought, where a tap opens the popup that sells it.
            if (affordable) PointAt(*controller->GetNextToUnlock());
            arrow->SetActive(affordable);
        }
        co_await Engine::Seconds(priceCheckInterval);
    }
}

}  // namespace Game

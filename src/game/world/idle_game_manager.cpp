/*
 * Adds taps on buildings and money pop-ups over characters to the template's manager. While input
 * is enabled, each Update looks at the first touch; tapTime carries its start from frame to frame,
 * and a short, still touch ends in a ray that taps the building it hits. Pop-ups take another
 * path: SetupScene subscribes ShowMoneyPopup to ProductHasProcessed, which passes the amount to
 * the payer's CharacterMoneyCollect.
 */
#include "game/world/idle_game_manager.h"

#include "engine/canvas/events/event_system.h"
#include "engine/core/machine/input.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "game/world/feedback/character_money_collect.h"
#include "game/world/vehicles/character_spawner.h"
#include "ui/model/ui_manager.h"

namespace Game {
namespace {

constexpr double LongestTap = 0.3;
/// In pixels: a touch that moves further in one frame is a drag.
constexpr float TapSlack = 6;

// Without an event system no touch counts as being over the UI.
bool IsOverUi(const Engine::Touch& touch) {
    const auto events = Engine::EventSystem::GetCurrent();
    return events && events->IsPointerOverGameObject(touch.fingerId);
}

}  // namespace

void IdleGameManager::Describe(Base::TypeBuilder<IdleGameManager>& type) {
    type.Extends<IdleTemplateGameManager>();
}

bool IdleGameManager::IsSpaceInBase() const {
    return GetCurrentSoldiers() <= GetBuildingsController()->GetMaxCharacters();
}

void IdleGameManager::RefreshData() {
    IdleTemplateGameManager::RefreshData();
    // There is none until SetupScene has found one, and a scene need not have it.
    if (characterDrop) characterDrop->RefreshData();
}

void IdleGameManager::SetupScene(const std::shared_ptr<IScene>& scene) {
    IdleTemplateGameManager::SetupScene(scene);
    for (const auto& root : scene->GetRootGameObjectList()) {
        // Looks at the root objects themselves, not at their children. The first one found is
        // kept.
        if (!characterDrop) characterDrop = root->GetComponent<Demo::CharachterDrop>();
    }
    ProductHasProcessed.Add(this, &IdleGameManager::ShowMoneyPopup);
}

void IdleGameManager::Update() {
    IdleTemplateGameManager::Update();
    if (GetInputEnabled()) DetectTap();
}

void IdleGameManager::DetectTap() {
    const auto touches = Engine::Service<Engine::Input>().GetTouches();
    if (touches.empty()) return;

    const Engine::Touch& touch = touches.front();
    switch (touch.phase) {
        case Engine::TouchPhase::Began:
            // A touch that begins on the UI sets no start time, so its end finds nothing to act
            // on.
            if (!IsOverUi(touch)) tapTime = Engine::Time::GetTime();
            break;
        case Engine::TouchPhase::Moved:
            // The movement is not summed up: 5 pixels in each of three frames leave the tap alive,
            // 7 in a single frame end it.
            if (glm::length(touch.deltaPosition) > TapSlack) tapTime.reset();
            break;
        case Engine::TouchPhase::Cancelled: tapTime.reset(); break;
        case Engine::TouchPhase::Ended:
            // A touch that ends on a dialog which came up under the finger meanwhile is the dialog's, not the camp's.
            if (const auto began = std::exchange(tapTime, std::nullopt)) {
                // The exchange has cleared the start time whatever comes of this. A touch from
                // 10.0 to 10.2 is a tap; one that lasts until 10.4 is not.
                if (Engine::Time::GetTime() - *began < LongestTap && !IsOverUi(touch)) TapAt(touch.position);
            }
            break;
        case Engine::TouchPhase::Stationary: break;
    }
}

void IdleGameManager::TapAt(Base::Vec2 screenPosition) {
    if (!GetMainCam()) return;
    const Engine::LayerMask buildings = Engine::Layers::MaskOf(Engine::Layers::Buildings);
    // Only the Buildings layer is tested, so objects on other layers do not block the tap.
    const auto hit = Engine::GetPhysics().Raycast(GetMainCam()->ScreenPointToRay(screenPosition), buildings);
    if (!hit) return;
    // The collider may sit on a child of the building, hence the search through its parents.
    if (const auto building = hit->collider->GetComponentInParent<Building>()) building->Tap();
}

// The reference may be a character or the money display itself. For anything else, or a character
// without a display, nothing is shown here.
void IdleGameManager::ShowMoneyPopup(int, double value, Engine::Handle<Engine::Object> reference) {
    const auto character = reference.As<Character>();
    const auto popup = character ? character->GetMoneyCollect() : reference.As<CharacterMoneyCollect>();
    if (popup) popup->CollectMoney(Quorbit::Ui::UiManager::ShortValue(value, "0"));
}

}  // namespace Game

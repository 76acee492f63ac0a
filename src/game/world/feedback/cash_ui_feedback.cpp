/*
 * Shows a pooled pop-up with the amount earned above the object that a product was processed for.
 * Start subscribes to the manager's ProductHasProcessed and fills the pool; each event then finds
 * a position, takes a CoinsPopUp from the pool and hands it the formatted amount. From there the
 * pop-up looks after itself: a routine watches its animations frame by frame and gives it back to
 * the pool when they are done.
 */
#include "game/world/feedback/cash_ui_feedback.h"

#include "base/number_format.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/text/rich_text.h"
#include "framework/utilities/pool/pool.h"
#include "game/world/idle_game_manager.h"

namespace Game {
namespace {

/// Enough pop-ups for the earnings of a busy camp at once, made before the first is needed.
constexpr int precachedPopUps = 10;
/// Above the roof of the building that earned, so that the coins do not sink into it.
constexpr float popUpHeight = 5;
/// Pop-ups face the camera, which looks down on the camp from its corner.
constexpr float popUpPitch = 45;
constexpr float popUpYaw = 45;

// The event passes a plain Object, so the position is sought first as a game object and then as a
// component. Anything else has no place in the world, and the caller shows nothing.
std::optional<Base::Vec3> GetPositionOf(const Engine::Handle<Engine::Object>& reference) {
    if (const auto object = reference.As<Engine::GameObject>()) return object->GetTransform().GetPosition();
    if (const auto component = reference.As<Engine::Component>()) return component->GetTransform().GetPosition();
    return std::nullopt;
}

}  // namespace

void CoinsPopUp::Describe(Base::TypeBuilder<CoinsPopUp>& type) {
    type.Extends<Engine::Component>().Field("text", &CoinsPopUp::text);
}

void CoinsPopUp::ShowMoneyEarned(std::string_view amount, Base::Quat rotation) {
    if (text) {
        text->SetText(amount);
        // Nothing in this class scales the text up again.
        text->GetTransform().SetLocalScale(Base::Zero);
        text->GetTransform().SetRotation(rotation);
    }
    // A pop-up that is already active would see no change from being switched on alone, so it goes
    // off first.
    GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
    StartRoutine(RecycleWhenPlayed());
}

// A clip player counts while it plays. An animator counts until its state has run through once:
// 0.4 is still under way, 1 is done, so a looping state does not hold the pop-up for ever.
// Animators that are disabled or lack a controller are passed over.
bool CoinsPopUp::IsAnimating() const {
    for (const auto& clips : GetComponentsInChildren<Engine::ClipPlayer>()) {
        if (clips->IsPlaying()) return true;
    }
    for (const auto& animator : GetComponentsInChildren<Engine::Animator>()) {
        if (animator->IsEnabled() && animator->GetController() && animator->GetCurrentState().normalizedTime < 1) {
            return true;
        }
    }
    return false;
}

Engine::Routine CoinsPopUp::RecycleWhenPlayed() {
    // Its animation starts with the next frame.
    do {
        co_await Engine::NextFrame();
    } while (IsAnimating());
    // This has to be the last step, since the pool may hand the same pop-up out again afterwards.
    Template::Pool::Recycle(this);
}

void CoinsPopUp::Recycle() {
    if (text) text->GetTransform().SetLocalScale(Base::Zero);
    GetGameObject().SetActive(false);
}

void CashUIFeedback::Describe(Base::TypeBuilder<CashUIFeedback>& type) {
    type.Extends<Engine::Component>()
        .Field("coins", &CashUIFeedback::coins, Base::Required)
        .Field("cam", &CashUIFeedback::cam);
}

void CashUIFeedback::Start() {
    // The search takes in inactive objects, so the manager is found even while it is switched off.
    idleGameManager = Engine::GetScenes().FindComponent<IdleGameManager>(Engine::Inactive::Include);
    if (idleGameManager) idleGameManager->ProductHasProcessed.Add(this, &CashUIFeedback::OnProcessProduct);
    if (coins) Template::Pool::Precache<CoinsPopUp>(&coins->GetGameObject(), precachedPopUps);
}

void CashUIFeedback::OnProcessProduct(int, double value, Engine::Handle<Engine::Object> reference) {
    if (!reference || !coins || !idleGameManager) return;
    const std::optional<Base::Vec3> position = GetPositionOf(reference);
    if (!position) return;
    // A building at height 2 gets its pop-up at height 7.
    const auto popUp = Template::Pool::GetObject<CoinsPopUp>(&coins->GetGameObject(), &GetGameObject(),
                                                             *position + Base::Up * popUpHeight,
                                                             Base::FromEuler(popUpPitch, popUpYaw, 0));
    const std::string amount =
        idleGameManager->GetWorldCurrencyPrefix(idleGameManager->GetWorld()) + Base::FormatNumber(value);
    // This rotation goes to the text alone. Without a cam it is the identity, not the pitch and
    // yaw given to the pop-up above.
    popUp->ShowMoneyEarned(amount, cam ? cam->GetTransform().GetRotation() : Base::IdentityRotation);
}

}  // namespace Game

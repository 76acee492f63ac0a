/*
 * Shows earned money in two ways: pooled coins that start at a world position and move the
 * displayed balance on, and screen-space effects that fade out in cells of the panel. Products
 * reach the first through the position of the object they refer to. The second turns an amount
 * into delayed single effects, each of which reuses an idle entry of its currency's list or clones
 * a new cell, and then leaves the fade to a coroutine.
 */
#include "engine/canvas/canvas.h"
#include "engine/core/transform.h"
#include "framework/utilities/pool/pool.h"
#include "screens/main_menu/data/idle_panel_data.h"
#include "screens/main_menu/earn_effect.h"
#include "screens/main_menu/main_menu_panel.h"
#include "template/economy/idle_template_game_manager.h"
#include "ui/model/ui_manager.h"
#include "ui/model/ui_panel.h"

namespace Template {
namespace {

constexpr float UIEarnEffectInterval = 0.2f;
/// The panel's canvas that world earn effects fly on.
constexpr std::size_t EarnEffectCanvas = 2;

}  // namespace

Engine::Handle<Quorbit::Ui::UiPanel> FindUiPanel(const Quorbit::IScene& scene) {
    for (const auto& root : scene.GetRootGameObjectList()) {
        // Inactive objects are searched too, so a panel that is switched off is still found. The
        // first root that has one wins.
        if (const auto panel = root->GetComponentInChildren<Quorbit::Ui::UiPanel>(Engine::Inactive::Include)) {
            return panel;
        }
    }
    return nullptr;
}

void MainMenuPanel::OnProcessProduct(int, double value, Engine::Handle<Engine::Object> referenceObject) {
    Base::Vec3 position;
    // The position is looked up only if earn effects are supported. A reference that is neither a
    // game object nor a component gives no position, and so no effect.
    if (gameManager->SupportsEarnEffect() && GetReferenceObjectPosition(referenceObject, position)) {
        TriggerEarnEffect(value, position, gameManager->GetSoftBounceAnimator());
    }
}

bool MainMenuPanel::GetReferenceObjectPosition(Engine::Handle<Engine::Object> referenceObject, Base::Vec3& position) {
    position = Base::Zero;
    if (const auto object = referenceObject.As<Engine::GameObject>()) {
        position = object->GetTransform().GetPosition();
        return true;
    }
    if (const auto component = referenceObject.As<Engine::Component>()) {
        position = component->GetTransform().GetPosition();
        return true;
    }
    return false;
}

void MainMenuPanel::TriggerEarnEffect(double amount, Base::Vec3 worldPosition,
                                      Engine::Handle<Engine::Animator> bounceAnimator) {
    // A scene without the effect's template or its canvas shows no coins; the money is paid all the same.
    const auto& slot = panelData->softCurrencyEarnEffectPrefab->prefab;
    const auto prefab = slot.IsAssigned() ? slot.GetValue() : nullptr;
    const auto panel = FindUiPanel(*GetScene());
    // The canvas is picked by index, so the list needs at least three entries for index 2 to
    // exist.
    if (!prefab || !panel || panel->GetCanvasList().size() <= EarnEffectCanvas) return;
    const auto& canvases = panel->GetCanvasList();
    const auto effect = Pool::GetObject<EarnEffect>(
        prefab, Engine::Handle<Engine::GameObject>(&canvases[EarnEffectCanvas]->GetGameObject()));
    // Each coin moves only the display on, and never past the balance.
    effect->MoveToTarget(gameManager, amount, worldPosition, bounceAnimator,
                         [game = gameManager](double increment, bool animate) {
                             // The handle is tested at each step because the coins may still be
                             // flying when the manager has gone.
                             if (game) game->OnIncrementSoftCurrency(increment, animate);
                         });
}

void MainMenuPanel::OnShowUIEarnSoftCurrencyEffect(int coinsAmount, Base::Vec3 position) {
    for (int i = 0; i < coinsAmount; ++i) {
        // Effects start 0.2 apart: three coins start at 0, 0.2 and 0.4. An amount of zero or less
        // schedules nothing.
        DelayedAction(static_cast<float>(i) * UIEarnEffectInterval,
                      [this, position] { ShowUIEarnEffect(false, position); });
    }
}

void MainMenuPanel::OnShowUIEarnHardCurrencyEffect(int gemsAmount, Base::Vec3 position) {
    for (int i = 0; i < gemsAmount; ++i) {
        DelayedAction(static_cast<float>(i) * UIEarnEffectInterval,
                      [this, position] { ShowUIEarnEffect(true, position); });
    }
}

void MainMenuPanel::ShowUIEarnEffect(bool hardCurrency, Base::Vec3 position) {
    auto& data = *panelData;
    auto& list = hardCurrency ? earnHardCurrencyUiEffectList : earnSoftCurrencyUiEffectList;
    // Each currency has its own list, as the cells differ. A list grows only when all its effects
    // are active, so it ends up as long as the largest number that was in flight together.
    const auto idle = std::ranges::find_if(list, [](const auto& effect) { return !effect->IsActive(); });
    std::shared_ptr<UIEarnEffect> effect = idle != list.end() ? *idle : nullptr;
    if (!effect) {
        const auto cell = GetManager()->CloneListElement<Quorbit::Ui::UiDataStorageNodeCell>(
            *this, hardCurrency ? data.earnHardCurrencyUiList : data.earnSoftCurrencyUiList);
        effect = std::make_shared<UIEarnEffect>(
            *this, cell->FindNode(hardCurrency ? data.earnHardCurrencyUiTransform : data.earnSoftCurrencyUiTransform),
            cell->FindNode(hardCurrency ? data.earnHardCurrencyEnable : data.earnSoftCurrencyEnable), hardCurrency);
        // Kept for reuse, so later calls find this effect once it is idle again.
        list.push_back(effect);
    }
    effect->Trigger(position);
}

// ---- Screen-space earn effect -------------------------------------------------------------------------------------

MainMenuPanel::UIEarnEffect::UIEarnEffect(MainMenuPanel& owner,
                                          Engine::Handle<Quorbit::Ui::UiDataStorageNodeTransform> transformNode,
                                          Engine::Handle<Quorbit::Ui::UiDataStorageNodeEnable> enableNode,
                                          bool isHardCurrency)
    : panel(&owner), transform(transformNode), enable(enableNode), hardCurrency(isHardCurrency) {}

Engine::Handle<Quorbit::Ui::UiManager> MainMenuPanel::UIEarnEffect::GetManager() const {
    return panel->GetManager();
}

void MainMenuPanel::UIEarnEffect::Trigger(Base::Vec3 position) {
    transform->screenPosition.SetValue(position);
    transform->screenPositionWeight = 1.0f;
    enable->SetCurrentState(Quorbit::Ui::EnableState::Enabled);
    // The coroutine gets a shared pointer to the effect, which keeps the effect alive until the
    // fade is over.
    coroutine = GetManager()->StartRoutine(Fade(shared_from_this()));
}

Engine::Routine MainMenuPanel::UIEarnEffect::Fade(std::shared_ptr<UIEarnEffect> self) {
    const auto manager = self->GetManager();
    while (self->transform->screenPositionWeight > std::numeric_limits<float>::epsilon()) {
        // The weight falls by 0.5 per unit of delta time. From 1.0, with frames of 0.02, each pass
        // takes off 0.01 and the loop ends after about 100 passes.
        self->transform->screenPositionWeight -= 0.5f * manager->GetDeltaTime();
        co_await Engine::NextFrame();
    }
    // The last step can take the weight below zero, so it is set to exactly 0 here.
    self->transform->screenPositionWeight = 0;
    self->enable->SetCurrentState(Quorbit::Ui::EnableState::Disabled);
}

void MainMenuPanel::UIEarnEffect::Stop() {
    if (!coroutine.IsRunning()) return;
    // A stopped coroutine does not reach the end of Fade, so the same final state is set here by
    // hand.
    transform->screenPositionWeight = 0;
    enable->SetCurrentState(Quorbit::Ui::EnableState::Disabled);
    coroutine.Stop();
    coroutine = {};
}

}  // namespace Template

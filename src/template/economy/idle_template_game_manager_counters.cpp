// The currency counters of the heads-up display, and the coins that fly to them.

#include "base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/core/scene.h"
#include "template/economy/collect_burst.h"
#include "template/economy/idle_template_game_manager.h"
#include "ui/model/nodes/text/ui_data_storage_node_number_text.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"
#include "ui/model/ui_panel.h"

namespace Template {
namespace {

using CountText = Quorbit::Ui::UiDataStorageNodeNumberCountText;
using AnimateState = Quorbit::Ui::UiDataStorageNodeAnimate::State;

/// Plays the count from its start value again.
void RestartCount(const CountText& text) {
    // A text without a count animation just keeps the values it was given.
    if (!text.animateCountDataStorage) return;
    text.animateCountDataStorage->SetAnimateState(AnimateState::Start);
    text.animateCountDataStorage->SetAnimateState(AnimateState::Forward);
}

}  // namespace

// The display value runs apart from the balance, so that the counter can rise in parts. It is kept
// up even without a main menu. The shown end is capped at the balance: a display of 120 against a
// balance of 150 shows 120, and one of 170 shows 150.
void IdleTemplateGameManager::OnIncrementSoftCurrency(double increment, bool animate) {
    softCurrencyDisplay += increment;
    if (!presenter->HasMainMenu()) return;
    const auto text = presenter->GetSoftCurrencyText();
    // An animated count starts from what is on screen at that moment, so a change during a running
    // count goes on without a jump.
    const double start = Base::Round(animate ? text->GetRawCurrentValue() : softCurrencyDisplay);
    const double end = Base::Round(std::min(softCurrencyDisplay, GetCurrency()));
    text->SetCountValues(start, end);
    presenter->SetStoreSoftCurrency(end);
    if (animate) RestartCount(*text);
}

// Unlike soft currency, the count ends at the balance itself and is replayed even when animate is
// false; the flag then only picks the start value.
void IdleTemplateGameManager::OnIncrementHardCurrency(double increment, bool animate) {
    hardCurrencyDisplay += increment;
    if (!presenter->HasMainMenu()) return;
    const auto text = presenter->GetHardCurrencyText();
    const double start = Base::Round(animate ? text->GetRawCurrentValue() : hardCurrencyDisplay);
    const double end = Base::Round(GetHardCurrency());
    text->SetCountValues(start, end);
    presenter->SetStoreHardCurrency(end);
    RestartCount(*text);
}

// No text is set here; whoever shows the entries refreshes on the event.
void IdleTemplateGameManager::OnIncrementEventEntryCurrency(double increment, bool) {
    eventEntryDisplay += increment;
    EventEntriesIncremented.Raise();
}

// Drops any difference between display and balance, then uses an increment of 0 to redraw,
// counting from the number on screen.
void IdleTemplateGameManager::ShowSoftCurrency() {
    softCurrencyDisplay = GetCurrency();
    OnIncrementSoftCurrency(0, true);
}

void IdleTemplateGameManager::ShowHardCurrency() {
    hardCurrencyDisplay = GetHardCurrency();
    OnIncrementHardCurrency(0, true);
}

/// From the first of the panel's canvases that has any, one of each kind. Without any, changes show at once.
void IdleTemplateGameManager::FindCollectBursts() {
    const auto panel = presenter->GetMainMenuUiPanel();
    if (!panel) return;

    std::vector<Engine::Handle<CollectBurst>> bursts;
    for (const auto& canvas : panel->GetCanvasList()) {
        if (!canvas) continue;
        // Inactive objects are included because a burst may be hidden while it is not playing.
        bursts = canvas->GetComponentsInChildren<CollectBurst>(Engine::Inactive::Include);
        if (!bursts.empty()) break;
    }
    if (bursts.empty()) return;

    const auto single = [&bursts](CollectBurst::Currency kind) {
        const auto count = std::ranges::count(bursts, kind, [](const auto& burst) { return burst->GetCurrencyType(); });
        // Both a missing and a doubled burst throw here, so the find below is sure to succeed.
        if (count != 1) {
            throw Base::InvalidOperationError("The main menu has {} coin bursts of {} currency, not one", count,
                                              Base::NameOf(kind));
        }
        return *std::ranges::find(bursts, kind, [](const auto& burst) { return burst->GetCurrencyType(); });
    };
    softBurst = single(CollectBurst::Currency::Soft);
    hardBurst = single(CollectBurst::Currency::Hard);
    rosetteBurst = single(CollectBurst::Currency::Rosette);
    eventTicketBurst = single(CollectBurst::Currency::EventTicket);
}

}  // namespace Template

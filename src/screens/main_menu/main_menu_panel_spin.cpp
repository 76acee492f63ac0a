/*
 * Runs a prize wheel from opening to payout. SetupSpin builds one cell per row and wires the
 * buttons; PressSpin decides what a spin costs, StartSpin draws a row by weight, and the Spin
 * routine turns the wheel to it before ShowSpinResult records the win. ApplySpinReward then pays
 * that win once, either from the collect button or when the menu leaves the wheel, and
 * MultiplySpinReward can raise it in between. These steps share SpinWheel, where a set rewardSpin
 * means a win is still unpaid. Cells and rows are matched by index, so both must keep the same
 * order.
 */
#include "base/numbers.h"
#include "base/random.h"
#include "engine/core/services.h"
#include "framework/data/localisation/localisation_helper.h"
#include "screens/main_menu/data/idle_panel_data.h"
#include "screens/main_menu/main_menu_panel.h"
#include "screens/main_menu/main_menu_panel_dialog.h"
#include "template/economy/idle_template_game_manager.h"

namespace Template {
namespace {

using SpinRow = MetaDataStorageIdleSpin;
using SpinType = MetaDataStorageIdleSpin::Type;

// Seconds of turning, and the divisor that makes elapsed time the progress along the curve.
constexpr float SpinDuration = 4.0f;
// Whole turns added to each spin, so even the last segment is reached after more than two turns.
constexpr int SpinLoops = 3;
// Share of half a segment that the random offset may use; below 1 it keeps the stop clear of the
// border between two segments.
constexpr float SegmentMargin = 0.9f;

// The timed boosts share one key because their text differs only in the duration. There is no
// default case, so a value outside the list falls through to the throw.
const char* SegmentTextKey(SpinType type) {
    switch (type) {
        case SpinType::FreeSpin: return "spin_free";
        case SpinType::Reward: return "spin_reward";
        case SpinType::HardCurrency: return "spin_hardcurrency";
        case SpinType::Influx: return "spin_addition";
        case SpinType::SourceSpeedup:
        case SpinType::GolfSpeedup:
        case SpinType::ReceptionSpeedup:
        case SpinType::ClubhouseSpeedup:
        case SpinType::EarningsBoost:
        case SpinType::CarFrequency: return "spin_duration";
    }
    throw Base::NotImplementedError("Spin type {}", static_cast<int>(type));
}

}  // namespace

/// The wheel's state, shared by its handlers.
struct MainMenuPanel::SpinWheel {
    // True from the start of Spin until its result is shown. RefreshSpinButtons reads it to lock
    // the spin and close buttons, so call that after each change.
    bool spinning = false;
    // The win not yet paid. ShowSpinResult sets it and ApplySpinReward clears it, which is what
    // stops a second payout.
    Engine::Handle<SpinRow> rewardSpin;
    // The single, unmultiplied share of a currency win, held back until ApplySpinReward releases
    // it. The other reward types leave it null.
    std::shared_ptr<DeferredChange> rewardChange;
    // Stays 1 unless MultiplySpinReward raises it; ApplySpinReward puts it back to 1 for the next
    // win.
    int multiplier = 1;
    // One cell per row in GetSpinList order, so the index of the chosen row also finds its cell.
    std::vector<Engine::Handle<Quorbit::Ui::UiDataStorageNodeCell>> cellList;
    int openDailySpinCount = 0;
    /// Applies the win when the wheel is left; dropped when it is collected.
    std::shared_ptr<Dialog> closeCheck;
    std::shared_ptr<Dialog> opening;
};

// Translates a wheel type into the power-up it starts. Two types, SourceSpeedup and CarFrequency,
// lead to the same power-up. Free spins and both currencies have none and throw, so
// ApplySpinReward must deal with them before calling this.
MetaDataStorageIdleRewardedVideo::Type MainMenuPanel::GetSpinPowerUp(MetaDataStorageIdleSpin::Type type) {
    using PowerUp = MetaDataStorageIdleRewardedVideo::Type;
    switch (type) {
        case SpinType::Influx: return PowerUp::ExtraGolfers;
        case SpinType::SourceSpeedup:
        case SpinType::CarFrequency: return PowerUp::CarFrequency;
        case SpinType::GolfSpeedup: return PowerUp::GolfSpeedup;
        case SpinType::ReceptionSpeedup: return PowerUp::ReceptionSpeedup;
        case SpinType::ClubhouseSpeedup: return PowerUp::ClubhouseSpeedup;
        case SpinType::EarningsBoost: return PowerUp::EarningsBoostStack;
        default: throw Base::NotImplementedError("Spin type {}", static_cast<int>(type));
    }
}

// Gives the amount for one win before any multiplier. For Reward, row.value is the input to
// GetOfflineReward and not the amount itself, so the result follows the game's state at the time
// of the call. Free spins and timed boosts give 0 because they are paid from row.value directly.
double MainMenuPanel::GetSpinReward(const MetaDataStorageIdleSpin& row) const {
    switch (row.type) {
        case SpinType::FreeSpin: return 0;
        case SpinType::Reward: return gameManager->AdjustOnlineSoftCurrency(gameManager->GetOfflineReward(row.value));
        case SpinType::HardCurrency:
        case SpinType::Influx: return row.value;
        case SpinType::SourceSpeedup:
        case SpinType::GolfSpeedup:
        case SpinType::ReceptionSpeedup:
        case SpinType::ClubhouseSpeedup:
        case SpinType::EarningsBoost:
        case SpinType::CarFrequency: return 0;
    }
    throw Base::NotImplementedError("Spin type {}", static_cast<int>(row.type));
}

// Picks an index by weight, taking each weight off the draw until the draw fits. With weights 10,
// 0, 30 and a draw of 15, the first leaves 5, the zero weight cannot match, and 5 < 30 returns 2.
// The draw must lie from 0 up to, but not including, the sum; a higher one runs past the end and
// throws.
int MainMenuPanel::ChooseSpinSegment(const std::vector<int>& probabilities, int draw) {
    for (int index = 0; index < std::ssize(probabilities); ++index) {
        if (draw < probabilities[index]) return index;
        draw -= probabilities[index];
    }
    throw Base::InvalidOperationError("The spin rows have no chance of being chosen");
}

void MainMenuPanel::SetupSpin() {
    spinWheel = std::make_shared<SpinWheel>();
    auto& spin = *spinData;
    const auto rows = gameManager->GetSpinList();

    spin.enabled->SetCurrentState(rows.empty() ? Quorbit::Ui::EnableState::Disabled
                                               : Quorbit::Ui::EnableState::Enabled);
    OnPress(spin.menuButton, [this] { OpenWheel(); });
    // A second handler on the same button notes the spin count and replaces the opening dialog.
    // The range test relies on Spin1 to Spin3 being consecutive in MenuState.
    OnPress(spin.menuButton, [this] {
        spinWheel->openDailySpinCount = gameManager->GetDailySpinCount();
        if (spinWheel->opening) spinWheel->opening->Close();
        spinWheel->opening = MakeDialog();
        AtNextStateChange(spinWheel->opening, {},
                          [](MenuState now) { return now >= MenuState::Spin1 && now <= MenuState::Spin3; });
    });

    for (const auto& row : rows) {
        const auto cell = GetManager()->CloneListElement<Quorbit::Ui::UiDataStorageNodeCell>(*this, spin.list);
        // Append in row order and skip none: StartSpin's index is used on this list later.
        spinWheel->cellList.push_back(cell);
        cell->FindNode(spin.text)->text.SetValue(
            Quorbit::LocalisationHelper::FormatLocalisationKey("idle", SegmentTextKey(row->type)));
        // The same value is written both as a duration and as a number, since its meaning depends
        // on the type given to the selector below.
        cell->FindNode(spin.duration)->SetDuration(row->value);
        cell->FindNode(spin.value)->SetNumber(row->value);
        cell->FindNode(spin.typeSelector)->SetCurrentState(row->type);
        cell->FindNode(spin.icon)->sprite.SetValue(row->icon);
        cell->FindNode(spin.iconEnable)
            ->SetCurrentState(row->icon ? Quorbit::Ui::EnableState::Enabled : Quorbit::Ui::EnableState::Disabled);
        cell->FindNode(spin.background)->colour.SetValue(row->backgroundColour);
    }

    // Sets the buttons once now; the connections below only react to later changes.
    RefreshSpinButtons();
    connections.push_back(
        gameManager->VideoRewardAvailabilityHasChanged.Connect([this](bool) { RefreshSpinButtons(); }));
    connections.push_back(gameManager->NoAdvertsHasBeenPurchased.Connect([this] { RefreshSpinButtons(); }));

    spin.rewardedMultiplier->SetNumber(gameManager->GetGlobals().spinRewardMultiplier);
    OnPress(spin.button, [this] { PressSpin(); });
    OnPress(spin.collectButton, [this] {
        // Close the check before paying. For free spins and boosts the follow-up runs inside
        // ApplySpinReward, while rewardSpin is still set, so the check must no longer be waiting
        // when OpenWheel changes the state.
        if (spinWheel->closeCheck) spinWheel->closeCheck->Close();
        ApplySpinReward([this] { OpenWheel(); });
    });
    // The first callback multiplies the win. The second goes to Spin3 without touching the
    // multiplier, so the win keeps its single size.
    OnPress(spin.rewardedButton, [this] {
        gameManager->SpinAdvert(WhileUp<>([this] { MultiplySpinReward(); }),
                                WhileUp<>([this] { SetCurrentMenuState(MenuState::Spin3); }), true);
    });
    spin.count->SetNumber(gameManager->GetDailySpinCount());
}

// Derives every button and label from the spin count, the no-adverts mode and the spinning flag.
// Nothing watches the count or the flag, so code that changes either has to call this afterwards.
void MainMenuPanel::RefreshSpinButtons() {
    auto& spin = *spinData;
    const int count = gameManager->GetDailySpinCount();
    const bool noAdverts = gameManager->IsNoAdsMode();
    const bool spinning = spinWheel->spinning;

    spin.count->SetNumber(count);
    const char* info = noAdverts ? "noads" : count >= 2 ? "multiple" : count == 1 ? "single" : "zero";
    spin.infoText->text.SetValue(std::string("loc_idle_spin_info_") + info);
    // The short text has no zero form: a count of 0 uses "multiple" here but "zero" in the long
    // text.
    spin.infoTextShort->text.SetValue(std::string("loc_idle_spin_info_") + (count == 1 ? "single" : "multiple"));
    spin.badgeEnabled->SetCurrentState(count > 0 ? Quorbit::Ui::EnableState::Enabled
                                                 : Quorbit::Ui::EnableState::Disabled);
    // True when a spin needs no advert, either from a spin in stock or from the no-adverts mode.
    spin.buttonSelector->SetCurrentBooleanState(count > 0 || noAdverts);
    spin.button->pressEnabled.SetValue(!spinning && (count > 0 || noAdverts || gameManager->GetSpinAdvertAvailable()));
    spin.rewardedButton->pressEnabled.SetValue(gameManager->GetSpinMultiplierAdvertAvailable());
    // Keeps the player on the wheel while it turns, as the win is recorded only at the end.
    panelData->closeMenuButton->pressEnabled.SetValue(!spinning);
    if (count <= 0 && !noAdverts) gameManager->RegisterSpinAdvertButton();
}

void MainMenuPanel::OpenWheel() {
    const auto rows = gameManager->GetSpinList();
    // Amounts are refreshed at each opening because GetSpinReward depends on the game's state. The
    // double bound covers a row list whose length differs from the cells built in SetupSpin.
    for (std::size_t index = 0; index < rows.size() && index < spinWheel->cellList.size(); ++index) {
        spinWheel->cellList[index]->FindNode(spinData->reward)->SetNumber(GetSpinReward(*rows[index]));
    }
    SetCurrentMenuState(MenuState::Spin1);
    // Spin writes absolute angles starting near 0, so the wheel has to begin there to turn without
    // a jump.
    spinData->transform->rotation.SetValue(0);
}

// Tries the ways to pay for a spin in order: the no-adverts mode costs nothing and leaves the
// count alone, then a spin in stock is used up, and only then is an advert requested, whose
// callback starts the spin.
void MainMenuPanel::PressSpin() {
    if (gameManager->IsNoAdsMode()) {
        RefreshSpinButtons();
        return StartSpin();
    }
    if (const int count = gameManager->GetDailySpinCount(); count > 0) {
        gameManager->SetDailySpinCount(count - 1);
        RefreshSpinButtons();
        return StartSpin();
    }
    gameManager->SpinAdvert(WhileUp<>([this] { StartSpin(); }), {}, false);
}

void MainMenuPanel::StartSpin() {
    const auto rows = gameManager->GetSpinList();
    std::vector<int> probabilities;
    int total = 0;
    for (const auto& row : rows) {
        probabilities.push_back(row->probability);
        total += row->probability;
    }
    // Catches an empty list as well as all-zero weights, before the draw and before Spin divides
    // by the row count.
    if (total <= 0) throw Base::InvalidOperationError("The spin rows have no chance of being chosen");
    const int chosen = ChooseSpinSegment(probabilities, Engine::Service<Base::Random>().Range(0, total));
    // The routine gets a shared pointer to the panel, which keeps the panel alive across the
    // frames it waits.
    GetManager()->StartRoutine(Spin(SharedFrom(this), rows[chosen], chosen, static_cast<int>(rows.size())));
}

// Returns degrees to turn, with jitter given as a fraction of a turn. Segment 2 of 8 without
// jitter gives (3 - 0.25) * 360 = 990; Spin applies it as -990, which rests at the same place as
// +90, two segments of 45 degrees.
float MainMenuPanel::GetSpinTargetAngle(int chosen, int count, float jitter) {
    return (jitter + static_cast<float>(SpinLoops) - static_cast<float>(chosen) / static_cast<float>(count)) * 360.0f;
}

Engine::Routine MainMenuPanel::Spin(std::shared_ptr<MainMenuPanel> panel, Engine::Handle<MetaDataStorageIdleSpin> row,
                                    int chosen, int count) {
    auto& wheel = *panel->spinWheel;
    auto& spin = *panel->spinData;
    wheel.spinning = true;
    panel->RefreshSpinButtons();

    auto& random = Engine::Service<Base::Random>();
    // With 8 segments, half a segment is 0.0625 of a turn and the margin 0.05625, so the stop
    // strays at most 20.25 of the 22.5 degrees to the border.
    const float margin = (0.5f / static_cast<float>(count)) * SegmentMargin;
    const float angle = GetSpinTargetAngle(chosen, count, random.Range(-margin, margin));
    const Base::Curve* curve = spin.curveList.empty() ? nullptr : &random.Pick(spin.curveList);

    float elapsed = 0;
    while (elapsed < SpinDuration) {
        elapsed += panel->GetManager()->GetDeltaTime();
        // The last step may pass the end, such as 4.02 / 4 = 1.005. Linear progress is capped at
        // 1, while a curve receives the ratio as it is.
        const float progress = curve ? curve->Evaluate(elapsed / SpinDuration) : std::min(elapsed / SpinDuration, 1.0f);
        spin.transform->rotation.SetValue(-angle * progress);
        co_await Engine::NextFrame();
    }
    wheel.cellList[chosen]->FindNode(spin.segmentAnimator)->stringBoolValue.SetValue({"Complete", true});
    co_await Engine::Seconds(1.0f);

    // The result is in place before the flag drops, so the buttons unlock only once the win is
    // recorded.
    panel->ShowSpinResult(row);
    wheel.spinning = false;
    panel->RefreshSpinButtons();
}

void MainMenuPanel::ShowSpinResult(Engine::Handle<MetaDataStorageIdleSpin> row) {
    auto& wheel = *spinWheel;
    auto& spin = *spinData;
    wheel.rewardSpin = row;
    // Only the currencies get a deferred change, and it holds the single amount even if the win is
    // multiplied later.
    if (row->type == SpinType::HardCurrency) {
        wheel.rewardChange = DeferredHardCurrencyChange::Create(gameManager, row->value);
    } else if (row->type == SpinType::Reward) {
        wheel.rewardChange = DeferredCurrencyChange::Create(gameManager, GetSpinReward(*row));
    }
    spin.rewardPrefab->prefab.SetValue(row->rewardPrefab);
    spin.duration->SetDuration(row->value);
    spin.value->SetNumber(row->value);
    spin.reward->SetNumber(GetSpinReward(*row));

    SetCurrentMenuState(MenuState::Spin2);
    if (wheel.closeCheck) wheel.closeCheck->Close();
    // Made after the move to Spin2, so it waits for a later change. Leaving the wheel then pays
    // the win with no follow-up.
    wheel.closeCheck = MakeDialog();
    AtNextStateChange(
        wheel.closeCheck, [this] { ApplySpinReward({}); },
        [](MenuState now) { return now >= MenuState::Spin1 && now <= MenuState::Spin3; });
    gameManager->RegisterSpinAdvertButton();
}

void MainMenuPanel::MultiplySpinReward() {
    auto& wheel = *spinWheel;
    auto& spin = *spinData;
    // The advert may end after the win has been paid; there is nothing left to multiply then.
    if (!wheel.rewardSpin) return;
    const auto& row = *wheel.rewardSpin;
    // Assigned, not multiplied in, so a repeated call does not compound. The deferred change stays
    // as it was, and ApplySpinReward adds the difference.
    wheel.multiplier = gameManager->GetGlobals().spinRewardMultiplier;
    spin.rewardPrefab->prefab.SetValue(row.rewardMultipliedPrefab);
    spin.duration->SetDuration(wheel.multiplier * row.value);
    spin.value->SetNumber(wheel.multiplier * row.value);
    spin.reward->SetNumber(GetSpinReward(row) * wheel.multiplier);
    SetCurrentMenuState(MenuState::Spin3);
}

// Pays the pending win and then runs the follow-up, at once for free spins and boosts, after a
// delay for currencies. Without a pending win it does nothing, not even the follow-up.
void MainMenuPanel::ApplySpinReward(std::function<void()> followUp) {
    auto& wheel = *spinWheel;
    if (!wheel.rewardSpin) return;
    const auto& row = *wheel.rewardSpin;
    const int k = wheel.multiplier;
    const std::string id = std::to_string(k);
    const auto then = [&followUp] {
        if (followUp) followUp();
    };

    switch (row.type) {
        case SpinType::FreeSpin:
            // Saturating arithmetic holds the count at the integer limit instead of overflowing. A
            // count of 1 with value 2 and multiplier 3 becomes 7.
            gameManager->SetDailySpinCount(
                Base::SaturatingAdd(gameManager->GetDailySpinCount(), Base::SaturatingMultiply(row.value, k)));
            RefreshSpinButtons();
            then();
            break;
        case SpinType::Reward:
        case SpinType::HardCurrency: {
            const bool hard = row.type == SpinType::HardCurrency;
            const double won = GetSpinReward(row);
            if (hard) {
                // The log gets the whole win, but only the extra shares are paid here, since the
                // deferred change carries the first. A win of 50 times 3 logs 150, adds 100 now
                // and releases 50 below; times 1 adds 0.
                gameManager->LogHardCurrencySource("DailySpin", id, k * won);
                gameManager->ChangeHardCurrency((k - 1) * won, "DailySpin", "", CurrencyAwardEffect::None);
            } else {
                gameManager->LogCurrencySource("DailySpin", id, won * k);
                gameManager->ChangeSoftCurrency(won * (k - 1), "DailySpin", "", CurrencyAwardEffect::None);
            }
            // The field is emptied before the release, so the same change cannot be released
            // twice.
            if (const auto change = std::exchange(wheel.rewardChange, nullptr)) {
                change->Release(CurrencyAwardEffect::Burst);
            }
            const float delay = spinData->collectEffectDelay ? spinData->collectEffectDelay->GetAssignedValue() : 0;
            // An empty action stands in for a missing follow-up, so the delayed call has something
            // to run.
            DelayedActionBlocked(
                delay, followUp ? followUp : [] {});
            break;
        }
        default:
            // For boosts the multiplier lengthens the time: value 60 times 3 runs for 180.
            gameManager->ForcePowerUp(GetSpinPowerUp(row.type), static_cast<float>(row.value * k));
            then();
            break;
    }
    // Reset last, because row refers to the object behind rewardSpin and is read until here.
    wheel.multiplier = 1;
    wheel.rewardSpin = nullptr;
}

}  // namespace Template

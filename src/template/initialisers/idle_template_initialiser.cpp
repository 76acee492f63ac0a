/*
 * Settles which local experiment a player belongs to, and lets that decide the balance sheet, the
 * analytics labels and the version text. A forced experiment comes first, then the choice held in
 * the save, then a weighted draw whose result is stored by name. Later calls turn the stored name
 * back into an entry of one cached list, which can be built only once the experiment manager has
 * been acquired. Apart from that, the code refuses saves with damaged balances and reports segment
 * changes when the game resumes.
 */
#include "template/initialisers/idle_template_initialiser.h"

#include <cmath>

#include "base/number_format.h"
#include "base/random.h"
#include "engine/core/instantiate.h"
#include "framework/data/localisation/locale.h"
#include "framework/data/sheets/sheet_kinds.h"
#include "framework/runtime/diagnostics/debug_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/idle_save_keys.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/experiments/idle_template_experiment_manager.h"

namespace Template {
namespace {

constexpr std::string_view ExperimentKey = "TemplateInitialiser_Experiment";
constexpr std::string_view ForcedExperimentKey = "TemplateInitialiser_ForcedExperiment";
constexpr std::string_view DebugExperimentKey = "TemplateInitialiser_DebugExperiment";
constexpr int WholePercentage = 100;

}  // namespace

void IdleTemplateInitialiser::Describe(Base::TypeBuilder<IdleTemplateInitialiser>& type) {
    type.Extends<BaseTemplateInitialiser>()
        .Field("embeddedData", &IdleTemplateInitialiser::embeddedData, Base::Required)
        .Method("SetDebugExperiment", &IdleTemplateInitialiser::SetDebugExperiment)
        .Method("ClearDebugExperiment", &IdleTemplateInitialiser::ClearDebugExperiment);
}

Engine::Handle<BaseTemplateExperimentManager> IdleTemplateInitialiser::GetBaseExperimentManager() const {
    return experimentManager;
}

void IdleTemplateInitialiser::CheckStoredGame(const SaveGame& game) const {
    for (const auto& [key, value] : game.GetDatabase()) {
        const double* real = value.Find<double>();
        const float* single = value.Find<float>();
        // A value that is neither a double nor a float counts as 0, which is finite, so it passes.
        // A non-finite number under a key that holds no balance is let through as well.
        const double number = real ? *real : single ? *single : 0;
        if (!std::isfinite(number) && IdleSaveKeys::IsBalanceKey(IdleTemplateGameManager::GameManagerKey, key)) {
            throw Base::FormatError(
                "The save is damaged, and has been left as it is: \"{}\" holds {}, not a finite number", key,
                Base::FormatNumber(number));
        }
    }
}

// A hash of "ab12" turns "1.4" into "1.4.ab12". Asking for the text can itself choose and store
// the experiment, through GetCurrentExperiment.
std::string IdleTemplateInitialiser::GetVersionText() const {
    const std::string hash = GetCurrentExperiment().GetHash();
    return BaseTemplateInitialiser::GetVersionText() + (hash.empty() ? "" : "." + hash);
}

void IdleTemplateInitialiser::OnInitialise() {
    experimentManager = AcquireManager<IdleTemplateExperimentManager>();
    BaseTemplateInitialiser::OnInitialise();

    const Experiment& experiment = GetCurrentExperiment();
    const Experiment::Sheet ownSheet = experiment.GetMetaDataStorage();
    metaDataStorage = Engine::Instantiate(ownSheet ? ownSheet : embeddedData->defaultMetaData);
    GetAnalyticsManager()->SetExperiment(experiment.GetModeName());
    GetAnalyticsManager()->SetSegment(GetSegment());
    gameManager = AcquireGameManager();
}

void IdleTemplateInitialiser::OnPause(bool paused) {
    BaseTemplateInitialiser::OnPause(paused);
    // The player may leave and come back before there are any managers.
    if (paused || !IsActivated()) return;
    const std::string segment = GetSegment();
    // The exchange stores the new segment and hands back the one from the last resume, so
    // analytics hear of it only when the two differ.
    if (std::exchange(previousSegment, segment) != segment) GetAnalyticsManager()->SetSegment(segment);
}

const std::vector<const LocalExperiment*>& IdleTemplateInitialiser::GetExperimentList() const {
    // The control groups are never filtered out, so an empty list can only mean that it is not
    // built yet. Later entries point into the embedded data, whose own list must not be resized
    // afterwards.
    if (!experimentList.empty()) return experimentList;
    experimentList = {&firstControl, &secondControl};
    for (const Experiment& entry : embeddedData->experimentList) {
        const bool runsHere = entry.GetMode() && entry.OperationModeApplicable(embeddedData->operationMode);
        if (runsHere && !GetExperimentDisabled(entry)) experimentList.push_back(&entry);
    }
    return experimentList;
}

bool IdleTemplateInitialiser::GetExperimentDisabled(const Experiment& experiment) const {
    return experimentManager->ExperimentDisabled(experiment);
}

int IdleTemplateInitialiser::GetExperimentPercentage(const Experiment& experiment) const {
    // The first control group takes what the others leave: a second control at 5 and three
    // experiments at 5 give 100 - 20 = 80. Leaving it out of the loop keeps the recursion from
    // running for ever.
    if (&experiment == &firstControl) {
        int rest = WholePercentage;
        for (const Experiment* other : GetExperimentList()) {
            if (other != &firstControl) rest = Base::SaturatingSubtract(rest, GetExperimentPercentage(*other));
        }
        return std::max(rest, 0);
    }
    // A deprecated experiment draws no new players, yet this does not take it off the list, so a
    // player already stored in it can still be matched.
    if (experiment.IsDeprecated()) return 0;
    const int share = experiment.IsControl() ? embeddedData->individualPercentage
                                             : experimentManager->ExperimentPercentage(experiment);
    return std::max(share, 0);
}

int IdleTemplateInitialiser::GetTotalPercentage() const {
    int total = 0;
    for (const Experiment* entry : GetExperimentList())
        total = Base::SaturatingAdd(total, GetExperimentPercentage(*entry));
    return total;
}

const LocalExperiment& IdleTemplateInitialiser::SelectExperiment() const {
    if (Quorbit::Locale::GetLanguage() != "en") return GetDefaultExperiment();
    // With shares of 80, 5 and 15, a draw of 83 becomes 3 after the first control and -2 after the
    // second, which is chosen. Shares that add up to more than 100 are drawn over their larger
    // total.
    int draw = Engine::Service<Base::Random>().Range(0, GetTotalPercentage());
    for (const Experiment* entry : GetExperimentList()) {
        draw -= GetExperimentPercentage(*entry);
        if (draw < 0) return *entry;
    }
    return GetDefaultExperiment();
}

const LocalExperiment* IdleTemplateInitialiser::GetForcedExperiment() const {
    const auto forcedMode = embeddedData->GetForcedExperimentMode();
    for (const Experiment* entry : GetExperimentList()) {
        // Without the test of forcedMode, an entry that has no mode could match when nothing is
        // forced.
        if (forcedMode && entry->GetMode() == forcedMode) return entry;
    }
    return nullptr;
}

const LocalExperiment& IdleTemplateInitialiser::GetCurrentExperiment() const {
    Quorbit::SaveGameManager& save = *GetSaveGameManager();
    // Forcing acts only in the first session, but its stored key is read ahead of the ordinary one
    // in later sessions too, even after forcing is switched off.
    if (const Experiment* forced = GetForcedExperiment(); forced && GetFirstSession()) {
        save.SetString(ForcedExperimentKey, forced->GetModeName());
    }
    if (save.HasKey(ForcedExperimentKey)) return FindStoredExperiment(ForcedExperimentKey);

    const bool applicable = OperationModeApplicable(embeddedData->operationMode);
    // Where the operation mode does not apply, the stored choice stays in the save but the first
    // control is played.
    if (save.HasKey(ExperimentKey)) return applicable ? FindStoredExperiment(ExperimentKey) : GetDefaultExperiment();

    const Experiment& chosen = applicable ? SelectExperiment() : GetDefaultExperiment();
    // This stores the first control too when the mode does not apply, so such a player is not
    // drawn again later.
    save.SetString(ExperimentKey, chosen.GetModeName());
    return chosen;
}

// A name that is not in the list, as when its experiment has been disabled, gives the first
// control. The save keeps the name, so the player returns to the experiment if the entry does.
const LocalExperiment& IdleTemplateInitialiser::FindStoredExperiment(std::string_view key) const {
    const std::string name = GetSaveGameManager()->GetString(key);
    for (const Experiment* entry : GetExperimentList()) {
        if (entry->GetModeName() == name) return *entry;
    }
    return GetDefaultExperiment();
}

std::optional<Game::ExperimentMode> IdleTemplateInitialiser::GetDebugExperiment() const {
    return GetSaveGameManager()->GetNullableEnumeration<Game::ExperimentMode>(DebugExperimentKey);
}

void IdleTemplateInitialiser::SetDebugExperiment(Game::ExperimentMode mode) {
    GetDebugManager()->CompleteReset(false);
    // Written after the reset so that the reset cannot remove it, and saved before quitting.
    GetSaveGameManager()->SetEnumeration(DebugExperimentKey, mode);
    GetSaveGameManager()->Save();
    GetDebugManager()->Quit();
}

void IdleTemplateInitialiser::ClearDebugExperiment() {
    GetDebugManager()->CompleteReset(false);
    GetDebugManager()->Quit();
}

std::string IdleTemplateInitialiser::GetDebugExperimentName() const {
    const auto mode = embeddedData->GetDebugExperimentMode();
    return GetSaveGameManager()->GetString(DebugExperimentKey,
                                           mode ? Base::NameOf(*mode) : GetDefaultExperiment().GetModeName());
}

}  // namespace Template

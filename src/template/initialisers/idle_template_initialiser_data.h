#pragma once

#include <optional>
#include <vector>

#include "engine/core/asset.h"
#include "template/experiments/local_experiment.h"

namespace Template {

/// The default balance sheet, and the local experiments on offer.
class IdleTemplateInitialiserData : public Engine::Asset {
public:
    using OperationMode = ExperimentOperationMode;

    static void Describe(Base::TypeBuilder<IdleTemplateInitialiserData>& type);

    std::optional<Game::ExperimentMode> GetForcedExperimentMode() const {
        return forceExperimentOnNewPlayers ? std::optional(modeToForce) : std::nullopt;
    }
    std::optional<Game::ExperimentMode> GetDebugExperimentMode() const {
        return useDebugExperiment ? std::optional(debugExperimentMode) : std::nullopt;
    }

    OperationMode operationMode = OperationMode::Both;
    LocalExperiment::Sheet defaultMetaData;
    bool forceExperimentOnNewPlayers = false;
    Game::ExperimentMode modeToForce{};
    /// The share of each experiment, and of the second control group.
    int individualPercentage = 5;
    /// Gives each experiment its own `customPercentage` instead.
    bool customPercentages = false;
    std::vector<LocalExperiment> experimentList;
    bool useDebugExperiment = false;
    Game::ExperimentMode debugExperimentMode{};
};

}  // namespace Template

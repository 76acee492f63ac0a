#pragma once

#include <optional>
#include <string>

#include "base/type_builder.h"
#include "framework/data/fwd.h"
#include "template/experiments/experiment_mode.h"

namespace Template {

/// The platforms on which a local experiment runs.
enum class ExperimentOperationMode { AndroidOnly, IosOnly, Both };
DESCRIBE_ENUM(ExperimentOperationMode, AndroidOnly, IosOnly, Both)

constexpr bool OperationModeApplicable(ExperimentOperationMode mode) {
    return mode != ExperimentOperationMode::IosOnly;
}

/// A group that a new player may be put in, with the balance sheet that it plays; also known as
/// IdleTemplateInitialiser::Experiment.
class LocalExperiment {
public:
    using Sheet = Engine::Handle<Quorbit::DataManagement::MetaDataStorage>;

    static void Describe(Base::TypeBuilder<LocalExperiment>& type);

    LocalExperiment() = default;
    /// A control group.
    explicit LocalExperiment(std::string name) : controlName(std::move(name)) {}

    bool IsControl() const { return controlName.has_value(); }
    /// None for a control group, and for an entry that names a mode which the game no longer has.
    std::optional<Game::ExperimentMode> GetMode() const;
    /// What the choice is stored as. Empty for an unknown mode.
    std::string GetModeName() const;
    /// Six characters that stand for the mode in remote keys and the version text. Empty without a mode.
    std::string GetHash() const;

    /// The entry's own setting counts only where the global one is Both.
    bool OperationModeApplicable(ExperimentOperationMode global) const;
    /// A deprecated experiment keeps its players and gets no new ones.
    bool IsDeprecated() const { return deprecated; }
    int GetCustomPercentage() const { return customPercentage; }
    /// None for the default sheet.
    Sheet GetMetaDataStorage() const { return metaDataStorage; }

private:
    std::optional<std::string> controlName;
    std::string modeString;
    /// Counts when `modeString` is empty and the entry is not marked `repaired`.
    Game::ExperimentMode legacyMode = Game::ExperimentMode::Tutorial2;
    bool repaired = false;
    ExperimentOperationMode operationMode = ExperimentOperationMode::Both;
    bool operationModeRepaired = true;
    int customPercentage = 0;
    bool deprecated = false;
    Sheet metaDataStorage;
};

}  // namespace Template

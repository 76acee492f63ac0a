/*
 * Works out which mode an entry stands for and derives its stored name and short hash from that; a
 * control group has a name but no mode and no hash. It also decides whether the entry applies
 * under a global operation mode.
 */
#include "template/experiments/local_experiment.h"

#include "base/text.h"
#include "framework/data/sheets/sheet_kinds.h"
#include "platform/encoding/cryptography.h"

namespace Template {

// `controlName` is not described here; only the constructor sets it.
void LocalExperiment::Describe(Base::TypeBuilder<LocalExperiment>& type) {
    type.Field("modeString", &LocalExperiment::modeString)
        .Field("legacyMode", &LocalExperiment::legacyMode)
        .Field("repaired", &LocalExperiment::repaired)
        .Field("operationMode", &LocalExperiment::operationMode)
        .Field("operationModeRepaired", &LocalExperiment::operationModeRepaired)
        .Field("customPercentage", &LocalExperiment::customPercentage)
        .Field("deprecated", &LocalExperiment::deprecated)
        .Field("metaDataStorage", &LocalExperiment::metaDataStorage);
}

std::optional<Game::ExperimentMode> LocalExperiment::GetMode() const {
    if (IsControl()) return std::nullopt;
    if (!repaired && modeString.empty()) return legacyMode;
    return Base::ParseEnum<Game::ExperimentMode>(modeString);
}

std::string LocalExperiment::GetModeName() const {
    const auto mode = GetMode();
    return mode ? Base::NameOf(*mode) : controlName.value_or("");
}

std::string LocalExperiment::GetHash() const {
    constexpr std::size_t HashLength = 6;
    if (!GetMode()) return {};
    // Takes the first 6 of MD5's 32 hex digits. They follow from the mode's name, so renaming a
    // mode changes its remote keys.
    return Base::ToUpper(Platform::ToHex(Platform::Md5(Platform::ToBytes(GetModeName()))).substr(0, HashLength));
}

bool LocalExperiment::OperationModeApplicable(ExperimentOperationMode global) const {
    // A repaired entry set to IosOnly is refused under a global Both but accepted under a global
    // AndroidOnly, which overrides it.
    const bool ownModeCounts = global == ExperimentOperationMode::Both && operationModeRepaired;
    return Template::OperationModeApplicable(ownModeCounts ? operationMode : global);
}

}  // namespace Template

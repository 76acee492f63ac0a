/*
 * Binds the asset's stored field names to the members that experiment selection reads, so a
 * renamed member can keep its name in the data.
 */
#include "template/initialisers/idle_template_initialiser_data.h"

#include "framework/data/sheets/sheet_kinds.h"

namespace Template {

void IdleTemplateInitialiserData::Describe(Base::TypeBuilder<IdleTemplateInitialiserData>& type) {
    using Data = IdleTemplateInitialiserData;
    // Only the default sheet is marked as required: it is what the game falls back on when the
    // chosen experiment has none of its own.
    type.Extends<Engine::Asset>()
        .Field("operationMode", &Data::operationMode)
        .Field("defaultMetaData", &Data::defaultMetaData, Base::Required)
        .Field("forceExperimentOnNewPlayers", &Data::forceExperimentOnNewPlayers)
        .Field("modeToForce", &Data::modeToForce)
        .Field("individualPercentage", &Data::individualPercentage)
        .Field("customPercentages", &Data::customPercentages)
        .Field("experimentList", &Data::experimentList)
        .Field("useDebugExperiment", &Data::useDebugExperiment)
        .Field("debugExperimentMode", &Data::debugExperimentMode);
}

}  // namespace Template

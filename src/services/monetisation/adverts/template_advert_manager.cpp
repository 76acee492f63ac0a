/*
 * Creates the experiment variable for the tracking-transparency version, with 14.5 as its default,
 * and then runs the shared start-up.
 */
#include "services/monetisation/adverts/template_advert_manager.h"

#include "template/experiments/base_template_experiment_manager.h"
#include "template/initialisers/base_template_initialiser.h"

namespace Template {

void TemplateAdvertManager::OnInitialise() {
    const auto experiments = GetInitialiser().Cast<BaseTemplateInitialiser>()->GetBaseExperimentManager();
    appTransparencyTrackingVersion =
        experiments->CreateVariable<VersionNumberVariable>("att_ver", Quorbit::VersionNumber("14.5"));
    // Comes last, so that the variable already exists while the base class starts.
    AdvertManager::OnInitialise();
}

}  // namespace Template

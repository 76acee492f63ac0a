/*
 * Adds the template's assets and text rows to a type registry, each under a text equal to its
 * class name. A new configuration class needs its own line here to be added by this call.
 */
#include "framework/data/configuration/register_types.h"

#include "base/type_registry.h"
#include "framework/data/configuration/runtime_configuration.h"
#include "framework/data/configuration/runtime_iap_configuration.h"
#include "framework/data/configuration/template_configuration.h"
#include "framework/data/configuration/template_localisation_rows.h"

namespace Template {

void RegisterConfigurationTypes(Base::TypeRegistry& types) {
    types.Add<RuntimeConfiguration>("RuntimeConfiguration");
    types.Add<RuntimeIapConfiguration>("RuntimeIapConfiguration");
    types.Add<TemplateConfiguration>("TemplateConfiguration");

    // The name is that of the class and not of the tab: LocalisationGdpr here, though its tab is
    // GDPR.
    types.Add<LocalisationChangelog>("LocalisationChangelog");
    types.Add<LocalisationCustomItems>("LocalisationCustomItems");
    types.Add<LocalisationGdpr>("LocalisationGdpr");
    types.Add<LocalisationIap>("LocalisationIap");
    types.Add<LocalisationIdle>("LocalisationIdle");
    types.Add<LocalisationLoading>("LocalisationLoading");
    types.Add<LocalisationLocalNotifications>("LocalisationLocalNotifications");
    types.Add<LocalisationShared>("LocalisationShared");
    types.Add<LocalisationTemplate>("LocalisationTemplate");
}

}  // namespace Template

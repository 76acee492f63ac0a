/*
 * Describes the template's version asset, whose one field of its own is versionNumber, and loads
 * it by its fixed name whenever GetInstance is called.
 */
#include "framework/data/configuration/template_configuration.h"

#include "engine/core/resources.h"

namespace Template {

void TemplateConfiguration::Describe(Base::TypeBuilder<TemplateConfiguration>& type) {
    using Self = TemplateConfiguration;
    type.Extends<Engine::Asset>().Field("versionNumber", &Self::versionNumber);
}

Engine::Handle<TemplateConfiguration> TemplateConfiguration::GetInstance() {
    return Engine::GetResources().Load<TemplateConfiguration>(TemplateConfigurationName);
}

}  // namespace Template

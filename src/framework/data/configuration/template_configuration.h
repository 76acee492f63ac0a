#pragma once

#include <string_view>

#include "engine/core/asset.h"

namespace Template {

/// Which version of the template a game is built on.
class TemplateConfiguration : public Engine::Asset {
public:
    static constexpr std::string_view TemplateConfigurationName = "configuration/templateconfiguration";

    static void Describe(Base::TypeBuilder<TemplateConfiguration>& type);
    /// None when the content lacks it.
    static Engine::Handle<TemplateConfiguration> GetInstance();

    int versionNumber = 1;
};

}  // namespace Template

#pragma once

#include "services/monetisation/adverts/advert_manager.h"
#include "template/experiments/variable.h"

namespace Template {

/// The game's advert manager, which outlasts a restart. No platform is bound, so no advert ever becomes available.
class TemplateAdvertManager : public Quorbit::Utilities::Adverts::AdvertManager {
public:
    using IAdvertPlatform = Quorbit::Utilities::Adverts::IAdvertPlatform;

    Quorbit::VersionNumber GetTransparencyTrackingVersion() const override {
        return appTransparencyTrackingVersion->GetValue();
    }

protected:
    void OnInitialise() override;
    std::shared_ptr<IAdvertPlatform> CreatePlatform(std::function<void(bool)>) override { return nullptr; }

private:
    std::shared_ptr<VersionNumberVariable> appTransparencyTrackingVersion;
};

}  // namespace Template

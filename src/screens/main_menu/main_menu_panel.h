#pragma once

#include "engine/core/fwd.h"
#include "ui/model/ui_manager_panel.h"

namespace Template {

class MetaDataStorageIdleNonConsumable;

/// The heads-up display of the idle scene. It owns the HUD's dialogs, one open at a time: each opener answers whether
/// it opened its dialog, which it does only while no other is open.
class MainMenuPanel : public Quorbit::Ui::UiManagerPanel {
public:
    MainMenuPanel(std::shared_ptr<Quorbit::IScene> uiScene, Storage uiData, Storages secondaryData);

    bool ShowReview();
    bool ShowJoinDiscord();
    bool ShowSurveyDialog();
    bool ShowSpecialEventDialog();
    bool ShowCampaign();
    void DebugForceOfflineRewardsDialog();
    /// Offers a non-consumable purchase on the HUD.
    void LoadNonConsumable(Engine::Handle<MetaDataStorageIdleNonConsumable> nonConsumable);
};

}  // namespace Template

#pragma once

#include <functional>
#include <string>

#include "base/color.h"
#include "framework/utilities/values/version_number.h"
#include "template/fwd.h"
#include "ui/model/ui_manager_panel.h"

namespace Template {

class MetaDataStorageChangelog;
class UiDataPanelOverlay;

/// Lies over the whole game, with the banner's slot and a message box.
class OverlayPanel : public Quorbit::Ui::UiManagerPanel {
public:
    using Version = Quorbit::VersionNumber;

    OverlayPanel(std::shared_ptr<Quorbit::IScene> uiScene, Storage uiData, Storages secondaryData);

    void Setup(Engine::Handle<BasicTemplateGameManager> manager);
    void OnShutdown() override;
    Engine::Handle<UiDataPanelOverlay> GetPanelData() const { return panelData; }

    void SetBannerVisible(bool visible);
    void SetDebugBannerVisible(bool visible);
    void SetBannerBackgroundVisible(bool visible);
    void SetBannerBackgroundColour(Base::Color colour);
    void ResetBannerBackgroundColour();

    /// The title and the button may be localisation keys; the body is shown as it is.
    void ShowMessage(const std::string& title, const std::string& body, const std::string& button,
                     std::function<void()> onComplete);
    void SetMessageVisible(bool visible);

    // The changelog: the versions after `previous`, up to and including `current`.

    void SetChangelog(Engine::Handle<MetaDataStorageChangelog> sheet) { changelog = sheet; }
    bool ChangelogAvailable(const Version& previous, const Version& current) const {
        return !FormatChangelog(previous, current).empty();
    }
    /// Newest first. Empty when there are none.
    std::string FormatChangelog(const Version& previous, const Version& current) const;
    void ShowChangelog(const Version& previous, const Version& current, std::function<void()> onComplete);

    /// Its handlers hear one closing each.
    Base::Event<> MessageHasClosed;

private:
    Engine::Handle<UiDataPanelOverlay> panelData;
    Engine::Handle<BasicTemplateGameManager> gameManager;
    Engine::Handle<MetaDataStorageChangelog> changelog;
};

}  // namespace Template

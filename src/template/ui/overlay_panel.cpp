/*
 * Controls the banner slot, the message box and the changelog by writing to the parts of a
 * UiDataPanelOverlay. Setup copies the game manager's banner state once and then follows its event
 * until OnShutdown. ShowMessage stores a completion handler in MessageHasClosed, and pressing the
 * message button hides the box and raises that event. ShowChangelog goes through the same message
 * box.
 */
#include "template/ui/overlay_panel.h"

#include <algorithm>

#include "framework/data/balance/meta_data_storage_changelog.h"
#include "template/game_managers/basic_template_game_manager.h"
#include "template/ui/template_panel_data.h"

namespace Template {

OverlayPanel::OverlayPanel(std::shared_ptr<Quorbit::IScene> uiScene, Storage uiData, Storages secondaryData)
    : UiManagerPanel(std::move(uiScene), uiData, std::move(secondaryData)),
      panelData(UiManagerPanel::GetPanelData<UiDataPanelOverlay>()) {}

void OverlayPanel::Setup(Engine::Handle<BasicTemplateGameManager> manager) {
    gameManager = manager;
    SetBannerVisible(manager->GetBannerVisible());
    SetDebugBannerVisible(manager->ShowsDebugAdverts());
    SetBannerBackgroundVisible(false);
    manager->BannerVisibilityHasChanged.Add(this, &OverlayPanel::SetBannerVisible);
    panelData->messageButton->pressedAction.Add(this, [this] { SetMessageVisible(false); });
}

void OverlayPanel::OnShutdown() {
    // Without the removal, a later banner change would call into a panel that has shut down. The
    // handle is null if Setup never ran.
    if (gameManager) gameManager->BannerVisibilityHasChanged.RemoveAll(this);
    UiManagerPanel::OnShutdown();
}

void OverlayPanel::SetBannerVisible(bool visible) {
    panelData->bannerEnable->enabledSelf.SetValue(visible);
}

void OverlayPanel::SetDebugBannerVisible(bool visible) {
    panelData->debugBannerEnable->enabledSelf.SetValue(visible);
}

void OverlayPanel::SetBannerBackgroundVisible(bool visible) {
    panelData->bannerBackgroundImage->disabled.SetValue(!visible);
}

void OverlayPanel::SetBannerBackgroundColour(Base::Color colour) {
    panelData->bannerBackgroundImage->colour.SetValue(colour);
}

void OverlayPanel::ResetBannerBackgroundColour() {
    panelData->bannerBackgroundImage->colour.Unset();
}

// Calling this while a message is open replaces the texts but keeps the earlier handler, so one
// press of the button then completes both messages.
void OverlayPanel::ShowMessage(const std::string& title, const std::string& body, const std::string& button,
                               std::function<void()> onComplete) {
    SetMessageVisible(true);
    panelData->messageTitleText->text.SetValue(title);
    panelData->messageBodyText->text.SetValue(body);
    panelData->messageButtonText->text.SetValue(button);
    MessageHasClosed.Add(this, std::move(onComplete));
}

void OverlayPanel::SetMessageVisible(bool visible) {
    panelData->messageEnable->enabledSelf.SetValue(visible);
    // Emptied first, so that a handler can show the next message and hear that one close.
    if (!visible) std::exchange(MessageHasClosed, {}).Raise();
}

std::string OverlayPanel::FormatChangelog(const Version& previous, const Version& current) const {
    if (!changelog) return {};
    // A stable sort keeps rows of the same version in the order the sheet gave them.
    auto rows = changelog->GetDataStorage<MetaDataStorageNodeChangelog>();
    std::ranges::stable_sort(
        rows, [](const auto& left, const auto& right) { return left->GetVersion() > right->GetVersion(); });

    std::string text;
    for (const auto& row : rows) {
        // With previous 1.2 and current 1.4, rows for 1.2, 1.3, 1.4 and 1.5 yield the entry for
        // 1.4 followed by the one for 1.3.
        if (row->GetVersion() <= previous || row->GetVersion() > current) continue;
        text += fmt::format("<size=75%><alpha=#7f>v{}<alpha=#ff></size><br>{}<br><br>", row->GetVersion().ToString(),
                            row->GetChanges());
    }
    return text;
}

// The completion handler runs in both cases: when the message closes, or at once if there is
// nothing to show. A caller can therefore put its next step there without asking
// ChangelogAvailable first.
void OverlayPanel::ShowChangelog(const Version& previous, const Version& current, std::function<void()> onComplete) {
    if (const std::string text = FormatChangelog(previous, current); !text.empty()) {
        ShowMessage("loc_changelog_title", text, "loc_changelog_button", std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

}  // namespace Template

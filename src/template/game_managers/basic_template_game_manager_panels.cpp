// Muting, the busy panel and the overlay.

#include "engine/audio/audio_listener.h"
#include "engine/core/machine/application.h"
#include "framework/data/balance/meta_data_storage_changelog.h"
#include "framework/data/save/save_game_manager.h"
#include "template/game_managers/basic_template_game_manager.h"
#include "template/ui/busy_panel.h"
#include "template/ui/overlay_panel.h"
#include "template/ui/template_ui_manager.h"

namespace Template {
namespace {

// Stores the version whose changes the player last saw or skipped.
constexpr std::string_view ChangelogVersionKey = "BasicTemplateGameManager_ChangelogVersionNumber";

/// Gives one hold back to its manager, once.
class ManagerHold final : public Quorbit::IDisposable {
public:
    using Release = void (BasicTemplateGameManager::*)();

    ManagerHold(BasicTemplateGameManager& owner, Release releaseHold) : manager(&owner), release(releaseHold) {}

    void Dispose() override {
        // The handle is emptied before the release runs, so a second Dispose finds nothing and the
        // count drops once per hold.
        if (const auto owner = std::exchange(manager, nullptr)) std::invoke(release, *owner);
    }

private:
    Engine::Handle<BasicTemplateGameManager> manager;
    Release release;
};

Quorbit::VersionNumber GetApplicationVersion() {
    return Quorbit::VersionNumber(Engine::Service<Engine::Application>().GetVersion());
}

}  // namespace

// Holds are counted, and only the first silences the listener. With two holds the count goes to 2;
// disposing one leaves 1 and silence, and disposing the other reaches 0 and restores the volume.
BasicTemplateGameManager::Hold BasicTemplateGameManager::MuteSound() {
    if (muteCount++ == 0) Engine::AudioListener::SetVolume(0);
    return std::make_shared<ManagerHold>(*this, &BasicTemplateGameManager::Unmute);
}

void BasicTemplateGameManager::Unmute() {
    // Restores soundVolume as it is now, including a change made while muted. The check keeps the
    // count from going below zero.
    if (IsSoundMuted() && --muteCount == 0) Engine::AudioListener::SetVolume(soundVolume);
}

void BasicTemplateGameManager::SetSoundVolume(float volume) {
    soundVolume = volume;
    // While muted the new volume is only remembered, or it would break the silence; Unmute applies
    // it.
    if (!IsSoundMuted()) Engine::AudioListener::SetVolume(volume);
}

void BasicTemplateGameManager::LoadBusy(const AssetLoadHandle& parentHandle) {
    const auto onLoaded =
        [self = Engine::Handle<BasicTemplateGameManager>(this)](const std::shared_ptr<BusyPanel>& panel) {
            self->busyPanel = panel;
            // Holds may have been taken and released while the panel was loading, so its
            // visibility comes from the count at this moment.
            panel->SetVisible(self->IsBusy());
        };
    GetUiManager()->UiManager::Load<BusyPanel>("uiscene_busy", onLoaded, parentHandle);
}

BasicTemplateGameManager::Hold BasicTemplateGameManager::SetBusy(bool solid,
                                                                 const std::optional<std::string>& message) {
    // Without a panel only the count goes up, which is what shows the panel once it loads. Solid
    // and message are changed only when given, so a plain call keeps those of an earlier holder.
    if (busyPanel) {
        busyPanel->SetVisible(true);
        if (solid) busyPanel->SetSolid(true);
        if (message) busyPanel->SetMessage(*message);
    }
    ++busyCount;
    return std::make_shared<ManagerHold>(*this, &BasicTemplateGameManager::UnsetBusy);
}

void BasicTemplateGameManager::UnsetBusy() {
    // While other holds remain nothing changes, so the solid look and the message last until the
    // final release.
    if (--busyCount > 0 || !busyPanel) return;
    busyPanel->SetVisible(false);
    busyPanel->SetSolid(false);
    busyPanel->SetMessage("");
}

void BasicTemplateGameManager::LoadOverlay(const AssetLoadHandle& parentHandle) {
    using Changelog = Engine::Handle<MetaDataStorageChangelog>;
    const Engine::Handle<BasicTemplateGameManager> self = this;
    // A shared slot: the sheet's load callback fills it, and the panel load's finalise step reads
    // it.
    const auto changelog = std::make_shared<Changelog>();

    const auto onLoaded = [self](const std::shared_ptr<OverlayPanel>& panel) {
        self->overlayPanel = panel;
        panel->Setup(self);
    };
    const auto finalise = [self, changelog] {
        // The manager may be gone by the time loading ends, and the panel is there only if its own
        // callback has run.
        if (self && self->overlayPanel) self->overlayPanel->SetChangelog(*changelog);
    };
    const auto load =
        GetUiManager()->UiManager::Load<OverlayPanel>("uiscene_overlay", onLoaded, parentHandle, finalise);
    // Loaded as a child of the panel's load, which ties the sheet to the load whose finalise step
    // uses it.
    GetAssetManager()->LoadAsset<MetaDataStorageChangelog>(
        "metadata_changelog", [changelog](Changelog sheet) { *changelog = sheet; }, {.parentHandle = load});
}

void BasicTemplateGameManager::ShowMessage(const std::string& title, const std::string& body,
                                           const std::string& button) {
    if (overlayPanel) overlayPanel->ShowMessage(title, body, button, {});
}

Quorbit::VersionNumber BasicTemplateGameManager::GetChangelogVersionNumber() const {
    return GetSaveGameManager()->GetVersionNumber(ChangelogVersionKey);
}

// Marks everything up to the running version as seen, without showing it.
void BasicTemplateGameManager::SkipChangelog() {
    GetSaveGameManager()->SetVersionNumber(ChangelogVersionKey, GetApplicationVersion());
}

void BasicTemplateGameManager::ShowChangelog(Action onComplete) {
    if (overlayPanel) {
        // With 1.2 stored and 1.4 running, the panel is given 1.2 and 1.4, and its completion
        // stores 1.4. Because storing waits for that, quitting with the changelog open leaves 1.2
        // in place.
        overlayPanel->ShowChangelog(GetChangelogVersionNumber(), GetApplicationVersion(),
                                    [self = Engine::Handle<BasicTemplateGameManager>(this), onComplete] {
                                        self->SkipChangelog();
                                        if (onComplete) onComplete();
                                    });
    } else if (onComplete) {
        // The caller's flow goes on without a panel, but the version is not stored, so the changes
        // still count as unseen.
        onComplete();
    }
}

void BasicTemplateGameManager::SetBannerBackgroundVisible(bool visible) {
    // Nothing is remembered here: a call made before the overlay has loaded is not applied later.
    // The two colour methods work the same way.
    if (overlayPanel) overlayPanel->SetBannerBackgroundVisible(visible);
}

void BasicTemplateGameManager::SetBannerBackgroundColour(Base::Color colour) {
    if (overlayPanel) overlayPanel->SetBannerBackgroundColour(colour);
}

void BasicTemplateGameManager::ResetBannerBackgroundColour() {
    if (overlayPanel) overlayPanel->ResetBannerBackgroundColour();
}

}  // namespace Template

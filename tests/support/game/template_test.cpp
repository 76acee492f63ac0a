/*
 * Boots the template with a standalone initialiser and drives it through restarts, new runs and
 * pauses. The constructor registers types and lays down two scenes; Boot loads the first and steps
 * until its initialiser is ready. GetGame and GetSave dereference that initialiser, so they need a
 * finished boot.
 */
#include "support/game/template_test.h"

#include "base/type_registry.h"
#include "engine/core/machine/clock.h"
#include "platform/register_types.h"
#include "services/telemetry/register_types.h"
#include "template/initialisers/logo_splash.h"
#include "template/initialisers/restart_initialiser.h"
#include "template/initialisers/tracking_request.h"
#include "template/ui/template_panel_data.h"
#include "ui/register_types.h"

namespace Testing {

// Only what a standalone game names in its content, so that the idle economy stays out of these programs.
TemplateTest::TemplateTest() {
    Platform::RegisterTypes(Base::GetTypes());
    Quorbit::Ui::RegisterTypes(Base::GetTypes());
    Quorbit::RegisterTelemetryTypes(Base::GetTypes());
    // Content names components by these strings, so "StandaloneTemplateInitialiser" has to match
    // the key in the Boot scene below.
    Base::GetTypes()
        .Add<Template::StandaloneTemplateInitialiser>("StandaloneTemplateInitialiser")
        .Add<Template::RestartInitialiser>("RestartInitialiser")
        .Add<Template::LogoSplash>("LogoSplash")
        .Add<Template::TrackingRequest>("TrackingRequest")
        .Add<Template::UiDataPanelBusy>("UiDataPanelBusy")
        .Add<Template::UiDataPanelOverlay>("UiDataPanelOverlay");
    AddContentFolder("game");
    // The scene named in "assetSceneName" is the empty "World" added next; the two names must
    // agree.
    AddScene("Boot", R"([{ "name": "Initialiser", "components": { "StandaloneTemplateInitialiser": {
        "assetSceneName": "World", "templateMetaData": "@Data/segments" } } }])");
    AddScene("World", "[]");
}

void TemplateTest::BeginBoot() {
    Engine::GetScenes().Load("Boot");
}

void TemplateTest::Boot() {
    BeginBoot();
    AwaitReady();
}

void TemplateTest::AwaitReady() {
    // The null check comes first because no initialiser exists until the scene has loaded, nor in
    // the middle of a restart.
    if (!StepUntil([] { return GetInitialiser() && GetInitialiser()->IsReady(); })) {
        throw Base::InvalidOperationError("Start-up never ended");
    }
}

void TemplateTest::Restart() {
    GetGame().RestartTemplate();
    AwaitReady();
}

void TemplateTest::QuitToNewRun() {
    StartNewRun();
    ProvideRecordingServices();
}

void TemplateTest::GoAway(double seconds) {
    GetRuntime().SetPaused(true);
    // Time passes between pause and resume, so the code that runs on resuming sees the whole
    // absence at once.
    Engine::Service<Engine::ManualClock>().Advance(seconds);
    GetRuntime().SetPaused(false);
}

Engine::Handle<Template::StandaloneTemplateInitialiser> TemplateTest::GetInitialiser() {
    const auto found = Engine::GetScenes().FindComponents<Template::StandaloneTemplateInitialiser>();
    return found.empty() ? nullptr : found.back();
}

}  // namespace Testing

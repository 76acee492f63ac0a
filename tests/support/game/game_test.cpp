/*
 * Boots the whole game on fixture content and drives it through restarts, new runs and pauses. The
 * constructor registers the types and the content folder; a test then changes content, which is
 * read, merged and stored again as JSON text, and calls Boot. AwaitReady steps until an
 * initialiser exists and is ready, so the accessors that dereference it need a finished boot
 * first.
 */
#include "support/game/game_test.h"

#include "app/game_types.h"
#include "engine/core/content_files.h"
#include "game/world/idle_world_adapter.h"
#include "platform/register_types.h"
#include "screens/main_menu/idle_screen_presenter.h"
#include "ui/register_types.h"

namespace Testing {
namespace {

Base::Json ReadContent(const std::string& path) {
    const Engine::ContentFile* file = Engine::GetContentFiles().Find(path);
    if (!file) throw Base::KeyNotFoundError("The fixture has no file '{}'", path);
    return Base::Json::ParseWithComments(file->ReadBytes());
}

// Objects merge key by key; everything else, lists included, is replaced whole. {"a": {"b": 1,
// "c": 2}} changed by {"a": {"b": 3}} becomes {"a": {"b": 3, "c": 2}}.
void Merge(Base::Json& target, const Base::Json& changes) {
    if (!target.IsObject() || !changes.IsObject()) {
        target = changes;
        return;
    }
    for (const auto& [key, value] : changes.AsObject()) Merge(target.AsObject().GetOrAdd(key), value);
}

}  // namespace

GameTest::GameTest() {
    Platform::RegisterTypes(Base::GetTypes());
    Quorbit::Ui::RegisterTypes(Base::GetTypes());
    App::RegisterGameTypes(Base::GetTypes());
    AddContentFolder("game");
    AtEachRun(&Template::IdleScreenPresenter::Provide);
    AtEachRun(&Game::IdleWorldAdapter::Provide);
}

void GameTest::ChangeContent(const std::string& path, const std::string& fieldsJson) {
    Base::Json content = ReadContent(path);
    Merge(content, Base::Json::ParseWithComments(fieldsJson));
    AddContent(path, content.Dump());
}

void GameTest::SetRows(const std::string& sheetPath, const std::string& rowsByClassJson) {
    // The rows lie under the sheet's first component, whatever its name, so the sheet needs at
    // least one.
    const std::string storage = ReadContent(sheetPath).Find("components")->AsObject().begin()->first;
    ChangeContent(sheetPath, fmt::format(R"({{ "components": {{ "{}": {{ "asset": {{ "rows": {{ {} }} }} }} }} }})",
                                         storage, rowsByClassJson));
}

void GameTest::BeginBoot() {
    Engine::GetScenes().Load("Boot");
}

void GameTest::Boot() {
    BeginBoot();
    AwaitReady();
}

void GameTest::AwaitReady() {
    // Looks the initialiser up anew at each check, since a restart leaves none for a while.
    if (!StepUntil([] { return GetInitialiser() && GetInitialiser()->IsReady(); })) {
        throw Base::InvalidOperationError("Start-up never ended");
    }
}

void GameTest::Restart() {
    GetGame().RestartTemplate();
    AwaitReady();
}

void GameTest::QuitToNewRun() {
    StartNewRun();
    // The back ends were lent to the run that ended, so the new one needs them again.
    ProvideRecordingServices();
}

void GameTest::Reload(double secondsAway) {
    QuitToNewRun();
    // The clock moves before Boot, so that start-up already finds the time away elapsed.
    Engine::Service<Engine::ManualClock>().Advance(secondsAway);
    Boot();
}

void GameTest::GoAway(double seconds) {
    GetRuntime().SetPaused(true);
    Engine::Service<Engine::ManualClock>().Advance(seconds);
    GetRuntime().SetPaused(false);
}

Engine::Handle<Game::GameIdleTemplateInitialiser> GameTest::GetInitialiser() {
    const auto found = Engine::GetScenes().FindComponents<Game::GameIdleTemplateInitialiser>();
    return found.empty() ? nullptr : found.back();
}

}  // namespace Testing

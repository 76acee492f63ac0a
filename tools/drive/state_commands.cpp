/*
 * Provides the commands that look into the running game: one reports its state as JSON, one saves
 * the current frame as a PNG, and one changes a debug property by name. The report is gathered
 * afresh from the scenes at each call and written into the call's answer, first what the engine
 * knows and then what the game knows. Game fields are present even before start-up is over, with
 * null, zero or empty values, so a script can read the same keys at any time.
 */
#include <algorithm>
#include <unordered_set>

#include "base/errors.h"
#include "base/serialisation.h"
#include "base/text.h"
#include "drive/command.h"
#include "drive/driver.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/events/screen_queries.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/render/image_codec.h"
#include "game/world/activities/queue.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "game/world/game_idle_template_initialiser.h"
#include "game/world/idle_game_manager.h"
#include "game/world/vehicles/tank.h"
#include "game/world/vehicles/vehicle.h"
#include "screens/main_menu/main_menu_panel.h"
#include "template/initialisers/idle_template_initialiser.h"

namespace Drive {
namespace {

Base::Json::Array ToJson(const std::vector<std::string>& texts) {
    return Base::Json::Array(texts.begin(), texts.end());
}

/// The clips that are sounding now, by resource path, in order; one that plays twice is named twice.
Base::Json::Array GetSounds() {
    std::vector<std::string> sounds;
    for (const auto& source : Engine::GetScenes().FindComponents<Engine::AudioSource>()) {
        if (source->IsPlaying()) sounds.push_back(source->GetClip()->GetResourcePath());
    }
    // Sorted so that the answer does not depend on the order in which the components are found.
    std::ranges::sort(sounds);
    return ToJson(sounds);
}

void AddEngineState(Driver& driver, Base::Json::Object& state) {
    constexpr double Milliseconds = 1000;
    // Rounded to whole milliseconds: 1.23456 is reported as 1.235.
    state.Add("time", std::round(Engine::Time::GetUnscaledTime() * Milliseconds) / Milliseconds);
    state.Add("errors", driver.GetGame().GetErrorCount());
    state.Add("objects", Engine::GetScenes().CountObjects());
    state.Add("buttons", ToJson(Engine::ScreenQueries::GetButtonNames()));
    state.Add("texts", ToJson(Engine::ScreenQueries::GetTexts()));
    state.Add("sounds", GetSounds());

    const Engine::RenderStats stats = Engine::Shared<Engine::Graphics>().GetStats();
    state.Add("drawCalls", stats.drawCalls);
    state.Add("triangles", stats.triangles);
}

// Keys each building by the name of its area. Empty entries and buildings not yet initialised are
// left out, so an area missing from the answer is not the same as one with "unlocked" false.
Base::Json::Object DescribeBuildings(const Game::BuildingsController& controller) {
    Base::Json::Object buildings;
    for (const auto& building : controller.GetBuildings()) {
        if (!building || !building->IsInitialised()) continue;
        Base::Json::Object fields;
        fields.Add("unlocked", building->GetBuildState() == Game::BuildingState::Built);
        fields.Add("level", building->GetLevelOfUpgrade());
        fields.Add("levels", building->GetUpgrade().GetLevelCount());
        const std::optional<double> price = building->GetNextPrice();
        // Null when the building has no next price, which keeps that case apart from a price of 0.
        fields.Add("price", price ? Base::Json(*price) : Base::Json());
        buildings.Add(Base::NameOf(building->GetAreaId()), std::move(fields));
    }
    return buildings;
}

/// What the camp's visitors are doing, each counted once by the first that fits: leaving, in an activity, queuing,
/// walking, standing. And the longest that any of them has gone, in game seconds, since it arrived or last finished an
/// activity.
void AddWhatCharactersDo(Base::Json::Object& state) {
    // Gathered once up front, so that each character below needs a single lookup instead of a
    // search through every queue. The raw pointers are only compared, and the set does not outlive
    // this call.
    std::unordered_set<const Game::Character*> queuing;
    for (const auto& queue : Engine::GetScenes().FindComponents<Game::Queue>()) {
        for (const auto& character : queue->GetCharacters()) queuing.insert(character.Get());
    }
    int leaving = 0;
    int inActivity = 0;
    int inQueue = 0;
    int walking = 0;
    int standing = 0;
    double longestIdle = 0;
    const double now = Engine::Time::GetTime();
    for (const auto& character : Engine::GetScenes().FindComponents<Game::Character>()) {
        // Characters without a buildings controller are not counted as visitors. The five counts
        // therefore add up to the visitors, which can be fewer than the "characters" that
        // AddGameState reports.
        if (!character->GetBuildingsController()) continue;
        // The order of these tests decides the count when several fit: a visitor on its way out
        // who is still listed in a queue counts as leaving, not as queuing.
        if (character->GetCurrentExitController() || character->IsTeleportingToExit() ||
            character->IsSelfDestroying()) {
            ++leaving;
        } else if (character->GetCurrentActivity()) {
            ++inActivity;
        } else if (queuing.contains(character.Get())) {
            ++inQueue;
        } else if (character->IsAgentActive() && !character->GetAgentHasStopped()) {
            ++walking;
        } else {
            ++standing;
        }
        // Taken for every visitor whatever it is doing, so time spent in an unfinished activity
        // counts as well. With now at 125 and a last finish at 100, this visitor contributes 25.
        longestIdle = std::max(longestIdle, now - character->GetLastFinishTime());
    }
    Base::Json::Object doing;
    doing.Add("walking", walking);
    doing.Add("queuing", inQueue);
    doing.Add("inActivity", inActivity);
    doing.Add("leaving", leaving);
    doing.Add("standing", standing);
    state.Add("doing", std::move(doing));
    // Rounded to tenths: 25.04 becomes 25. With no visitors it stays 0.
    state.Add("longestIdle", std::round(longestIdle * 10) / 10);
}

/// The longest that any car now parked has stood in its space, in game seconds: one that never leaves shows at once.
double GetLongestParked() {
    // Starts at 0, which is also the result when no car is parked.
    double longest = 0;
    const double now = Engine::Time::GetTime();
    for (const auto& car : Engine::GetScenes().FindComponents<Game::Vehicle>()) {
        if (car->GetState() == Game::VehicleState::Parked) longest = std::max(longest, now - car->GetParkedTime());
    }
    return std::round(longest * 10) / 10;
}

/// Start-up, and once the idle economy's managers are active, the money, the camp and the main menu. The currency is
/// null before that.
void AddGameState(Base::Json::Object& state) {
    const auto initialiser = Driver::FindInitialiser();
    state.Add("ready", initialiser && initialiser->IsReady());
    state.Add("halted", initialiser && initialiser->IsHalted());

    const auto idle = initialiser.As<Template::IdleTemplateInitialiser>();
    const Engine::Handle<Game::IdleGameManager> manager = idle ? idle->GetGameManager() : nullptr;
    // Stays null until the manager exists and the initialiser is activated. The currency, menu and
    // buildings below all hang on this one handle, so they appear together.
    const auto game = manager && initialiser->IsActivated() ? manager : nullptr;
    state.Add("currency", game ? Base::Json(game->GetCurrency()) : Base::Json());
    state.Add("characters", Engine::GetScenes().FindComponents<Game::Character>().size());
    AddWhatCharactersDo(state);
    const auto tanks = Engine::GetScenes().FindComponents<Game::Tank>();
    state.Add("tanks", tanks.size());
    state.Add("parkedTanks", static_cast<int>(std::ranges::count_if(tanks, [](const auto& tank) {
                  return tank->GetState() == Game::VehicleState::Parked;
              })));
    state.Add("longestParked", GetLongestParked());
    const auto& menu = game ? game->GetMainMenuPanel() : nullptr;
    // Before there is a menu panel, the state is reported as None.
    state.Add("menu", Base::NameOf(menu ? menu->GetCurrentMenuState() : Template::MainMenuPanel::MenuState::None));
    const auto controller = game ? game->GetBuildingsController() : nullptr;
    state.Add("buildings", controller ? DescribeBuildings(*controller) : Base::Json::Object());
}

void Shot(Driver&, Call& call) {
    Engine::SavePng(Engine::Shared<Engine::Graphics>().CaptureFrame(), call.GetText(0));
}

void State(Driver& driver, Call& call) {
    AddEngineState(driver, call.answer);
    AddGameState(call.answer);
}

/// Numbers and flags are taken as such, and anything else as text.
Base::Json ParseValue(const std::string& text) {
    try {
        return Base::Json::Parse(text);
    } catch (const Base::FormatError&) {
        return text;
    }
}

/// A debug property is described as a field called "debug...", or as a method "SetDebug...".
bool TrySet(Engine::Component& component, const std::string& name, const Base::Json& value) {
    // Only the first letter changes: "DebugSpeed" looks for the field "debugSpeed", and failing
    // that for the method "SetDebugSpeed". A field wins when the component has both.
    const std::string fieldName = Base::ToLower(name.substr(0, 1)) + name.substr(1);
    const Base::FieldInfo* field = component.GetType().FindField(fieldName);
    if (!field) return component.CallMethod("Set" + name, value);

    Base::ReadContext context;
    field->Read(component.GetInstance(), value, context);
    return true;
}

void Set(Driver&, Call& call) {
    const std::string& name = call.GetText(0);
    const Base::Json value = ParseValue(call.GetText(1));
    // The prefix confines the command to debug properties; without it, "Speed" could reach an
    // ordinary field "speed". The test is case-sensitive, so "debugSpeed" goes straight to the
    // error below.
    if (name.starts_with("Debug")) {
        for (const auto& component : Engine::GetScenes().FindComponents<Engine::Component>()) {
            // The first component that takes the value ends the search, so others with the same
            // property keep theirs.
            if (TrySet(*component, name, value)) return;
        }
    }
    throw Base::KeyNotFoundError("Nothing has a debug property '{}'", name);
}

}  // namespace

// Each text is both the help shown on misuse and the rule for the argument count, which
// FindCommand checks before the function runs. That is why Shot and Set can read their arguments
// by index without counting them: a new argument must be added to the text as well.
void AddStateCommands(Commands& commands) {
    commands.push_back({"state", State});
    commands.push_back({"shot FILE", Shot});
    commands.push_back({"set NAME VALUE", Set});
}

}  // namespace Drive

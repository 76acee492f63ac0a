/*
 * Holds the whole save as one game in memory and writes it as a single JSON text under one
 * preference key, with a copy for the platform. Setters fall back to the separate preferences of
 * the base class when there is no current game, and getters also when the game lacks a matching
 * value. Calls qualified with the base class go past the overrides, and the text itself must take
 * that route. A game that is announced waits in loadedGame until ReplaceGame or RejectGame settles
 * it.
 */
#include "framework/data/save/template_save_game_manager.h"

#include <utility>

#include "engine/core/machine/preferences.h"
#include "engine/core/resources.h"
#include "framework/data/files/file_system.h"
#include "framework/data/save/diagnostic_export.h"
#include "framework/data/save/key_pattern.h"
#include "framework/data/save/template_save_game_manager_data.h"
#include "framework/runtime/hierarchy/scene_initialiser.h"

namespace Template {

using Quorbit::BoxedValue;

// Loading and storing

void TemplateSaveGameManager::OnInitialise() {
    SaveGameManager::OnInitialise();
    // Created before Load, because Load may call Store, which hands the text to the platform. A
    // platform can thus receive Store before InitialisePlatform has run.
    platform = CreatePlatform();
    const auto host = GetTemplateInitialiser();
    Load(!host || host->GetFirstSession());
}

void TemplateSaveGameManager::Load(bool firstSession) {
    if (!SaveGameManager::HasKey(ContentsKey)) {
        currentGame = firstSession ? std::make_shared<Game>() : RecoverSaveGame();
        // Writes the key at once, so a later Load finds it and takes the path below. When recovery
        // gave no game this writes nothing, and the key stays missing.
        Store();
        return;
    }

    auto game = std::make_shared<Game>(SaveGameManager::GetString(ContentsKey));
    std::exception_ptr damage = game->GetDeserialiseException();
    // The host is asked only about a text that could be read; by throwing, it has the game treated
    // like an unreadable one.
    if (const auto host = GetTemplateInitialiser(); host && !damage) {
        try {
            host->CheckStoredGame(*game);
        } catch (const std::exception&) {
            damage = std::current_exception();
        }
    }
    if (damage) {
        // Without a current game the text is never written, so it stays as it was found; what is set meanwhile goes
        // to separate preferences beside it.
        GetInitialiser()->InitialisationException(damage, /*forceHalt=*/true);
    } else {
        currentGame = std::move(game);
    }
}

/// The old preferences go and the new text arrives within one flush, so no crash can fall between the two.
std::shared_ptr<SaveGame> TemplateSaveGameManager::RecoverSaveGame() {
    using Catalogue = TemplateSaveGameManagerData;
    const auto catalogue = Engine::GetResources().Load<Catalogue>(Catalogue::ResourcePath);
    if (!catalogue || !catalogue->GetValid()) return nullptr;

    auto game = std::make_shared<Game>();
    for (const std::string& key : catalogue->GetKeys()) {
        // A key that yields no value keeps its old preference, where the getters can still find it
        // by falling back.
        if (std::optional<BoxedValue> value = catalogue->Recover(key)) {
            game->Set(key, std::move(*value));
            Engine::Service<Engine::Preferences>().DeleteKey(key);
        }
    }
    return game;
}

void TemplateSaveGameManager::Store() {
    if (!currentGame) return;
    const std::string contents = currentGame->GetContents();
    // An unqualified SetString would put the text into the current game itself, so each save would
    // contain the one before.
    SaveGameManager::SetString(ContentsKey, contents);
    if (platform) platform->Store(contents);
}

void TemplateSaveGameManager::Save() {
    // The flush covers only what is already in the preferences, so the text must be written first.
    Store();
    SaveGameManager::Save();
}

void TemplateSaveGameManager::OnPause(bool paused) {
    SaveGameManager::OnPause(paused);
    currentlyPaused = paused;
    CheckPaused();
}

/// Managers hear of a pause in no fixed order, and the game may never resume: what they set afterwards is saved too.
void TemplateSaveGameManager::CheckPaused() {
    // Outside a pause a change stays in memory until the next Store; during one, a value that is
    // set has the whole game encoded and flushed at once.
    if (currentlyPaused) Save();
}

void TemplateSaveGameManager::OnDeactivate() {
    SaveGameManager::OnDeactivate();
    loadedGame.reset();
    gameLoadedAction.clear();
}

void TemplateSaveGameManager::OnShutdown() {
    if (currentGame) {
        platform->Shutdown();
        platform.reset();
        platformInitialised = false;
    }
    SaveGameManager::OnShutdown();
}

// Values

bool TemplateSaveGameManager::Set(std::string_view key, BoxedValue value) {
    if (!IsSavingEnabled()) return false;
    if (value.IsNull()) throw Base::InvalidOperationError("Setting null values to this data type is not supported");
    if (!currentGame) return false;
    currentGame->Set(key, std::move(value));
    CheckPaused();
    return true;
}

template <class T>
std::optional<T> TemplateSaveGameManager::Get(std::string_view key) const {
    return currentGame ? currentGame->Get<T>(key) : std::nullopt;
}

void TemplateSaveGameManager::SetBoolean(std::string_view key, bool value) {
    if (!Set(key, value)) SaveGameManager::SetBoolean(key, value);
}

void TemplateSaveGameManager::SetString(std::string_view key, std::string_view value) {
    if (!Set(key, std::string(value))) SaveGameManager::SetString(key, value);
}

void TemplateSaveGameManager::SetInt(std::string_view key, int value) {
    if (!Set(key, value)) SaveGameManager::SetInt(key, value);
}

void TemplateSaveGameManager::SetFloat(std::string_view key, float value) {
    if (!Set(key, value)) SaveGameManager::SetFloat(key, value);
}

void TemplateSaveGameManager::SetDouble(std::string_view key, double value) {
    if (!Set(key, value)) SaveGameManager::SetDouble(key, value);
}

void TemplateSaveGameManager::SetLong(std::string_view key, std::int64_t value) {
    if (!Set(key, value)) SaveGameManager::SetLong(key, value);
}

void TemplateSaveGameManager::SetCollection(std::string_view key, BoxedValue collection) {
    if (!Set(key, collection)) SaveGameManager::SetCollection(key, std::move(collection));
}

// A value held under the key with another type counts as missing here, and the preference of that
// name or the default answers.
bool TemplateSaveGameManager::GetBoolean(std::string_view key, bool defaultValue) const {
    const std::optional<bool> value = Get<bool>(key);
    return value ? *value : SaveGameManager::GetBoolean(key, defaultValue);
}

std::string TemplateSaveGameManager::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::optional<std::string> value = Get<std::string>(key);
    return value ? *value : SaveGameManager::GetString(key, defaultValue);
}

int TemplateSaveGameManager::GetInt(std::string_view key, int defaultValue) const {
    // An int that has been through JSON comes back with 64 bits, and an exact match on int would
    // miss it.
    const std::optional<int> value = currentGame ? currentGame->GetInt(key) : std::nullopt;
    return value ? *value : SaveGameManager::GetInt(key, defaultValue);
}

float TemplateSaveGameManager::GetFloat(std::string_view key, float defaultValue) const {
    const std::optional<float> value = currentGame ? currentGame->GetFloat(key) : std::nullopt;
    return value ? *value : SaveGameManager::GetFloat(key, defaultValue);
}

double TemplateSaveGameManager::GetDouble(std::string_view key, double defaultValue) const {
    const std::optional<double> value = Get<double>(key);
    return value ? *value : SaveGameManager::GetDouble(key, defaultValue);
}

std::int64_t TemplateSaveGameManager::GetLong(std::string_view key, std::int64_t defaultValue) const {
    const std::optional<std::int64_t> value = Get<std::int64_t>(key);
    return value ? *value : SaveGameManager::GetLong(key, defaultValue);
}

BoxedValue TemplateSaveGameManager::GetCollection(std::string_view key, BoxedValue defaultValue) const {
    // The type held by the default is the type looked for, and the default is moved only once the
    // game has nothing to offer.
    const BoxedValue* value = currentGame ? currentGame->Find(key, defaultValue.GetTypeName()) : nullptr;
    return value ? *value : SaveGameManager::GetCollection(key, std::move(defaultValue));
}

// True does not promise a value to every getter: for a key that holds a string, GetInt still falls
// through to the preference or the default.
bool TemplateSaveGameManager::HasKey(std::string_view key) const {
    return (currentGame && currentGame->Contains(key)) || SaveGameManager::HasKey(key);
}

void TemplateSaveGameManager::DeleteKey(std::string_view key) {
    // First, so that a save while paused does not leave the preference on disk to stand in for the value.
    SaveGameManager::DeleteKey(key);
    if (!currentGame) return;
    currentGame->Remove(key);
    CheckPaused();
}

void TemplateSaveGameManager::DeleteAll() {
    // The emptied game stays current. The stored text goes with the other preferences, and the
    // next Store writes that of the empty game.
    if (currentGame) currentGame->Clear();
    SaveGameManager::DeleteAll();
}

std::vector<std::string> TemplateSaveGameManager::GetAdvancedKeys() const {
    return currentGame ? currentGame->GetDatabase().GetKeys() : std::vector<std::string>();
}

void TemplateSaveGameManager::AdvancedDelete(std::string_view expandableKey) {
    // GetAdvancedKeys returns a list of its own, so DeleteKey can change the game during the loop.
    // Keys kept only as preferences are not in it.
    for (const std::string& key : GetAdvancedKeys()) {
        if (KeyPattern::MatchKey(expandableKey, key)) DeleteKey(key);
    }
}

// The platform, and the games that it finds

std::unique_ptr<ISavePlatform> TemplateSaveGameManager::CreatePlatform() {
    return std::make_unique<EmptyPlatform>();
}

void TemplateSaveGameManager::InitialisePlatform() {
    if (platformInitialised) throw Base::InvalidOperationError("Platform already initialised");
    if (currentGame && platform) platform->Initialise();
    platformInitialised = true;
}

// Kept outside the game because it describes this device: inside, a game taken from elsewhere
// would bring its own answer with it.
bool TemplateSaveGameManager::GetPlatformStored() const {
    return SaveGameManager::GetBoolean(PlatformStoredKey);
}

void TemplateSaveGameManager::SetPlatformStored(bool stored) {
    SaveGameManager::SetBoolean(PlatformStoredKey, stored);
}

// The game is remembered for actions that register later. The parameter keeps it alive when an
// action settles it and so resets the member.
void TemplateSaveGameManager::LoadedSaveGame(std::shared_ptr<Game> game) {
    loadedGame = game;
    // A copy, because an action that decides at once clears the list.
    for (const GameLoadedAction& action : std::vector(gameLoadedAction)) action(game);
}

void TemplateSaveGameManager::RegisterGameLoadedAction(GameLoadedAction action) {
    if (loadedGame) {
        action(loadedGame);
    } else {
        gameLoadedAction.push_back(std::move(action));
    }
}

void TemplateSaveGameManager::ReplaceGame(std::shared_ptr<Game> game) {
    // An unusable game still has to be settled, or it would stay pending and the platform would
    // not hear that it is done with.
    if (!game || game->GetDeserialiseException()) return RejectGame(game);

    WillReplaceSaveGame();
    currentGame = std::move(game);
    HasReplacedSaveGame();
    // Follows the swap because it stores the current game, which must be the new one by then. The
    // restart comes last, after that text has been written.
    LoadedSaveGameComplete();
    if (const auto host = GetTemplateInitialiser()) host->Restart();
}

void TemplateSaveGameManager::RejectGame(const std::shared_ptr<Game>&) {
    LoadedSaveGameComplete();
}

void TemplateSaveGameManager::LoadedSaveGameComplete() {
    const bool wasDebug = loadedGame && loadedGame->IsDebug();
    loadedGame.reset();
    gameLoadedAction.clear();
    if (!wasDebug && platform) platform->LoadComplete();
    Store();
}

// Diagnostics

std::string TemplateSaveGameManager::Export(std::string comment) const {
    SaveGame::Values dictionary;
    try {
        // Thrown to reach the handler below, so a missing game and a failed encoding both end up
        // in the comment and the export still carries the stored text.
        if (!currentGame) throw Base::InvalidOperationError("There is no current game");
        dictionary.Set("Memory Contents", currentGame->GetContents());
    } catch (const std::exception&) {
        comment += "\nEncode Exception:\n" + Base::DescribeError(std::current_exception());
    }
    dictionary.Set("Stored Contents", SaveGameManager::GetString(ContentsKey));
    return DiagnosticExport::Export(std::move(dictionary), std::move(comment));
}

std::string TemplateSaveGameManager::Export(const std::exception_ptr& exception, std::string_view marker) {
    std::string comment = "An exception was thrown\nException:\n" + Base::DescribeError(exception);
    if (!marker.empty()) comment.append("\nMarker: ").append(marker);

    // Reads the stored text and not the current game, so it can report on a save that failed to
    // load.
    const std::string contents = Engine::Service<Engine::Preferences>().GetString(ContentsKey);
    const Game stored(contents);
    if (const std::exception_ptr& damage = stored.GetDeserialiseException()) {
        // A damaged text decodes to an empty game, so the text itself goes into the comment.
        comment += "\nDecode Exception:\n" + Base::DescribeError(damage) + "\nContents:\n" + contents;
    }
    return DiagnosticExport::Export(stored.GetDatabase(), std::move(comment));
}

void TemplateSaveGameManager::DebugFakeLoad() {
    // Takes the same path as a game found by the platform, so the registered actions can be tried
    // without one.
    LoadedSaveGame(std::make_shared<Game>(Game::ForDebug(Game::Values(), "Fake Load")));
}

void TemplateSaveGameManager::DebugLoadEditorSave() {
    const auto file = Quorbit::Io::SystemPath::GetStreamingAssetsPath().AppendRelativePath("editorsavegame.json");
    // A file that cannot be read gives an empty game.
    std::string contents;
    try {
        contents = Quorbit::Io::File::ReadAllText(file);
    } catch (const Base::IoError&) {
    }
    LoadedSaveGame(std::make_shared<Game>(Game::ForDebug(contents, "Editor Load")));
}

void TemplateSaveGameManager::DebugDeleteSave() {
    // Asks only the platform to delete; the current game and the stored text stay.
    if (platform) platform->Delete();
}

void TemplateSaveGameManager::DebugRejectGame() {
    if (loadedGame) RejectGame(loadedGame);
}

void TemplateSaveGameManager::DebugReplaceGame() {
    if (loadedGame) ReplaceGame(loadedGame);
}

// Neighbours

Engine::Handle<Quorbit::SceneInitialiser> TemplateSaveGameManager::GetSceneInitialiser() const {
    return GetInitialiser().As<Quorbit::SceneInitialiser>();
}

// The result may be null, and the callers test it: without a host a stored game gets no further
// check, a missing save starts as an empty game, and ReplaceGame restarts nothing.
Engine::Handle<ISaveGameHost> TemplateSaveGameManager::GetTemplateInitialiser() const {
    return GetInitialiser().As<ISaveGameHost>();
}

Engine::Handle<Quorbit::DebugManager> TemplateSaveGameManager::GetDebugManager() const {
    return GetSceneInitialiser()->GetDebugManager();
}

Engine::Handle<Quorbit::ExecutionManager> TemplateSaveGameManager::GetExecutionManager() const {
    return GetInitialiser()->GetExecutionManager();
}

}  // namespace Template

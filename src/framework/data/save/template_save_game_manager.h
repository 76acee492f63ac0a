#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/save/save_game.h"
#include "framework/data/save/save_game_manager.h"
#include "framework/data/save/save_platform.h"

namespace Template {

/// What the store asks of its initialiser. Under one that lacks it, every session is a first one and nothing restarts.
class ISaveGameHost {
public:
    virtual ~ISaveGameHost() = default;

    /// Whether the game has never been launched on this device before.
    virtual bool GetFirstSession() const = 0;
    /// Loads the first scene again, keeping the store.
    virtual void Restart() = 0;
    /// Throws for a stored game that holds what the game never stores, which is then damaged as an unreadable one.
    virtual void CheckStoredGame([[maybe_unused]] const SaveGame& game) const {}
};

/// The save game: one dictionary, stored as one JSON text in one preference at every pause and every Save.
///
/// A separate preference serves for a key that the game lacks. When the stored text cannot be read, or the host finds
/// it damaged, start-up halts, there is no current game, and the text is left as it is.
class TemplateSaveGameManager : public Quorbit::SaveGameManager {
public:
    using Game = SaveGame;
    using IPlatform = ISavePlatform;
    using EmptyPlatform = EmptySavePlatform;
    using Platform = SavePlatform;
    using GameLoadedAction = std::function<void(std::shared_ptr<Game>)>;

    static constexpr std::string_view ContentsKey = "TemplateSaveGameManager_Contents";
    static constexpr std::string_view TimestampKey = "TemplateSaveGameManager_Timestamp";
    static constexpr std::string_view PlatformStoredKey = "TemplateSaveGameManager_PlatformStored";

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    /// Every preference goes too, the language and the launch flag among them.
    void DeleteAll() override;
    void Save() override;
    /// Puts the game into its preference and hands it to the platform, without writing to disk.
    void Store();

    void SetBoolean(std::string_view key, bool value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetDouble(std::string_view key, double value) override;
    void SetLong(std::string_view key, std::int64_t value) override;

    bool GetBoolean(std::string_view key, bool defaultValue = false) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    double GetDouble(std::string_view key, double defaultValue = 0) const override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const override;

    /// Throws InvalidOperationError the second time.
    void InitialisePlatform();
    bool GetPlatformInitialised() const { return platformInitialised; }
    bool GetPlatformStored() const;
    void SetPlatformStored(bool stored);

    /// Announces a game from elsewhere, which waits until it is taken or refused.
    void LoadedSaveGame(std::shared_ptr<Game> game);
    /// Runs at once when a game is waiting. Otherwise it is kept until a game has been decided on, or deactivation.
    void RegisterGameLoadedAction(GameLoadedAction action);
    /// Makes the game current and restarts. One whose text could not be read is refused instead.
    void ReplaceGame(std::shared_ptr<Game> game);
    void RejectGame(const std::shared_ptr<Game>& game);

    /// Whether there is a current game.
    bool GetAdvancedAvailable() const { return currentGame != nullptr; }
    std::vector<std::string> GetAdvancedKeys() const;
    /// Deletes the game's keys that match a pattern, such as "Level_[1-3]_{Cost,Rate}".
    void AdvancedDelete(std::string_view expandableKey);

    /// A diagnostic block with the game as it is in memory and as it was stored.
    std::string Export(std::string comment) const;
    /// The body of a crash report. It needs no store, and carries the stored text even when that is damaged.
    static std::string Export(const std::exception_ptr& exception, std::string_view marker);

    /// Announces an empty game.
    void DebugFakeLoad();
    /// Announces the game in "editorsavegame.json" among the streaming assets.
    void DebugLoadEditorSave();
    void DebugDeleteSave();
    bool IsGameWaiting() const { return loadedGame != nullptr; }
    // These two do nothing unless a game is waiting.
    void DebugRejectGame();
    void DebugReplaceGame();

    Engine::Handle<Quorbit::Hierarchy::SceneInitialiser> GetSceneInitialiser() const;
    Engine::Handle<ISaveGameHost> GetTemplateInitialiser() const;
    Engine::Handle<Quorbit::DebugManager> GetDebugManager() const;
    Engine::Handle<Quorbit::ExecutionManager> GetExecutionManager() const;

protected:
    void OnInitialise() override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;

    void SetCollection(std::string_view key, Quorbit::BoxedValue collection) override;
    Quorbit::BoxedValue GetCollection(std::string_view key, Quorbit::BoxedValue defaultValue) const override;

    virtual std::unique_ptr<IPlatform> CreatePlatform();

private:
    void Load(bool firstSession);
    static std::shared_ptr<Game> RecoverSaveGame();
    /// False when there is no current game to take the value, or saving is disabled.
    bool Set(std::string_view key, Quorbit::BoxedValue value);
    template <class T>
    std::optional<T> Get(std::string_view key) const;
    void CheckPaused();
    void LoadedSaveGameComplete();

    std::shared_ptr<Game> currentGame;
    std::shared_ptr<Game> loadedGame;
    std::vector<GameLoadedAction> gameLoadedAction;
    std::unique_ptr<IPlatform> platform;
    bool platformInitialised = false;
    bool currentlyPaused = false;
};

}  // namespace Template

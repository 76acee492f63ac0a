#pragma once

#include <vector>

#include "game/world/characters/looks.h"
#include "game/world/fwd.h"
#include "template/economy/idle_controller.h"

namespace Game {

/// Brings characters in, a run at a time. When the camp is full, a run's spawns are used up without effect.
class CharacterSpawner : public Engine::Component {
public:
    struct Arrival {
        Base::Vec3 position{};
        Base::Quat rotation = Base::IdentityRotation;
        /// Without them it stays as its template is.
        Engine::Handle<CharacterOutfits> outfits;
        Engine::Handle<Outfit> errorOutfit;
        Engine::Handle<Queue> queue;
        const SaveData* saveData = nullptr;
    };

    static void Describe(Base::TypeBuilder<CharacterSpawner>& type);
    static Engine::Handle<Character> Spawn(Engine::Handle<Character> prefab, BuildingsController& controller,
                                           const Arrival& arrival);

    /// Starts a run, beside any that is under way.
    void Spawn();
    bool IsSpawning() const { return spawning; }
    int GetCharactersToSpawn() const { return numberToSpawn; }
    void SetCharactersToSpawn(int value) { numberToSpawn = value; }

    Base::Event<Character&> OnCharacterSpawned;
    /// Two seconds after a run has ended.
    Base::Event<> OnSpawnDone;

protected:
    void Start() override { Setup(); }
    /// Each enabling after the first starts a run.
    void OnEnable() override;

private:
    void Setup();
    Engine::Routine Run();
    void SpawnAt(const Engine::Transform& point, int characterIndex);

    bool random = true;
    int numberToSpawn = 5;
    float initialSpawnDelay = 1;
    float spawnDelay = 2;
    std::vector<Engine::Handle<Engine::Transform>> spawnTransforms;
    Engine::Handle<Character> characterPrefab;
    Engine::Handle<CharacterAppearanceData> characterSkins;

    Engine::Handle<BuildingsController> buildingsController;
    bool spawning = false;
    bool hasCalledStart = false;
};

namespace Demo {

/// Starts the spawner on its object each time a ring has filled.
class CharachterDrop : public IdleController {
public:
    static void Describe(Base::TypeBuilder<CharachterDrop>& type);

    void Setup(Template::IdleTemplateGameManager& idleGameManager) override;
    void Reset() override { time = 0; }

    float GetSpawnWaitTime() const { return spawnWaitTime; }
    void SetSpawnWaitTime(float value) { spawnWaitTime = value; }

protected:
    void Awake() override;
    void OnEnable() override { ShowRing(true); }
    void OnDisable() override { ShowRing(false); }

private:
    Engine::Routine Drop();
    void ShowRing(bool show) const;

    Engine::Handle<ProgressMeter> progressMeter;
    float spawnWaitTime = 30;

    Engine::Handle<CharacterSpawner> characterSpawner;
    float time = 0;
};

}  // namespace Demo
}  // namespace Game

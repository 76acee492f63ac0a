/*
 * Brings characters into the camp in timed batches. CharacterSpawner's Run paces a batch and hands
 * each turn to SpawnAt, which checks for room and fills in an Arrival; the Spawn overload that
 * takes a prefab then draws the character from the pool and sets it up. CharachterDrop sits on the
 * same object and starts a new batch whenever its wait runs out while the spawner is idle.
 * OnSpawnDone tells listeners such as BusController that a batch is over.
 */
#include "game/world/vehicles/character_spawner.h"

#include <algorithm>
#include <limits>

#include "base/field_range.h"
#include "engine/core/machine/logger.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "framework/utilities/pool/pool.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "game/world/feedback/progress_meter.h"
#include "template/economy/idle_template_game_manager.h"

namespace Game {

void CharacterSpawner::Describe(Base::TypeBuilder<CharacterSpawner>& type) {
    type.Extends<Engine::Component>()
        .Field("random", &CharacterSpawner::random)
        .Field("numberToSpawn", &CharacterSpawner::numberToSpawn)
        .Field("initialSpawnDelay", &CharacterSpawner::initialSpawnDelay)
        .Field("spawnDelay", &CharacterSpawner::spawnDelay, Base::InRange(0, std::numeric_limits<float>::max()))
        .Field("spawnTransforms", &CharacterSpawner::spawnTransforms)
        .Field("characterPrefab", &CharacterSpawner::characterPrefab, Base::Required)
        .Field("characterSkins", &CharacterSpawner::characterSkins)
        .Method("Spawn", static_cast<void (CharacterSpawner::*)()>(&CharacterSpawner::Spawn));
}

Engine::Handle<Character> CharacterSpawner::Spawn(Engine::Handle<Character> prefab, BuildingsController& controller,
                                                  const Arrival& arrival) {
    const auto character = Template::Pool::GetObject<Character>(
        &prefab->GetGameObject(), Character::GetCharactersRoot(), arrival.position, arrival.rotation);
    character->Setup(controller, arrival.queue, arrival.saveData);
    // SetDefaultOutfit comes last so that it acts on the outfits just set; an arrival without any
    // skips all three calls.
    if (arrival.outfits) {
        character->SetOutfits(arrival.outfits);
        character->SetErrorOutfit(arrival.errorOutfit);
        character->SetDefaultOutfit();
    }
    return character;
}

void CharacterSpawner::Setup() {
    buildingsController = BuildingsController::Find();
    std::erase_if(spawnTransforms, [](const auto& point) { return !point; });
    // The list is never left empty here: with no usable point given, the spawner's own transform
    // serves.
    if (spawnTransforms.empty()) spawnTransforms.push_back(&GetTransform());
    hasCalledStart = true;
}

void CharacterSpawner::OnEnable() {
    // Being switched on before Setup has run starts nothing, while each time after it starts a
    // batch.
    if (hasCalledStart) Spawn();
}

void CharacterSpawner::Spawn() {
    spawning = true;
    Engine::Log("Spawning Characters");
    StartRoutine(Run());
}

// Each pass over the points opens with two waits, the very first of which is the initial delay.
// With 3 to spawn, 2 points, an initial delay of 1 and a spawn delay of 2, the turns fall at about
// 3, 5 and 9 seconds. The flag is cleared after the last turn, and OnSpawnDone follows 2 seconds
// later, at 11.
Engine::Routine CharacterSpawner::Run() {
    int remaining = numberToSpawn;
    int characterIndex = 0;
    float delay = initialSpawnDelay;
    while (remaining > 0) {
        co_await Engine::Seconds(delay);
        delay = spawnDelay;
        if (spawnTransforms.empty()) continue;
        co_await Engine::Seconds(delay);
        // Each point in turn; a spawn that finds the camp full is used up all the same.
        for (std::size_t point = 0; remaining > 0;) {
            if (const auto where = spawnTransforms[point]) SpawnAt(*where, characterIndex);
            --remaining;
            ++characterIndex;
            if (remaining < 1 || ++point >= spawnTransforms.size()) break;
            co_await Engine::Seconds(delay);
        }
    }
    spawning = false;
    co_await Engine::Seconds(2);
    OnSpawnDone.Raise();
}

// Spawns nobody, and raises no event, when the controller, prefab or game manager is missing or
// the camp is full. Run raises the index all the same, so when skins go in order the next
// character takes the next one along.
void CharacterSpawner::SpawnAt(const Engine::Transform& point, int characterIndex) {
    if (!buildingsController) buildingsController = BuildingsController::Find();
    if (!buildingsController || !characterPrefab) return;
    const auto gameManager = buildingsController->GetGameManager();
    if (!gameManager || !gameManager->IsSpaceInBase()) return;

    Arrival arrival;
    arrival.position = point.GetPosition();
    arrival.rotation = point.GetRotation();
    if (characterSkins) {
        arrival.outfits =
            random ? characterSkins->GetRandomCharacter() : characterSkins->GetCharacter(characterIndex, true).outfits;
        arrival.errorOutfit = characterSkins->GetErrorOutfit();
    }
    const auto character = Spawn(characterPrefab, *buildingsController, arrival);
    OnCharacterSpawned.Raise(*character);
}

namespace Demo {

void CharachterDrop::Describe(Base::TypeBuilder<CharachterDrop>& type) {
    type.Extends<IdleController>()
        .Field("progressMeter", &CharachterDrop::progressMeter)
        .Field("spawnWaitTime", &CharachterDrop::spawnWaitTime);
}

void CharachterDrop::Awake() {
    IdleController::Awake();
    characterSpawner = GetComponent<CharacterSpawner>();
}

void CharachterDrop::Setup(Template::IdleTemplateGameManager& idleGameManager) {
    IdleController::Setup(idleGameManager);
    RefreshData();
    const auto camera = Engine::Camera::GetMain();
    if (progressMeter && camera) {
        // Turned once, to the way the camera faces at setup; later turns of the camera are not
        // followed.
        progressMeter->GetTransform().SetRotation(Base::LookRotation(camera->GetTransform().GetForward()));
    }
    StartRoutine(Drop());
}

Engine::Routine CharachterDrop::Drop() {
    for (;;) {
        co_await Engine::EndOfFrame();
        // While a batch runs the loop goes no further than this, so the time stands still and the
        // ring, hidden just before this loop starts a batch, stays hidden until it is over.
        if (!characterSpawner || characterSpawner->IsSpawning()) continue;
        ShowRing(true);
        time += Engine::Time::GetDeltaTime();
        if (progressMeter) progressMeter->SetProgress(std::clamp(time / spawnWaitTime, 0.0f, 1.0f));
        if (time >= spawnWaitTime) {
            ShowRing(false);
            time = 0;
            characterSpawner->Spawn();
        }
    }
}

void CharachterDrop::ShowRing(bool show) const {
    if (progressMeter) progressMeter->SetVisible(show);
}

}  // namespace Demo
}  // namespace Game

/*
 * Carries a character through its life: Reuse wakes it, Setup binds it to a buildings controller
 * and restores or starts its visits, Update moves it and runs its action graph, and Recycle or
 * SelfDestroy retires it. When the graph is empty, Update looks for the next building to join. A
 * shared roster holds the scene roots, the list that Setup fills and the count that Reuse raises;
 * leaving the roster undoes both. Place, heading and area lists go to and from save data, with
 * free functions for whole groups of characters.
 */
#include "game/world/characters/character.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "framework/data/json/boxed_value.h"
#include "framework/utilities/extensions/tovik_extensions.h"
#include "game/world/buildings/building_group.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/animation_helpers.h"
#include "game/world/feedback/character_money_collect.h"
#include "template/economy/idle_template_game_manager.h"

namespace Game {
namespace {

/// What all characters of a run share.
struct Roster {
    Engine::Handle<Engine::GameObject> charactersRoot;
    Engine::Handle<Engine::GameObject> watchedRoot;
    std::vector<Engine::Handle<Character>> allCharacters;
    // Kept apart from the list's size, since Reuse raises it while Setup adds to the list.
    int numberOfActiveCharacters = 0;
};

Roster& GetRoster() {
    return Engine::Shared<Roster>();
}

void Forget(Engine::Handle<Character> character) {
    auto& all = GetRoster().allCharacters;
    // Entries whose handle has gone empty are swept out on the same pass.
    std::erase_if(all, [&](const Engine::Handle<Character>& entry) { return entry == character || !entry; });
}

constexpr const char* charactersKey = "Characters";
/// The body animator blends this many idle poses, so that a crowd does not stand alike.
constexpr int idlePoseCount = 6;

Quorbit::BoxedValue ToList(const Character::Areas& areas) {
    std::vector<int> list;
    list.reserve(areas.size());
    for (const AreaId area : areas) list.push_back(static_cast<int>(area));
    return list;
}

void ReadAreas(const SaveData& input, const std::string& key, Character::Areas& areas) {
    const Quorbit::BoxedValue* stored = input.Find(key);
    if (!stored) return;
    // Filled first and moved over at the end, so a throw leaves the caller's list as it was. A
    // missing key also leaves it alone, whereas a stored empty list clears it.
    Character::Areas read;
    const auto add = [&](std::int64_t value) { read.push_back(static_cast<AreaId>(value)); };
    if (const auto* ints = stored->Find<std::vector<int>>()) {
        for (const int value : *ints) add(value);
    } else if (const auto* longs = stored->Find<std::vector<std::int64_t>>()) {
        for (const std::int64_t value : *longs) add(value);
    } else if (const auto* list = stored->Find<Quorbit::BoxedValue::List>()) {
        for (const Quorbit::BoxedValue& value : *list) add(value.ToLong());
    } else {
        throw Base::InvalidCastError("The saved '{}' of a character is no list of areas", key);
    }
    areas = std::move(read);
}

}  // namespace

void Character::Describe(Base::TypeBuilder<Character>& type) {
    type.Extends<Engine::Component>()
        .Field("energyPoints", &Character::energyPoints)
        .Field("characterType", &Character::characterType)
        .Field("queueEmoji", &Character::queueEmoji)
        .Field("controller", &Character::controller)
        .Field("emojiAnimator", &Character::emojiAnimator)
        .Field("outfits", &Character::outfits)
        .Field("errorOutfit", &Character::errorOutfit);
    static constexpr std::array<const char*, mountCount> mountNames = {
        "headMount",     "leftHandMount", "leftArmMount",   "rightHandMount",
        "rightArmMount", "leftFootMount", "rightFootMount", "hipMount"};
    // Index is a compile-time constant, so each pair of lambdas reaches its own mount without a
    // capture: index 0 ties the name headMount to mounts[0]. The order of the names therefore has
    // to match that of the mounts.
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        (type.Property(
             mountNames[Index], [](const Character& character) { return character.mounts[Index]; },
             [](Character& character, Engine::Handle<Engine::GameObject> mount) { character.mounts[Index] = mount; }),
         ...);
    }
    (std::make_index_sequence<mountCount>());
    type.Method("SelfDestroy", &Character::SelfDestroy);
}

Engine::Handle<Engine::GameObject> Character::GetCharactersRoot() {
    Roster& roster = GetRoster();
    // Each root is tested on its own, so one that has gone is made again without replacing the
    // other.
    if (!roster.charactersRoot) roster.charactersRoot = Engine::GameObject::Create("Characters");
    if (!roster.watchedRoot) roster.watchedRoot = Engine::GameObject::Create("WatchedCharacters");
    return roster.charactersRoot;
}

const std::vector<Engine::Handle<Character>>& Character::GetAllCharacters() {
    return GetRoster().allCharacters;
}

int Character::GetNumberOfActiveCharacters() {
    return GetRoster().numberOfActiveCharacters;
}

void Character::Shutdown() {
    Roster& roster = GetRoster();
    Engine::Destroy(std::exchange(roster.charactersRoot, nullptr));
    Engine::Destroy(std::exchange(roster.watchedRoot, nullptr));
}

void Character::Awake() {
    const Engine::Handle<Engine::GameObject> root = GetCharactersRoot();
    if (controller) defaultAnimator = controller->GetController();
    if (GetGameObject().GetParent() != root) GetGameObject().SetParent(root, Engine::Keep::WorldPose);
    agent = GetComponent<Engine::NavMeshAgent>();
    if (agent) baseWalkSpeed = agent->GetSpeed();
    SetFloat("IdleBlend", static_cast<float>(TovikExtensions::GetGenerator().Range(0, idlePoseCount)));
    moneyCollect = GetComponentInChildren<CharacterMoneyCollect>(Engine::Inactive::Include);
}

void Character::Reuse(Engine::Handle<Engine::GameObject>) {
    GetGameObject().SetActive(true);
    SetEnabled(true);
    if (agent) agent->SetEnabled(true);
    SetAgentActive(true);
    walk = false;
    if (controller) {
        controller->SetEnabled(true);
        // Recycle turns this off before it deactivates the object; here it goes back on for the
        // next use.
        controller->SetKeepStateOnDisable(true);
    }
    SetTrigger("Idle");
    target = NavigationTarget(GetTransform());
    if (buildingsController) RefreshAreasToVisit();
    // The flag keeps a second Reuse without a Recycle between from counting the character twice.
    if (!isCounted) {
        isCounted = true;
        ++GetRoster().numberOfActiveCharacters;
    }
}

void Character::Setup(BuildingsController& owner, Engine::Handle<Queue> initialQueue, const SaveData* loadData) {
    actionGraph = Actions::RuntimeActionGraph(this);
    buildingsController = &owner;
    localCounters = {};
    lastFinishTime = Engine::Time::GetTime();

    buildingGroupsToVisit.clear();
    for (const auto& group : owner.GetBuildingGroups()) {
        if (group && Serves(group->GetCharacterType(), characterType)) buildingGroupsToVisit.push_back(group);
    }
    currentGroupIndex = 0;
    RefreshAreasToVisit();
    SetAgentSpeedMultiplier(1);

    const auto gameManager = owner.GetGameManager();
    if (moneyCollect && gameManager && gameManager->GetMainCam()) moneyCollect->Setup(*gameManager->GetMainCam());

    if (loadData) {
        // Runs after RefreshAreasToVisit, so that saved area lists replace the fresh ones, and
        // before the target is set, so that the target is the restored place. Saved data takes
        // precedence over a queue.
        Load(*loadData);
    } else if (!initialQueue) {
        SearchNextBuilding();
    }

    target = NavigationTarget(GetTransform().GetPosition(), GetTransform().GetRotation());
    // Removing it first keeps a single entry when Setup runs again on the same character.
    Forget(this);
    GetRoster().allCharacters.push_back(this);
    currentEnergyPoints = energyPoints;
    ShowEmoji(0, 0);
}

void Character::SelfDestroy(float seconds) {
    // Until the delay is over, Update skips movement and the graph but still runs the walk
    // animation and the emoji.
    selfDestroying = true;
    RemoveCollisionSphere();
    Engine::Destroy(&GetGameObject(), seconds);
}

void Character::SetIdle() {
    if (agent) agent->ResetPath();
    actionGraph.Clear();
}

void Character::AddCollisionSphere() {
    if (GetComponent<Engine::SphereCollider>()) return;
    const auto sphere = GetGameObject().AddComponent<Engine::SphereCollider>();
    sphere->SetCenter(Base::Zero);
    sphere->SetRadius(1);
}

void Character::RemoveCollisionSphere() const {
    Engine::Destroy(GetComponent<Engine::SphereCollider>());
}

void Character::Update() {
    UpdateWalkAnimation();
    if (!selfDestroying) {
        UpdateMovement();
        UpdateGraph();
    }
    UpdateRandomEmoji();
}

void Character::UpdateGraph() {
    if (!buildingsController) return;
    if (!actionGraph.IsEmpty()) {
        const float deltaTime = Engine::Time::GetDeltaTime();
        // Local timers advance only while the graph has actions, and before it runs, so that a
        // check made from it sees this frame's time.
        for (auto& timer : localTimers) timer.second += deltaTime;
        actionGraph.Update();
        return;
    }
    if (currentExitController) return;
    // Equal sizes stand for a finished round: with three areas to visit and three visited, the
    // lists are refreshed before the search.
    if (areasToVisit.empty() || areasToVisit.size() == areasVisited.size()) RefreshAreasToVisit();
    if (const Engine::Handle<Building> next = SearchNextBuilding()) JoinBuilding(*next);
}

void Character::OnDestroy() {
    LeaveRoster();
    // A money effect that no longer sits below this object would not be destroyed with it, so it
    // is told to retire.
    if (moneyCollect && !moneyCollect->GetGameObject().IsBelow(GetGameObject())) moneyCollect->Retire();
    StopFollowingLeader();
}

void Character::LeaveRoster() {
    // Recycle and OnDestroy both come through here; the flag lets the count fall once for a
    // character that is recycled and later destroyed.
    if (isCounted) {
        isCounted = false;
        --GetRoster().numberOfActiveCharacters;
    }
    Forget(this);
}

void Character::Recycle() {
    // Has to precede the deactivation, or the animator would still keep its state through it.
    if (controller) controller->SetKeepStateOnDisable(false);
    GetGameObject().SetActive(false);
    inPosition = false;
    productEarnings = 0;
    selfDestroying = false;
    LeaveRoster();
}

void Character::DepleteEnergy() {
    // With 3 energy points the third call reaches 0 and asks for sleep; further calls go below 0
    // and the flag stays set.
    if (--currentEnergyPoints <= 0) needsToSleep = true;
}

void Character::ReplenishEnergy() {
    needsToSleep = false;
    currentEnergyPoints = energyPoints;
    RefreshAreasToVisit();
}

bool Character::CheckLocalTimer(const std::string& id, LocalTimerCheck checkType, float testValue) const {
    const float* timer = localTimers.Find(id);
    // A timer that does not exist fails every check, LessThan included; it is not treated as 0.
    if (!timer) return false;
    switch (checkType) {
        case LocalTimerCheck::GreaterThan: return *timer > testValue;
        case LocalTimerCheck::LessThan: return *timer < testValue;
        case LocalTimerCheck::Exists: return true;
    }
    return false;
}

void Character::AddSaveData(SaveData& output) const {
    const Engine::Transform& transform = GetTransform();
    const Base::Vec3 position = transform.GetPosition();
    output.Set("XPos", position.x);
    output.Set("YPos", position.y);
    output.Set("ZPos", position.z);
    // Only the turn about the vertical axis is saved; Load rebuilds the rotation from it alone, so
    // any tilt is lost.
    output.Set("YRot", transform.GetEulerAngles().y);
    output.Set("AreasToVisit", ToList(areasToVisit));
    output.Set("AreasVisited", ToList(areasVisited));
}

void Character::Load(const SaveData& input) {
    const auto* x = input.Find("XPos");
    const auto* y = input.Find("YPos");
    const auto* z = input.Find("ZPos");
    // A position counts only when complete; with one coordinate missing, the saved position is
    // ignored.
    if (x && y && z) {
        const Base::Vec3 position(static_cast<float>(x->ToDouble()), static_cast<float>(y->ToDouble()),
                                  static_cast<float>(z->ToDouble()));
        ResetAgentPosition(position, Base::IdentityRotation);
    }
    if (const auto* yaw = input.Find("YRot")) {
        const Base::Quat rotation = Base::AngleAxis(static_cast<float>(yaw->ToDouble()), Base::Up);
        GetTransform().SetRotation(rotation);
    }
    ReadAreas(input, "AreasToVisit", areasToVisit);
    ReadAreas(input, "AreasVisited", areasVisited);
}

void SaveCharacters(const std::vector<Engine::Handle<Character>>& characters, SaveData& data) {
    std::vector<SaveData> saved;
    for (const auto& character : characters) {
        // Empty handles add no entry, so the saved list can be shorter than the one passed in.
        if (!character) continue;
        character->AddSaveData(saved.emplace_back());
    }
    data.Set(charactersKey, std::move(saved));
}

int CountSavedCharacters(const SaveData& data) {
    const Quorbit::BoxedValue* stored = data.Find(charactersKey);
    if (!stored) return 0;
    // SaveCharacters stores this form; a generic list of values is counted too, and anything else
    // gives 0 instead of an exception such as ReadAreas throws.
    if (const auto* maps = stored->Find<std::vector<SaveData>>()) return static_cast<int>(maps->size());
    if (const auto* list = stored->Find<Quorbit::BoxedValue::List>()) return static_cast<int>(list->size());
    return 0;
}

}  // namespace Game

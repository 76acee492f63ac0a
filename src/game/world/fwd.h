#pragma once

#include <string>

#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "engine/core/fwd.h"
#include "framework/data/balance/idle_enums.h"

namespace Engine {
class Animator;
class AnimatorController;
class BoxCollider;
class Camera;
class NavMeshAgent;
class RichText;
class SplinePath;
class VirtualCamera;
class WorldText;
}  // namespace Engine

namespace Quorbit {
class BoxedValue;
class SaveGameManager;
}  // namespace Quorbit

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

namespace Actions {
class ActionDataGraph;
struct ActionContext;
}  // namespace Actions

class Activity;
class AnimationLeader;
class Building;
class BuildingGroup;
class BuildingMenu;  // NOLINT(bugprone-forward-declaration-namespace): defined in buildings/building_menu.h
class BuildingsController;
class CarPark;
class CarParkSpace;
class Character;
class CharacterMoneyCollect;
class CharacterSpawner;
class DragCameraController;
class IdleGameManager;
class ProgressMeter;
class Queue;
class TankPark;
class WorldExitController;

using Template::AreaId;

/// Whom a building, a group or an exit serves.
enum class CharacterTypeTarget { Both, Worker, Recruit, None };
DESCRIBE_ENUM(CharacterTypeTarget, Both, Worker, Recruit, None)

/// The rule for buildings and groups. An exit takes only exactly its own type.
constexpr bool Serves(CharacterTypeTarget target, CharacterTypeTarget character) {
    return target == CharacterTypeTarget::Both || target == character;
}

/// Named numbers that action graphs and animation events count with.
using Counters = Base::OrderedMap<std::string, int>;
using SaveData = Base::OrderedMap<std::string, Quorbit::BoxedValue>;

}  // namespace Game

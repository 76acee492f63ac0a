#pragma once

#include "game/world/buildings/building.h"

namespace Game {

/// Never changes its trees, and never counts as built.
class BusStop : public Building {
public:
    void RefreshMetadata() override {}
};

/// Turns recruits away when every queue is full.
class RecruitEntrance : public Building {
public:
    Engine::Handle<Queue> GetAvaliableQueue() const override { return GetRoomiestQueue(); }
};

class GroundKeepersHutBuilding : public Building {};
class TrainingZone1 : public Building {};

}  // namespace Game

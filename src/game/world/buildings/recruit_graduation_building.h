#pragma once

#include "game/world/buildings/building.h"

namespace Game {

class TankObstacleCourseActivity;

/// Counts graduates, and sends a tank round the course for every four.
class RecruitGraduationBuilding : public Building {
public:
    static void Describe(Base::TypeBuilder<RecruitGraduationBuilding>& type);

    void Setup(BuildingsController& controller) override;
    void RecruitEntered();

    void DebugSpawnTank();
    /// The same, and the tanks then animate at the debug speed.
    void SetSpawnTank();
    /// Sets that speed.
    void SetDebugSkipAdsTokens(float speed);

protected:
    void Update() override;

private:
    void TryStartTank();
    void SaveCount() const;
    void RefreshLabel() const;
    void ApplyDebugSpeed() const;

    Engine::Handle<Engine::WorldText> uiLabel;
    Engine::Handle<TankObstacleCourseActivity> tankCourse;
    float timeBetweenTankSpawns = 20;

    int recruitsCount = 0;
    float bufferTimer = 0;
    float debugAnimSpeed = 1;
    bool nextSpawnIsDebug = false;
};

}  // namespace Game

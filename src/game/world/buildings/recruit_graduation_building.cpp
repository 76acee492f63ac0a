/*
 * Adds up the recruits that enter and trades them in fours for tanks, with bufferTimer keeping two
 * starts apart. An arrival and the timer running out both lead to TryStartTank, the one place that
 * takes recruits off the count. The count is saved as it changes there and on arrival, while the
 * timer lives only in memory. The debug calls work through the same count and timer.
 */
#include "game/world/buildings/recruit_graduation_building.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/animation/animator.h"
#include "engine/core/machine/input.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/text/world_text.h"
#include "framework/data/save/save_game_manager.h"
#include "game/world/vehicles/tank.h"

namespace Game {
namespace {

constexpr std::string_view playerCountKey = "TankCoursePlayerCount";
/// Graduates that make one tank.
constexpr int crewSize = 4;
constexpr float debugSpawnDelay = 0.1f;

}  // namespace

void RecruitGraduationBuilding::Describe(Base::TypeBuilder<RecruitGraduationBuilding>& type) {
    type.Extends<Building>()
        .Field("uiLabel", &RecruitGraduationBuilding::uiLabel)
        .Field("tankCourse", &RecruitGraduationBuilding::tankCourse, Base::Required)
        .Field("timeBetweenTankSpawns", &RecruitGraduationBuilding::timeBetweenTankSpawns)
        .Method("DebugSpawnTank", &RecruitGraduationBuilding::DebugSpawnTank)
        .Method("SpawnTank", &RecruitGraduationBuilding::SetSpawnTank)
        .Method("DebugSkipAdsTokens", &RecruitGraduationBuilding::SetDebugSkipAdsTokens);
}

void RecruitGraduationBuilding::Setup(BuildingsController& controller) {
    Building::Setup(controller);
    // A count from a damaged save is never below none.
    recruitsCount = std::max(GetSaveGameManager()->GetInt(playerCountKey, 0), 0);
    // A backlog from before the game was closed starts its first tank a while after start.
    if (recruitsCount >= crewSize) bufferTimer = timeBetweenTankSpawns;
    RefreshLabel();
}

void RecruitGraduationBuilding::RecruitEntered() {
    recruitsCount = Base::SaturatingAdd(recruitsCount, 1);
    SaveCount();
    TryStartTank();
}

void RecruitGraduationBuilding::TryStartTank() {
    // With 9 waiting, one tank leaves 5, and the next start, a full wait later, leaves 1. When too
    // few are waiting the timer stays run out, so the recruit that completes a crew starts a tank
    // at once.
    if (recruitsCount >= crewSize && bufferTimer <= 0) {
        tankCourse->SpawnTank(*GetBuildingsController());
        recruitsCount -= crewSize;
        bufferTimer = timeBetweenTankSpawns;
        SaveCount();
    }
    RefreshLabel();
    if (nextSpawnIsDebug) {
        ApplyDebugSpeed();
        nextSpawnIsDebug = false;
    }
}

void RecruitGraduationBuilding::Update() {
    if (Engine::Service<Engine::Input>().WasKeyPressed(Engine::Key::T)) DebugSpawnTank();
    // A timer at rest is skipped here, so running out calls TryStartTank once and not on every
    // frame after it.
    if (bufferTimer <= 0) return;
    bufferTimer -= Engine::Time::GetDeltaTime();
    if (bufferTimer <= 0) TryStartTank();
}

void RecruitGraduationBuilding::DebugSpawnTank() {
    // Replaces the count instead of adding to it, so the label shows 4/4 until the timer runs out.
    recruitsCount = crewSize;
    bufferTimer = debugSpawnDelay;
    RefreshLabel();
}

void RecruitGraduationBuilding::SetSpawnTank() {
    DebugSpawnTank();
    nextSpawnIsDebug = true;
}

void RecruitGraduationBuilding::SetDebugSkipAdsTokens(float speed) {
    debugAnimSpeed = speed;
    ApplyDebugSpeed();
}

void RecruitGraduationBuilding::SaveCount() const {
    if (const auto save = GetSaveGameManager()) save->SetInt(playerCountKey, recruitsCount);
}

void RecruitGraduationBuilding::RefreshLabel() const {
    if (uiLabel) uiLabel->SetText(fmt::format("{}/{}", recruitsCount, crewSize));
}

void RecruitGraduationBuilding::ApplyDebugSpeed() const {
    // Reaches only the tanks found in the scenes at this moment; a later one needs another call.
    for (const auto& tank : Engine::GetScenes().FindComponents<Tank>()) {
        if (const auto animator = tank->GetAnimator()) animator->SetSpeed(debugAnimSpeed);
    }
}

}  // namespace Game

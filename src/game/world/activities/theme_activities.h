#pragma once

#include <vector>

#include "game/world/activities/activity.h"

namespace Game {

class RecruitGraduationBuilding;
class Recruits;

/// Ends as soon as its recruit stands on the start point, pays nothing, and counts a graduate.
class RecruitGraduationActivity : public Activity {
public:
    static void Describe(Base::TypeBuilder<RecruitGraduationActivity>& type);

    void Setup(Building& owner) override;
    void EndActivity(const std::string& upgradeId, bool processProduct) override;

protected:
    void StartActivity() override;
    void UpdateActivity() override;

private:
    /// Those who were in it when it ended, which it no longer holds by then.
    Engine::Routine MoveToExit(Characters graduates);

    Engine::Handle<Engine::Transform> exitPoint;

    Engine::Handle<RecruitGraduationBuilding> graduation;
};

/// Bursts a shell downrange each time the recruit of the activity on this object fires.
class TankCannonTrainingSpot : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<TankCannonTrainingSpot>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnActivityStarted(Activity& activity);
    void OnActivityEnded(Activity& activity);
    void TriggerExplosion();
    Engine::Handle<Engine::GameObject> TakeExplosion();
    static Engine::Routine Explode(Engine::Handle<Engine::GameObject> explosion, float delay);

    /// Expected to switch itself off when it is over.
    Engine::Handle<Engine::GameObject> explosionPrefab;
    Engine::Handle<Engine::GameObject> explosionsParent;

    Engine::Handle<Activity> tankCannonActivity;
    Engine::Handle<Recruits> currentRecruit;
    std::vector<Engine::Handle<Engine::GameObject>> explosionsPool;
};

/// Raises the barrier each time the queue on this object lets someone through.
class BoothAnimations : public Engine::Component {
protected:
    void Awake() override;

private:
    Engine::Handle<Engine::Animator> animator;
};

}  // namespace Game

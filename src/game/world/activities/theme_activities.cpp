/*
 * Runs three pieces of camp behaviour: a graduation that ends once a participant reaches the start
 * point, shells that burst downrange when a recruit's animation fires, and a barrier animation
 * tied to a queue. The graduation polls distances on every update and leaves the move to the exit
 * to a routine. The cannon is driven by events: the start of the activity hooks the recruit's
 * animation event, that event places a pooled explosion, and a routine switches it on after the
 * flight time. The end of the activity unhooks the recruit again.
 */
#include "game/world/activities/theme_activities.h"

#include <algorithm>

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/core/instantiate.h"
#include "engine/core/machine/input.h"
#include "engine/core/transform.h"
#include "game/world/activities/queue.h"
#include "game/world/buildings/recruit_graduation_building.h"
#include "game/world/characters/animation_helpers.h"
#include "game/world/characters/character_kinds.h"

namespace Game {
namespace {

/// A graduate this near the start point has graduated.
constexpr float graduationReach = 0.25f;
/// Graduates are moved to the exit a moment after their activity ends, not while it ends.
constexpr double exitMoveDelay = 0.01;
/// Shells land this far either side of the cannon's line (the upper bound is exclusive)...
constexpr int shellSpreadLow = -2;
constexpr int shellSpreadHigh = 2;
/// ...and this far ahead of it.
constexpr int shellNearest = 10;
constexpr int shellFurthest = 20;
/// The flight time of the nearest shell, and what the furthest takes longer.
constexpr float shellFlightTime = 0.1f;
constexpr float shellExtraFlightTime = 0.075f;

}  // namespace

void RecruitGraduationActivity::Describe(Base::TypeBuilder<RecruitGraduationActivity>& type) {
    type.Extends<Activity>().Field("exitPoint", &RecruitGraduationActivity::exitPoint, Base::Required);
}

void RecruitGraduationActivity::Setup(Building& owner) {
    Activity::Setup(owner);
    // Null when the owner is another kind of building, which is why EndActivity tests it before
    // counting a graduate.
    graduation = dynamic_cast<RecruitGraduationBuilding*>(&owner);
}

void RecruitGraduationActivity::StartActivity() {
    Activity::StartActivity();
    SetCurrentTime(0);
}

void RecruitGraduationActivity::UpdateActivity() {
    Activity::UpdateActivity();
    // Taken as a copy before EndActivity, because MoveToExit needs the participants after the
    // activity has let go of them.
    const Characters participants = GetParticipants();
    const Engine::Transform& start = *GetStartPoint();
    for (auto character = participants.rbegin(); character != participants.rend(); ++character) {
        if (!*character) continue;
        // One participant within reach ends it for all of them. A distance of exactly 0.25 counts,
        // 0.3 does not.
        if (Base::Distance((*character)->GetTransform().GetPosition(), start.GetPosition()) <= graduationReach) {
            EndActivity({}, true);
            StartRoutine(MoveToExit(participants));
            // Returning here keeps the remaining participants from being sent to the start point
            // of an activity that has just ended.
            return;
        }
        // Only a character who has stopped is given the destination, so one already on its way is
        // not sent again on every update.
        if ((*character)->GetAgentHasStopped()) (*character)->SetDestination(NavigationTarget(start));
    }
}

// The second argument is ignored and the base gets false whatever the caller passes. One graduate
// is counted per call, however many participants there were.
void RecruitGraduationActivity::EndActivity(const std::string& upgradeId, bool) {
    // Graduation itself earns nothing: the tanks that it leads to do.
    Activity::EndActivity(upgradeId, false);
    if (graduation) graduation->RecruitEntered();
}

// The list is passed by value because the routine outlives the call that starts it; a reference to
// the caller's local would dangle after the wait.
Engine::Routine RecruitGraduationActivity::MoveToExit(Characters graduates) {
    co_await Engine::Seconds(exitMoveDelay);
    for (const auto& graduate : graduates) {
        if (graduate && exitPoint) graduate->GetTransform().SetPosition(exitPoint->GetPosition());
    }
}

void TankCannonTrainingSpot::Describe(Base::TypeBuilder<TankCannonTrainingSpot>& type) {
    type.Extends<Engine::Component>()
        .Field("explosionPrefab", &TankCannonTrainingSpot::explosionPrefab, Base::Required)
        .Field("explosionsParent", &TankCannonTrainingSpot::explosionsParent);
}

void TankCannonTrainingSpot::Awake() {
    explosionsPool.clear();
    tankCannonActivity = GetComponent<Activity>();
}

// Mirrors OnDisable, so each enabling adds the handlers once and the next disabling takes them
// off.
void TankCannonTrainingSpot::OnEnable() {
    if (!tankCannonActivity) return;
    tankCannonActivity->ActivityStarted.Add(this, &TankCannonTrainingSpot::OnActivityStarted);
    tankCannonActivity->ActivityEnded.Add(this, &TankCannonTrainingSpot::OnActivityEnded);
}

void TankCannonTrainingSpot::OnDisable() {
    // Shells still in flight are dropped here: their explosions were never switched on, so
    // TakeExplosion can hand them out again.
    StopAllRoutines();
    if (!tankCannonActivity) return;
    tankCannonActivity->ActivityStarted.Remove(this, &TankCannonTrainingSpot::OnActivityStarted);
    tankCannonActivity->ActivityEnded.Remove(this, &TankCannonTrainingSpot::OnActivityEnded);
}

void TankCannonTrainingSpot::Update() {
    // A development shortcut.
    if (Engine::Service<Engine::Input>().WasKeyPressed(Engine::Key::SecondaryMouseButton)) TriggerExplosion();
}

void TankCannonTrainingSpot::OnActivityStarted(Activity& activity) {
    const auto first = activity.GetFirstCharacter();
    Recruits* recruit = first ? dynamic_cast<Recruits*>(first.Get()) : nullptr;
    if (!recruit || !recruit->GetAnimatorEventsHandler()) return;
    // Remembered so that OnActivityEnded unhooks this same recruit without asking the activity who
    // is first by then.
    currentRecruit = recruit;
    recruit->GetAnimatorEventsHandler()->DoActivityAction.Add(this, &TankCannonTrainingSpot::TriggerExplosion);
}

void TankCannonTrainingSpot::OnActivityEnded(Activity&) {
    if (currentRecruit && currentRecruit->GetAnimatorEventsHandler()) {
        currentRecruit->GetAnimatorEventsHandler()->DoActivityAction.Remove(this,
                                                                            &TankCannonTrainingSpot::TriggerExplosion);
    }
    currentRecruit = nullptr;
}

void TankCannonTrainingSpot::TriggerExplosion() {
    Base::Random& random = Engine::Service<Base::Random>();
    const int x = random.Range(shellSpreadLow, shellSpreadHigh);
    // The upper bound is exclusive here too, so z runs from 10 to 19 and x from -2 to 1.
    const int z = random.Range(shellNearest, shellFurthest);
    const auto explosion = TakeExplosion();
    explosion->GetTransform().SetLocalPosition({static_cast<float>(x), 0, static_cast<float>(z)});
    // Further shells take a little longer to land.
    constexpr auto nearest = static_cast<float>(shellNearest);
    constexpr auto span = static_cast<float>(shellFurthest - shellNearest);
    // For z = 15 the fraction is (15 - 10) / 10 = 0.5 and the delay 0.1 + 0.075 * 0.5 = 0.1375
    // seconds.
    const float delay =
        shellFlightTime + shellExtraFlightTime * std::clamp((static_cast<float>(z) - nearest) / span, 0.0f, 1.0f);
    StartRoutine(Explode(explosion, delay));
}

// Reuses the first pooled explosion that is switched off and makes a new one only when there is
// none. The pool thus stops growing only if explosions switch themselves off when they are over.
Engine::Handle<Engine::GameObject> TankCannonTrainingSpot::TakeExplosion() {
    for (const auto& explosion : explosionsPool) {
        if (explosion && !explosion->IsActiveSelf()) return explosion;
    }
    const auto made = Engine::Instantiate(explosionPrefab, explosionsParent);
    // Switched off at once, so that nothing shows before Explode turns it on at the end of the
    // delay.
    made->SetActive(false);
    explosionsPool.push_back(made);
    return made;
}

Engine::Routine TankCannonTrainingSpot::Explode(Engine::Handle<Engine::GameObject> explosion, float delay) {
    co_await Engine::Seconds(delay);
    if (explosion) explosion->SetActive(true);
}

void BoothAnimations::Awake() {
    animator = GetComponent<Engine::Animator>();
    // The barrier's animator may sit higher up, on an object that is still inactive, so the search
    // includes those.
    if (!animator) animator = GetComponentInParent<Engine::Animator>(Engine::Inactive::Include);
    const auto queue = GetComponent<Queue>();
    if (!queue) return;
    queue->FinishedWaiting.Add(this, [this](Building&, Queue&, Character&) {
        // Tested when the event fires, since neither search above need have found an animator.
        if (animator) animator->SetTrigger("Raise");
    });
}

}  // namespace Game

#pragma once

#include <string>
#include <vector>

#include "game/world/activities/activity.h"
#include "game/world/activities/kit.h"

namespace Game {

/// Switches "on" in the animator on or above its object while the timer runs.
class AnimationActivity : public Activity {
public:
    void StartActivityTimer() override;
    void EndActivity(const std::string& upgradeId, bool processProduct) override;
};

/// Plays one animation on its participants and equips them. The first one is put exactly on its spot.
class AnimationTriggerActivity : public Activity {
public:
    static void Describe(Base::TypeBuilder<AnimationTriggerActivity>& type);

    void EndActivity(const std::string& upgradeId, bool processProduct) override;

protected:
    void StartActivity() override;

private:
    std::string animationTrigger;
    std::vector<Equipment> equipment;

    Kit kit;
};

/// Passes a clip's event on to an animator as a trigger.
class AnimatorActivityEventListener : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<AnimatorActivityEventListener>& type);

    void OnSetTrigger(const std::string& trigger) const;

private:
    Engine::Handle<Engine::Animator> characterController;
};

}  // namespace Game

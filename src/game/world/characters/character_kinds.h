#pragma once

#include "game/world/characters/character.h"

namespace Game {

class RecruitAnimatorEventsHandler;

class Workers : public Character {};

class Recruits : public Character {
public:
    enum class RecruitState { Arrived, PreTraining, Waiting, Training, PostTraining, Graduating, EnteringTank };

    static void Describe(Base::TypeBuilder<Recruits>& type);

    Engine::Handle<RecruitAnimatorEventsHandler> GetAnimatorEventsHandler() const { return animatorEventsHandler; }
    RecruitState GetCurrentRecruitState() const { return currentRecruitState; }
    void SetCurrentRecruitState(RecruitState value) { currentRecruitState = value; }

    /// Jumps up over the spawn point, and drops to the tank's middle.
    void ClimbIntoTank(Engine::Handle<Engine::Transform> tankMidPoint, Engine::Transform& tankSpawnPoint);

private:
    Engine::Routine Jump(Engine::Handle<Engine::Transform> tankMidPoint);

    Engine::Handle<RecruitAnimatorEventsHandler> animatorEventsHandler;

    RecruitState currentRecruitState = RecruitState::Arrived;
};

/// A figure that stays where it is and plays one graph over and over. It is no visitor, and is not counted as one.
class ActionGraphPlayer : public Character {
public:
    static void Describe(Base::TypeBuilder<ActionGraphPlayer>& type);

    void Setup(BuildingsController&, Engine::Handle<Queue>, const SaveData*) override {}
    void AddSaveData(SaveData&) const override {}
    void FinishedActivity(Building&, Activity&) override {}
    bool GetCanEngageIn(const Activity&) const override { return false; }

protected:
    void Awake() override;
    void Update() override;

private:
    Graph actions;

    Engine::Handle<Building> building;
};

}  // namespace Game

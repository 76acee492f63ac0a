#pragma once

#include <string>
#include <vector>

#include "base/curve.h"
#include "base/enum_names.h"
#include "base/event.h"
#include "engine/core/component.h"
#include "engine/core/wired_call.h"

namespace Game {

/// Runs a factor from 0 to 1 through a delay, one or more legs and a play mode, eases it through a curve and hands it
/// to a subclass to apply. It starts when it is enabled.
class Tweener : public Engine::Component {
public:
    enum class PlayMode { Once = 0, Loop = 1, PingPongOnce = 2, PingPongLoop = 3 };
    friend DESCRIBE_ENUM(PlayMode, Once, Loop, PingPongOnce, PingPongLoop)
    /// `Idle` and `IdleR` wait for the delay before a forward and a reverse leg.
    enum class State { Off = 0, Idle = 1, IdleR = 2, Forward = 3, Reverse = 4 };
    friend DESCRIBE_ENUM(State, Off, Idle, IdleR, Forward, Reverse)

    static void Describe(Base::TypeBuilder<Tweener>& type);

    /// The eased factor.
    float GetFactor() const { return m_Curve.Evaluate(m_Factor); }
    /// Sets the raw factor.
    void SetFactor(float value) { m_Factor = value; }
    float GetRawFactor() const { return m_Factor; }
    PlayMode GetPlayMode() const { return m_PlayMode; }
    void SetPlayMode(PlayMode value) { m_PlayMode = value; }
    float GetDelay() const { return m_Delay; }
    void SetDelay(float value) { m_Delay = value; }
    float GetDuration() const { return m_Duration; }
    void SetDuration(float newDuration) { m_Duration = newDuration; }
    State GetState() const { return m_State; }
    const std::string& GetLabel() const { return m_Label; }

    void Play();
    /// Leaves the factor where it is.
    void PlayReverse();
    void ResetToStart();
    void ChangeDirection();
    /// Stops at 1 after a forward leg and at 0 otherwise, and reports the finish.
    void End();

    /// Applies the current eased factor.
    virtual void UpdateTween() {}

    Base::Event<> OnStarted;
    Base::Event<> OnLoop;
    Base::Event<> OnChangeDirection;
    Base::Event<> OnFinished;

protected:
    Tweener() = default;

    void OnEnable() override;
    void Update() override;

private:
    void Advance(float deltaTime);
    Engine::Routine RandomStart();

    std::string m_Label;
    PlayMode m_PlayMode = PlayMode::Once;
    bool m_PlayOnEnable = true;
    float m_Delay = 0.0f;
    float m_Duration = 1.0f;
    Base::Curve m_Curve = Base::Curve::EaseInOut(0, 0, 1, 1);
    float m_Factor = 0.0f;
    bool m_RandomStartFactor = false;
    std::vector<Engine::WiredCall> m_OnFinished;
    State m_State = State::Off;
    float m_Time = 0.0f;
};

}  // namespace Game

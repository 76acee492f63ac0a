/*
 * Drives a factor between 0 and 1 as a small state machine. On each update Advance moves the
 * state, time and factor, and UpdateTween then lets a subclass apply the eased value. Play and
 * PlayReverse only enter a waiting state; Advance begins the leg once the delay has run out. Delay
 * and legs share m_Time, so Advance sets it back to zero whenever one gives way to the next.
 */
#include "framework/utilities/tween/tweener.h"

#include "base/random.h"
#include "engine/core/time.h"

namespace Game {

void Tweener::Describe(Base::TypeBuilder<Tweener>& type) {
    type.Extends<Component>()
        .Field("label", &Tweener::m_Label)
        .Field("playMode", &Tweener::m_PlayMode)
        .Field("playOnEnable", &Tweener::m_PlayOnEnable)
        .Field("delay", &Tweener::m_Delay)
        .Field("duration", &Tweener::m_Duration)
        .Field("curve", &Tweener::m_Curve)
        .Field("factor", &Tweener::m_Factor)
        .Field("randomStartFactor", &Tweener::m_RandomStartFactor)
        .Field("onFinished", &Tweener::m_OnFinished)
        .Method("Play", &Tweener::Play)
        .Method("PlayReverse", &Tweener::PlayReverse)
        .Method("ResetToStart", &Tweener::ResetToStart)
        .Method("ChangeDirection", &Tweener::ChangeDirection)
        .Method("End", &Tweener::End);
}

void Tweener::Play() {
    m_Factor = 0.0f;
    m_Time = 0.0f;
    // Applies the start value at once, so that it already shows while the delay runs.
    UpdateTween();
    m_State = State::Idle;
    OnStarted.Raise();
    if (m_RandomStartFactor) StartRoutine(RandomStart());
}

void Tweener::PlayReverse() {
    m_State = State::IdleR;
    OnStarted.Raise();
}

void Tweener::ResetToStart() {
    m_Factor = 0.0f;
    m_Time = 0.0f;
    UpdateTween();
    m_State = State::Off;
}

void Tweener::ChangeDirection() {
    m_State = m_State == State::Forward ? State::Reverse : State::Forward;
    m_Time = 0.0f;
    OnChangeDirection.Raise();
}

void Tweener::End() {
    // The state must be read before it is cleared, as it tells which end the leg was heading for.
    m_Factor = m_State == State::Forward ? 1.0f : 0.0f;
    // Cleared before the listeners run, so that one of them may call Play without its new state
    // being overwritten here.
    m_State = State::Off;
    for (const Engine::WiredCall& call : m_OnFinished) call.Invoke();
    OnFinished.Raise();
}

void Tweener::OnEnable() {
    if (m_PlayOnEnable) {
        Play();
    } else {
        ResetToStart();
    }
}

void Tweener::Update() {
    Advance(Engine::Time::GetDeltaTime());
    // Runs in the Off state too, so a factor set on a stopped tweener still gets applied.
    UpdateTween();
}

void Tweener::Advance(float deltaTime) {
    if (m_State == State::Off) return;
    m_Time += deltaTime;
    switch (m_State) {
        case State::Off: break;
        case State::Idle:
        case State::IdleR:
            if (m_Time >= m_Delay) {
                m_State = m_State == State::Idle ? State::Forward : State::Reverse;
                m_Time = 0.0f;
            }
            break;
        case State::Forward:
            // With a duration of 2 and a time of 0.5 the factor is 0.25; the reverse leg gives
            // 0.75. A zero duration skips the division and ends the leg at once.
            if (m_Duration > 0.0f) m_Factor = m_Time / m_Duration;
            if (m_Time < m_Duration) break;
            switch (m_PlayMode) {
                case PlayMode::Once: End(); break;
                case PlayMode::Loop:
                    OnLoop.Raise();
                    m_Factor = 0.0f;
                    m_Time = 0.0f;
                    UpdateTween();
                    break;
                case PlayMode::PingPongOnce:
                case PlayMode::PingPongLoop:
                    m_State = State::Reverse;
                    m_Time = 0.0f;
                    OnChangeDirection.Raise();
                    break;
            }
            break;
        case State::Reverse:
            m_Factor = m_Duration > 0.0f ? 1.0f - m_Time / m_Duration : 1.0f;
            if (m_Time < m_Duration) break;
            switch (m_PlayMode) {
                case PlayMode::PingPongLoop:
                    m_State = State::Forward;
                    m_Time = 0.0f;
                    OnChangeDirection.Raise();
                    // Marks a completed round trip without going through End, which would stop the
                    // tweener.
                    OnFinished.Raise();
                    break;
                // A reverse leg of a one-way mode, reached through PlayReverse or ChangeDirection, ends at 0 or
                // starts over, as a forward leg does.
                case PlayMode::Once:
                case PlayMode::PingPongOnce: End(); break;
                case PlayMode::Loop:
                    OnLoop.Raise();
                    m_Factor = 1.0f;
                    m_Time = 0.0f;
                    UpdateTween();
                    break;
            }
            break;
    }
}

Engine::Routine Tweener::RandomStart() {
    while (m_State != State::Forward) co_await Engine::NextFrame();
    // Shifts the time, not the factor, because Advance works the factor out again from the time.
    m_Time = Engine::Service<Base::Random>().Range(0.0f, m_Duration);
}

}  // namespace Game

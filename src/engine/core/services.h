#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <memory>

#include "base/tracked.h"

namespace Engine {

/// The steps of a frame that systems can join, in the order they run. Fixed updates, updates, timed calls and
/// routines run between UiEvents and Agents; late updates between Animation and Camera.
enum class Phase {
    Input,
    UiEvents,
    /// Results of work done elsewhere (loads, web requests, plugins), just before the components' updates.
    Completions,
    Agents,
    Animation,
    Camera,
    Particles,
    Layout,
    /// What must be known about the finished frame even when nothing is drawn, such as visibility.
    BeforeDrawing,
    Drawing,
    EndOfFrame,
};

/// A part of the engine that works once a frame. It starts stepping when it is provided or first shared.
class System : public Base::Tracked {
public:
    explicit System(std::initializer_list<Phase> phases) {
        for (Phase phase : phases) phaseMask |= BitOf(phase);
    }

    bool RunsIn(Phase phase) const { return (phaseMask & BitOf(phase)) != 0; }
    virtual void Step(Phase phase) = 0;

private:
    static unsigned BitOf(Phase phase) { return 1U << static_cast<unsigned>(phase); }

    unsigned phaseMask = 0;
};

namespace Detail {

std::size_t NewServiceIndex();
void* FindService(std::size_t index);
void StoreService(std::size_t index, std::shared_ptr<void> service, System* system);
[[noreturn]] void ThrowMissingService();

template <class T>
std::size_t ServiceIndex() {
    static const std::size_t index = NewServiceIndex();
    return index;
}

}  // namespace Detail

/// Hands the current run its T, in place of any earlier one. Services are destroyed after the scenes, last first.
/// All of these are for the main thread: a worker must be given what it needs.
template <class T>
T& Provide(std::shared_ptr<T> service) {
    T& provided = *service;
    System* system = nullptr;
    if constexpr (std::is_polymorphic_v<T>) system = dynamic_cast<System*>(&provided);
    Detail::StoreService(Detail::ServiceIndex<T>(), std::move(service), system);
    return provided;
}

/// Null when the run has no T, or nothing is running.
template <class T>
T* FindService() {
    return static_cast<T*>(Detail::FindService(Detail::ServiceIndex<T>()));
}

/// The T that was provided to this run.
template <class T>
T& Service() {
    T* service = FindService<T>();
    if (!service) Detail::ThrowMissingService();
    return *service;
}

/// The run's one T, made on first use. This takes the place of mutable statics, so that every run starts fresh.
template <class T>
T& Shared() {
    T* shared = FindService<T>();
    return shared ? *shared : Provide(std::make_shared<T>());
}

}  // namespace Engine

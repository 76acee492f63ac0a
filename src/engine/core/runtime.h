#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/core/fwd.h"
#include "engine/core/services.h"

namespace Engine {

/// One run of the game: its services, scenes and frames. Only one exists at a time. Whoever makes it provides the
/// machine's services, adds content, loads the first scene and then steps it; it needs no window and no GPU.
class Runtime {
public:
    Runtime();
    /// Quits, if that has not been done.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Throws InvalidOperationError when nothing is running.
    static Runtime& Current();

    /// One frame: input, UI events, starts, fixed updates, completions, update, timed calls and routines, agents,
    /// animation, starts again, late update, camera, particles, layout, drawing, end of frame, destruction.
    void Step(double realSeconds);

    bool IsPaused() const { return paused; }
    /// Tells every component that has woken, when the state changes.
    void SetPaused(bool value);

    bool IsQuitting() const { return quitting; }
    /// Tells every component that has woken, then destroys all scenes and assets. Services stay until the run ends.
    void Quit();

    int GetErrorCount() const { return errorCount; }
    /// Raised for every exception that the engine catches, with the line that it printed.
    Base::Event<const std::exception_ptr&, const std::string&> ErrorCaught;
    /// Raised during Quit, after the components have heard of it and before they are destroyed.
    Base::Event<> Quitting;

private:
    friend void ReportError(const std::exception_ptr& error, const Object* source);
    friend void* Detail::FindService(std::size_t index);
    friend void Detail::StoreService(std::size_t index, std::shared_ptr<void> service, System* system);

    void RunPhase(Phase phase);

    struct OwnedService {
        std::size_t index;
        std::shared_ptr<void> object;
    };

    std::vector<void*> servicesByIndex;
    std::vector<OwnedService> services;
    std::vector<Handle<System>> systems;
    int errorCount = 0;
    bool reportingError = false;
    bool paused = false;
    bool quitting = false;
};

}  // namespace Engine

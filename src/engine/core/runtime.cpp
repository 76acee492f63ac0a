/*
 * Keeps the one running engine, its services and the order of a frame. Services are found by index
 * in one table and owned in another list, whose order decides their destruction. Step runs hooks,
 * routines and systems in turn and leaves destruction to the end. Quit takes down scenes and then
 * assets, while the services still stand.
 */
#include "engine/core/runtime.h"

#include <atomic>
#include <cstdio>

#include "engine/core/content_files.h"
#include "engine/core/errors.h"
#include "engine/core/internal/frame_time.h"
#include "engine/core/internal/graveyard.h"
#include "engine/core/internal/hook_lists.h"
#include "engine/core/internal/scheduler.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"

namespace Engine {
namespace {

Runtime* current = nullptr;

void FreeMemory() {
    Service<Scheduler>().FreeEnded();
    Service<Graveyard>().FreeMemory();
}

}  // namespace

Runtime::Runtime() {
    if (current) throw Base::InvalidOperationError("The engine is already running");
    // Set before any service is made, because StoreService finds the runtime through Current.
    current = this;
    // Services are released in reverse, so among these Scenes goes first and FrameTime last.
    Shared<FrameTime>();
    Shared<Graveyard>();
    Shared<Scheduler>();
    Shared<HookLists>();
    Shared<ContentFiles>();
    Shared<Resources>();
    Shared<Scenes>();
}

Runtime::~Runtime() {
    Quit();
    // Ended routines and buried objects are freed while the services they may use still exist.
    FreeMemory();
    while (!services.empty()) {
        const OwnedService last = std::move(services.back());
        services.pop_back();
        // Cleared before the service dies at the end of this turn, so its destructor finds none in
        // its place rather than a half-destroyed one.
        servicesByIndex[last.index] = nullptr;
    }
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw Base::InvalidOperationError("The engine is not running");
    return *current;
}

void Runtime::Step(double realSeconds) {
    if (quitting) return;
    auto& time = Service<FrameTime>();
    auto& hooks = Service<HookLists>();
    auto& scheduler = Service<Scheduler>();

    time.Advance(realSeconds);
    RunPhase(Phase::Input);
    RunPhase(Phase::UiEvents);
    // Starts come before the fixed updates, of which a frame may have none or several.
    hooks.RunStarts();
    while (time.TakeFixedStep()) hooks.Run(FrameHook::FixedUpdate);

    scheduler.RunPosted();
    RunPhase(Phase::Completions);
    hooks.Run(FrameHook::Update);
    scheduler.RunTimedCalls();
    scheduler.ResumeAfterUpdate();
    RunPhase(Phase::Agents);
    RunPhase(Phase::Animation);

    hooks.RunStarts();  // What was made in this frame is not drawn before it has started.
    hooks.Run(FrameHook::LateUpdate);
    for (Phase phase : {Phase::Camera, Phase::Particles, Phase::Layout, Phase::BeforeDrawing, Phase::Drawing}) {
        RunPhase(phase);
    }

    hooks.Run(FrameHook::EndOfFrame);
    scheduler.ResumeAtEndOfFrame();
    RunPhase(Phase::EndOfFrame);
    // Objects end only after the last hooks and routines of the frame, and their memory goes after
    // that, when none of these is still running.
    Service<Graveyard>().DestroyCondemned();
    FreeMemory();
}

void Runtime::RunPhase(Phase phase) {
    // By index: a step may bring another system into being.
    for (std::size_t i = 0; i < systems.size(); ++i) {  // NOLINT(modernize-loop-convert)
        System* system = systems[i].Get();
        if (system && system->RunsIn(phase)) Guard(nullptr, [&] { system->Step(phase); });
    }
}

void Runtime::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) HookLists::BroadcastPause(value);
}

void Runtime::Quit() {
    // Set first, so that a hook which calls Quit again returns at once; Step does nothing from
    // here on.
    if (std::exchange(quitting, true)) return;
    HookLists::BroadcastQuit();
    Guard(nullptr, [this] { Quitting.Raise(); });
    GetScenes().DestroyEverything();
    GetResources().DestroyAssets();
}

void ReportError(const std::exception_ptr& error, const Object* source) {
    std::string line = Base::DescribeError(error);
    if (source) line += fmt::format(" (in {})", source->GetPath());
    std::fprintf(stderr, "%s\n", line.c_str());
    if (!current) return;

    ++current->errorCount;
    // An error from a listener of ErrorCaught is printed and counted but not raised again, which
    // could go on without end.
    if (std::exchange(current->reportingError, true)) return;
    Guard(nullptr, [&] { current->ErrorCaught.Raise(error, line); });
    current->reportingError = false;
}

std::size_t Detail::NewServiceIndex() {
    // Counts for the whole process, not for one run, so indices stay valid when another Runtime is
    // made.
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void* Detail::FindService(std::size_t index) {
    return current && index < current->servicesByIndex.size() ? current->servicesByIndex[index] : nullptr;
}

void Detail::StoreService(std::size_t index, std::shared_ptr<void> service, System* system) {
    Runtime& runtime = Runtime::Current();
    // Index 5 in a table of 3 makes it 6 long; slots 3 and 4 stay null, which FindService answers
    // as missing.
    if (index >= runtime.servicesByIndex.size()) runtime.servicesByIndex.resize(index + 1);
    runtime.servicesByIndex[index] = service.get();

    // One system may be stored under several indices, yet must be stepped once in a phase.
    const bool isStepped = std::ranges::any_of(runtime.systems, [&](const auto& known) { return known == system; });
    if (system && !isStepped) runtime.systems.emplace_back(system);

    const auto earlier = std::ranges::find(runtime.services, index, &Runtime::OwnedService::index);
    if (earlier != runtime.services.end()) {
        // The new service keeps the old one's place in the order of destruction. The old one is
        // let go on return, when the table already points to the new.
        earlier->object.swap(service);
    } else {
        runtime.services.push_back({index, std::move(service)});
    }
}

void Detail::ThrowMissingService() {
    throw Base::InvalidOperationError(current ? "A service was used that nobody has provided"
                                              : "The engine is not running");
}

}  // namespace Engine

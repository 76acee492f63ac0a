#include "framework/runtime/hierarchy/quorbit_root.h"

namespace Quorbit::Hierarchy {
namespace {

struct LiveRoot {
    Engine::Handle<QuorbitRoot> instance;
};

}  // namespace

Engine::Handle<QuorbitRoot> QuorbitRoot::GetLiveInstance() {
    return Engine::Shared<LiveRoot>().instance;
}

void QuorbitRoot::Awake() {
    VantleBehaviour::Awake();
    if (GetLiveInstance()) throw Base::InvalidOperationError("You can only ever instantiate one QuorbitRoot.");
    exceptionHandler.emplace();
    Engine::Shared<LiveRoot>().instance = this;
}

void QuorbitRoot::OnDestroy() {
    exceptionHandler.reset();
    // A second root, which was refused, must not take the real one's place with it.
    if (GetLiveInstance() == this) Engine::Shared<LiveRoot>().instance = nullptr;
    VantleBehaviour::OnDestroy();
}

}  // namespace Quorbit::Hierarchy

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/core/component.h"

namespace Quorbit::Ui {

class GameObjectDisabler;

/// One request to keep a GameObjectDisabler's object off.
class GameObjectDisablerHandle {
public:
    GameObjectDisablerHandle(Engine::Handle<GameObjectDisabler> disabler, std::uint64_t number)
        : owner(disabler), serial(number) {}

    /// Ends the request. A second call throws InvalidOperationError and changes nothing.
    void Dispose();

private:
    Engine::Handle<GameObjectDisabler> owner;
    std::uint64_t serial;
};

/// Keeps its object inactive while any handle from Disable() lives.
class GameObjectDisabler : public Engine::Component {
public:
    using Handle = GameObjectDisablerHandle;

    static void Describe(Base::TypeBuilder<GameObjectDisabler>& type);

    /// Switches the object off, even when it is off already.
    std::shared_ptr<Handle> Disable();
    bool IsDisabled() const { return !handles.empty(); }
    const std::string& GetId() const { return id; }

private:
    friend class GameObjectDisablerHandle;

    void OnHandleDisposed(std::uint64_t serial);

    std::string id;
    std::unordered_set<std::uint64_t> handles;
    std::uint64_t handlesMade = 0;
};

}  // namespace Quorbit::Ui

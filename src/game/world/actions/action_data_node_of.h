#pragma once

#include <memory>

#include "game/world/actions/action_data_graph.h"

namespace Game::Actions {

/// What a kind that is authored with nothing has.
struct NoSettings {
    template <class Node>
    static void Fields(Base::TypeBuilder<Node>&) {}
};

/// The authored form of a runtime kind, which carries the kind's settings and hands a copy of them to each load.
/// `Runtime` names its `Settings`, and its `ports` when it has other exits than "Next".
template <class Runtime>
class ActionDataNodeOf final : public ActionDataNode, public Runtime::Settings {
public:
    using Settings = typename Runtime::Settings;

    static void Describe(Base::TypeBuilder<ActionDataNodeOf>& type) {
        type.template Extends<ActionDataNode>();
        Settings::Fields(type);
    }

    std::unique_ptr<RuntimeAction> GetRuntimeAction(const ActionContext& context) const override {
        return std::make_unique<Runtime>(static_cast<const Settings&>(*this), context);
    }
    Ports GetPorts() const override {
        if constexpr (requires { Runtime::ports; }) {
            return Runtime::ports;
        } else {
            return Ports::Next;
        }
    }
};

}  // namespace Game::Actions

/*
 * Base for tests of components that follow a state node. Load builds a panel around a node named
 * "state" and writes its four signals down as text, SetState moves the state and steps frames, and
 * TakeHeard hands over the reports and empties the list, so each check sees only what is new.
 */
#pragma once

#include <string>
#include <vector>

#include "support/ui/ui_test.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_selector.h"

namespace Quorbit::Ui {

class SelectorPopulatorTest : public Testing::UiTest {
protected:
    SelectorPopulatorTest() { AddContentFolder("canvas"); }

    /// A panel whose node "state" takes any text as its state, with these further nodes and objects. The node's
    /// reports are heard from then on.
    void Load(const std::string& objects, const std::string& nodes = "") {
        // The further nodes are pasted in after the first entry, so a text that is not empty must
        // begin with a comma.
        LoadPanel(R"({ "state": { "type": "UiDataStorageNodeSelectorGeneric" })" + nodes + "}", objects);
        state = GetNode<UiDataStorageNodeSelectorGeneric>("state");
        const auto note = [this](const char* what) {
            return [this, what](const std::string& name) { heard.push_back(fmt::format("{} {}", what, name)); };
        };
        state->stateStartedAction.Connect(note("started")).Detach();
        state->stateCompleteAction.Connect(note("complete")).Detach();
        state->StateChangeHasStarted.Connect(note("change started")).Detach();
        state->StateChangeHasEnded.Connect(note("change ended")).Detach();
    }

    void SetState(const std::string& stateString, int frames = 1) {
        state->SetCurrentStateString(stateString);
        Step(frames);
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    // Joins the names without a gap, in the order asked for: with A and C active, {"A", "B", "C"}
    // gives "AC". An inactive parent does not count.
    std::string Active(std::initializer_list<const char*> names) const {
        std::string active;
        for (const char* name : names) {
            if (Find(name)->IsActiveSelf()) active += name;
        }
        return active;
    }

    Base::Vec3 PositionOf(const char* name) const { return Find(name)->GetTransform().GetLocalPosition(); }

    Engine::Handle<UiDataStorageNodeSelectorGeneric> state;
    std::vector<std::string> heard;
};

}  // namespace Quorbit::Ui

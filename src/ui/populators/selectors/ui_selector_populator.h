#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ui/model/nodes/selectors/ui_data_storage_node_selector.h"
#include "ui/model/ui_populator.h"

namespace Quorbit::Ui {

/// Shows the record of its state list whose name is its selector node's state. It polls, and compares the whole state
/// string with each record's `state`, exactly: the first record that matches wins, and without one the widget looks as
/// designed. A kind's Setup calls this base's first.
class UiSelectorPopulator : public UiPopulator {
public:
    using ObjectSet = std::unordered_set<Engine::Handle<Engine::GameObject>>;
    using ComponentSet = std::unordered_set<Engine::Handle<Engine::Component>>;

    static void Describe(Base::TypeBuilder<UiSelectorPopulator>& type);

    Engine::Handle<UiDataStorageNode> GetNode() const override { return selectorData; }
    /// Throws InvalidCastError for a node that is no selector.
    void Register(Engine::Handle<UiDataStorageNode> newNode) override;

    /// Forgets these objects before they are removed from the widget. Most kinds throw NotImplementedError.
    virtual void Dereference(const ObjectSet& objects, const ComponentSet& components) = 0;

    Engine::Handle<UiDataStorageNodeSelector> GetSelectorData() const { return selectorData; }

protected:
    bool Setup() override { return static_cast<bool>(selectorData); }

    /// Empty once the node is gone.
    const std::string& GetCurrentStateString() const;
    /// The UI clock's last frame, in seconds; 0 without a manager.
    float GetDeltaTime() const;

    // Progress reports to the node, which raise its events. Each takes a copy, as a handler may change the state.
    void OnStateStarted(const std::string& state) const;
    void OnStateComplete(const std::string& state) const;
    void OnStateChangeStarted(const std::string& state) const;
    void OnStateChangeEnded(const std::string& state) const;

    [[noreturn]] static void ThrowDereferenceNotImplemented();

    Engine::Handle<UiDataStorageNodeSelector> selectorData;
};

/// The first record whose `state` is exactly that string, or null.
template <class Record>
Record* FindState(std::vector<Record>& stateList, std::string_view state) {
    for (Record& record : stateList) {
        if (record.state == state) return &record;
    }
    return nullptr;
}

/// Calls `visit` with each part of a state string between commas, empty ones included, without copying them.
template <class Visit>
void ForEachStatePart(std::string_view stateString, Visit&& visit) {
    for (;;) {
        const std::size_t comma = stateString.find(',');
        visit(stateString.substr(0, comma));
        if (comma == std::string_view::npos) return;
        stateString.remove_prefix(comma + 1);
    }
}

/// The `state` of each record, in order, for tools.
template <class Record>
std::vector<std::string> GetStateNames(const std::vector<Record>& stateList) {
    std::vector<std::string> names;
    names.reserve(stateList.size());
    for (const Record& record : stateList) names.push_back(record.state);
    return names;
}

}  // namespace Quorbit::Ui

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

/// Which of several named states a piece of UI is in.
class UiDataStorageNodeSelector : public UiDataStorageNode {
public:
    /// Marks a text field that names a state.
    struct StateAttribute : Base::Marker {};

    static void Describe(Base::TypeBuilder<UiDataStorageNodeSelector>& type);

    virtual std::vector<std::string> GetStateStringList() const = 0;
    /// Several states at once are joined by commas. The reference lasts until the state changes.
    virtual const std::string& GetCurrentStateString() const = 0;
    /// Kinds whose state is not a text throw InvalidOperationError.
    virtual void SetCurrentStateString(const std::string& stateString) = 0;

    // Populators report a state's clip with the first two, and a transition towards it with the others.
    virtual void OnStateStarted(const std::string& stateString) { stateStartedAction.Raise(stateString); }
    virtual void OnStateComplete(const std::string& stateString) { stateCompleteAction.Raise(stateString); }
    virtual void OnStateChangeStarted(const std::string& stateString) { StateChangeHasStarted.Raise(stateString); }
    virtual void OnStateChangeEnded(const std::string& stateString) { StateChangeHasEnded.Raise(stateString); }

    void StateSet() { stateSetAction.Raise(); }

    std::vector<Engine::Handle<UiDataStorageNode>> referenceList;

    Base::Event<> stateSetAction;
    Base::Event<const std::string&> stateStartedAction;
    Base::Event<const std::string&> stateCompleteAction;
    Base::Event<const std::string&> StateChangeHasStarted;
    Base::Event<const std::string&> StateChangeHasEnded;

protected:
    /// In the order of their values.
    static std::vector<std::string> GetNames(const Base::EnumInfo& enumeration);
};

/// The platform that the game presents itself as. It cannot be changed.
class UiDataStorageNodeSelectorDevice : public UiDataStorageNodeSelector {
public:
    std::vector<std::string> GetStateStringList() const override { return {"iOS", "Android", "Unknown"}; }
    const std::string& GetCurrentStateString() const override;
    void SetCurrentStateString(const std::string&) override {}
};

/// Any text is a state. Setting it raises nothing.
class UiDataStorageNodeSelectorGeneric : public UiDataStorageNodeSelector {
public:
    std::vector<std::string> GetStateStringList() const override { return {}; }
    const std::string& GetCurrentStateString() const override { return currentStateString; }
    void SetCurrentStateString(const std::string& stateString) override { currentStateString = stateString; }

private:
    std::string currentStateString;
};

/// The states are "0", "1" and so on.
class UiDataStorageNodeSelectorIndex : public UiDataStorageNodeSelector {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeSelectorIndex>& type);

    /// The states that tools offer; higher ones work too.
    static std::vector<std::string> GetEditorIndexList();

    std::vector<std::string> GetStateStringList() const override { return GetEditorIndexList(); }
    const std::string& GetCurrentStateString() const override;
    void SetCurrentStateString(const std::string& stateString) override;

    IntegerValue index;

private:
    mutable std::string indexText;
};

}  // namespace Quorbit::Ui

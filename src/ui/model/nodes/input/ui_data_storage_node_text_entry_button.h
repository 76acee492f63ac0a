#pragma once

#include "ui/model/nodes/input/ui_data_storage_node_interactable.h"

namespace Quorbit::Ui {

class UiDataStorageNodeLocalisationValue;
class UiDataStorageNodeRawText;

/// A button that opens text entry, and shows what was entered or else a prompt.
class UiDataStorageNodeTextEntryButton : public UiDataStorageNodeInteractable {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeTextEntryButton>& type);

    /// For derived kinds. It is the populator that opens text entry.
    virtual void OnPressed([[maybe_unused]] PointerData data = nullptr) {}
    virtual void OnChanged(const std::string& text);

    void OnInitialise(Engine::Handle<UiDataStorageNode> original) override;
    void RemapReferences(const ReferenceMap& map) override;

    Engine::Handle<UiDataStorageNodeLocalisationValue> unsetText;
    Engine::Handle<UiDataStorageNodeRawText> displayText;

    Base::Event<> changedAction;
    Base::Event<Engine::Handle<UiDataStorageNodeTextEntryButton>> changedActionShared;
    Base::Event<const std::string&> changedActionWithValue;

private:
    void ShowPrompt();
};

}  // namespace Quorbit::Ui

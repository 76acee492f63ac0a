#pragma once

#include <utility>

#include "engine/canvas/controls/input_content_type.h"
#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

/// A text field. What the player types arrives in the events only: `stringValue` is the game's to write.
class UiDataStorageNodeInput : public UiDataStorageNode {
public:
    using ContentType = Engine::InputContentType;

    static void Describe(Base::TypeBuilder<UiDataStorageNodeInput>& type);

    /// Asks for the focus, until the populator takes the request.
    void Select() { selected = true; }
    bool AcquireSelected() { return std::exchange(selected, false); }

    void OnChanged(const std::string& text) { StringValueHasChanged.Raise(text); }
    void OnComplete(const std::string& text) { InputHasCompleted.Raise(text); }

    StringValue stringValue;
    InputContentTypeValue contentType;
    IntegerValue characterLimitValue;
    IntegerValue lineLimitValue;
    BooleanValue hideInputValue;
    BooleanValue canEdit;

    Base::Event<const std::string&> StringValueHasChanged;
    Base::Event<const std::string&> InputHasCompleted;

private:
    bool selected = false;
};

}  // namespace Quorbit::Ui

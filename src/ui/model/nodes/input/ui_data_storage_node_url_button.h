#pragma once

#include "ui/model/nodes/input/ui_data_storage_node_interactable.h"

namespace Quorbit::Ui {

class UiDataStorageNodeLocalisationValue;

/// A link.
class UiDataStorageNodeUrlButton : public UiDataStorageNodeInteractable {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeUrlButton>& type);

    virtual void OnPressed(PointerData data = nullptr);

    const std::string& GetUrl() const { return url; }
    /// The URL when there is no title.
    std::string GetTitle() const;
    /// The display text with {url} and {title} filled in, or else the URL.
    std::string GetFormattedText() const;
    /// The sources of the formatted text; either may be none.
    Engine::Handle<UiDataStorageNodeLocalisationValue> GetDisplayText() const { return displayText; }
    Engine::Handle<UiDataStorageNodeLocalisationValue> GetTitleText() const { return titleText; }

    Base::Event<> pressedAction;
    Base::Event<Engine::Handle<UiDataStorageNodeUrlButton>> pressedActionShared;
    Base::Event<const std::string&> pressedActionWithData;

private:
    Engine::Handle<UiDataStorageNodeLocalisationValue> displayText;
    Engine::Handle<UiDataStorageNodeLocalisationValue> titleText;
    std::string url;
    bool openUrl = false;
};

}  // namespace Quorbit::Ui

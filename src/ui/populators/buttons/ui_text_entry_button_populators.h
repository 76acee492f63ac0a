#pragma once

#include <memory>
#include <string>

#include "platform/device/keyboard.h"
#include "ui/model/nodes/input/ui_data_storage_node_text_entry_button.h"
#include "ui/model/nodes/input/ui_data_storage_node_url_button.h"
#include "ui/populators/buttons/ui_interactable_populator.h"

namespace Quorbit::Ui {

/// A button that opens the on-screen keyboard and hands what was entered to its node. One keyboard at a time: a tap
/// while any keyboard is up opens none.
class UiTextEntryButtonPopulatorBase : public UiInteractablePopulator {
public:
    static void Describe(Base::TypeBuilder<UiTextEntryButtonPopulatorBase>& type);

    Engine::Handle<UiDataStorageNode> GetNode() const override { return buttonData; }
    void Register(Engine::Handle<UiDataStorageNode> newNode) override {
        buttonData = newNode.Cast<UiDataStorageNodeTextEntryButton>();
    }
    Engine::Handle<UiDataStorageNodeInteractable> GetInteractableData() const override { return buttonData; }

    /// Records the click, and opens the keyboard while the button can be pressed.
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
    /// Also takes the keyboard's answer.
    void Refresh() override;

    virtual bool GetAutocorrection() const = 0;
    virtual bool GetMultiline() const = 0;
    virtual int GetCharacterLimit() const = 0;
    virtual ::Platform::KeyboardType GetKeyboardType() const = 0;
    virtual const std::string& GetCurrentText() const = 0;
    virtual void SetCurrentText(std::string text) = 0;

    bool IsEditing() const { return static_cast<bool>(keyboard); }

protected:
    void Feedback() override;

    Engine::Handle<UiDataStorageNodeTextEntryButton> buttonData;

private:
    void OpenKeyboard();

    bool secure = false;
    bool alert = false;
    std::shared_ptr<const ::Platform::KeyboardEntry> keyboard;
};

/// Text entry with the keyboard that it is designed with.
class UiTextEntryButtonPopulator : public UiTextEntryButtonPopulatorBase {
public:
    static void Describe(Base::TypeBuilder<UiTextEntryButtonPopulator>& type);

    bool GetAutocorrection() const override { return autocorrection; }
    bool GetMultiline() const override { return multiline; }
    int GetCharacterLimit() const override { return characterLimit; }
    ::Platform::KeyboardType GetKeyboardType() const override { return keyboardType; }
    const std::string& GetCurrentText() const override { return currentText; }
    void SetCurrentText(std::string text) override { currentText = std::move(text); }

private:
    bool autocorrection = false;
    bool multiline = false;
    int characterLimit = 0;
    ::Platform::KeyboardType keyboardType = ::Platform::KeyboardType::Default;
    std::string currentText;
};

/// Entry of an e-mail address, of at most 254 characters. An address that is not valid is still reported; it only
/// shows the alert image.
class UiEmailEntryButtonPopulator : public UiTextEntryButtonPopulatorBase {
public:
    static constexpr int MaximumLength = 254;

    static void Describe(Base::TypeBuilder<UiEmailEntryButtonPopulator>& type);

    bool GetAutocorrection() const override { return false; }
    bool GetMultiline() const override { return false; }
    int GetCharacterLimit() const override { return MaximumLength; }
    ::Platform::KeyboardType GetKeyboardType() const override { return ::Platform::KeyboardType::EmailAddress; }
    const std::string& GetCurrentText() const override { return currentText; }
    /// Keeps the address without the spaces around it.
    void SetCurrentText(std::string text) override;

protected:
    bool Setup() override;

private:
    Engine::Handle<Engine::Image> alertImage;
    std::string currentText;
};

/// A link, whose label shows the node's formatted text and whose press the node handles.
class UiUrlButtonPopulator : public UiInteractablePopulator {
public:
    static void Describe(Base::TypeBuilder<UiUrlButtonPopulator>& type);

    Engine::Handle<UiDataStorageNode> GetNode() const override { return buttonData; }
    void Register(Engine::Handle<UiDataStorageNode> newNode) override {
        buttonData = newNode.Cast<UiDataStorageNodeUrlButton>();
    }
    Engine::Handle<UiDataStorageNodeInteractable> GetInteractableData() const override { return buttonData; }

    void Refresh() override;

protected:
    bool Setup() override;
    void Feedback() override;

private:
    /// What one source of the formatted text read when the label was last written.
    struct SourceText {
        /// False when the source is none or holds nothing.
        bool assigned = false;
        std::string text;
    };

    /// Whether a source reads otherwise than it did; takes what it reads now.
    static bool Changed(SourceText& seen, Engine::Handle<UiDataStorageNodeLocalisationValue> source);

    Engine::Handle<UiDataStorageNodeUrlButton> buttonData;
    Engine::Handle<Engine::RichText> text;
    Engine::Handle<UiDataStorageNodeUrlButton> shownNode;
    SourceText shownDisplay;
    SourceText shownTitle;
};

}  // namespace Quorbit::Ui

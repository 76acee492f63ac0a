#pragma once

#include <string>

#include "engine/canvas/controls/input_content_type.h"
#include "engine/canvas/controls/selectable.h"

namespace Engine {

class TextGraphic;

/// A text that the player types at the end of. Selecting or tapping it starts the editing; Enter, Back or a touch
/// elsewhere ends it.
class InputField : public Selectable, public IPointerClickHandler {
public:
    using ContentType = InputContentType;

    static void Describe(Base::TypeBuilder<InputField>& type);

    const std::string& GetText() const { return text; }
    /// The content type and the limits bind typing only.
    void SetText(std::string_view value);

    ContentType GetContentType() const { return contentType; }
    void SetContentType(ContentType value);
    /// 0 is no limit.
    int GetCharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value) { characterLimit = value; }
    /// How many lines Enter can make in a multi-line field; 0 is no limit.
    int GetLineLimit() const { return lineLimit; }
    void SetLineLimit(int value) { lineLimit = value; }
    /// Whether an on-screen keyboard should leave out its own copy of the text.
    bool GetHideMobileInput() const { return hideMobileInput; }
    void SetHideMobileInput(bool value) { hideMobileInput = value; }

    bool IsFocused() const { return focused; }

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    /// Raised for a change by the player or by code.
    Base::Event<const std::string&> ValueChanged;
    Base::Event<const std::string&> EditingEnded;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetFocused(bool value);
    void Type(char32_t character);
    bool CanAppend(char32_t character) const;
    void ShowText();

    Handle<TextGraphic> textComponent;
    /// Shown while the field is empty and idle.
    Handle<Graphic> placeholder;
    std::string text;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    int lineLimit = 0;
    bool multiline = false;
    bool hideMobileInput = false;
    bool focused = false;
};

}  // namespace Engine

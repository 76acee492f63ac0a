/*
 * Runs a text field that is edited only at its end. While it is focused, Update feeds typed
 * characters to Type, which deletes, ends the editing or appends what CanAppend lets through.
 * Typing changes the text through SetText, so the display and ValueChanged keep up, and focus
 * changes go through SetFocused, which also switches text entry on or off. ShowText builds the
 * visible string from the text, content type and focus.
 */
#include "engine/canvas/controls/input_field.h"

#include <algorithm>

#include "base/text.h"
#include "engine/core/machine/input.h"
#include "engine/text/text_graphic.h"

namespace Engine {
namespace {

constexpr char32_t HiddenCharacter = U'•';
constexpr std::string_view Caret = "|";

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

bool IsLetter(char32_t character) {
    // Letters are recognised by having two cases; ß is named because simple case mapping gives it
    // no capital.
    return Base::ToUpper(character) != Base::ToLower(character) || character == U'ß';
}

bool IsOneOf(char32_t character, std::u32string_view characters) {
    return characters.find(character) != std::u32string_view::npos;
}

bool Suits(InputContentType type, std::string_view text, char32_t character) {
    // Lets a sign in once: after 1.5, a second point is refused.
    const auto isFirst = [&](char sign) { return character == char32_t(sign) && text.find(sign) == text.npos; };
    // A minus is taken only as the first character.
    const bool inInteger = IsDigit(character) || (character == U'-' && text.empty());
    const bool alphanumeric = IsDigit(character) || (character < 0x80 && IsLetter(character));
    switch (type) {
        case InputContentType::IntegerNumber: return inInteger;
        case InputContentType::DecimalNumber: return inInteger || isFirst('.');
        case InputContentType::Pin: return IsDigit(character);
        case InputContentType::Alphanumeric: return alphanumeric;
        case InputContentType::Name: return IsLetter(character) || IsOneOf(character, U" '-");
        case InputContentType::EmailAddress:
            return alphanumeric || isFirst('@') || IsOneOf(character, U".!#$%&'*+-/=?^_`{|}~");
        default: return character >= U' ';
    }
}

}  // namespace

void InputField::Describe(Base::TypeBuilder<InputField>& type) {
    type.Extends<Selectable>()
        .Field("textComponent", &InputField::textComponent, Base::Required)
        .Field("placeholder", &InputField::placeholder)
        .Field("text", &InputField::text)
        .Field("contentType", &InputField::contentType)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("lineLimit", &InputField::lineLimit)
        .Field("multiline", &InputField::multiline)
        .Field("hideMobileInput", &InputField::hideMobileInput);
}

void InputField::SetText(std::string_view value) {
    // Stopping here keeps a listener that sets the same text again from looping.
    if (value == text) return;
    text = value;
    ShowText();
    // Passes a copy, so a listener that changes the text does not alter the string being handed
    // out.
    ValueChanged.Raise(std::string(text));
}

void InputField::SetContentType(ContentType value) {
    if (Assign(contentType, value)) ShowText();
}

void InputField::OnPointerClick(const PointerEventData& eventData) {
    if (Accepts(eventData)) SetFocused(true);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    SetFocused(IsInteractable());
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    SetFocused(false);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::Update() {
    if (!focused) return;
    const Input& input = Service<Input>();
    const std::string& typed = input.GetTypedText();
    if (!IsInteractable() || input.WasKeyPressed(Key::Escape)) SetFocused(false);
    // DecodeNext moves the offset on. Focus is tested for each character because Enter can end the
    // editing midway, and the rest of the input is then dropped.
    for (std::size_t offset = 0; focused && offset < typed.size();) Type(Base::DecodeNext(typed, offset));
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    SetFocused(false);
}

void InputField::SetFocused(bool value) {
    // Deselecting and disabling may both ask for the focus to end; only the first raises
    // EditingEnded.
    if (!Assign(focused, value)) return;
    Service<Input>().SetTextEntryActive(value);
    ShowText();
    if (!value) EditingEnded.Raise(std::string(text));
}

void InputField::Type(char32_t character) {
    if (character == Input::Backspace) {
        // Removes a whole code point, so a character of several bytes is never split. The check
        // for empty text keeps the count from going below 0.
        if (!text.empty()) SetText(Base::Substring(text, 0, Base::CountCodePoints(text) - 1));
    } else if (character == Input::Enter && !multiline) {
        SetFocused(false);
    } else if (CanAppend(character)) {
        SetText(text + Base::EncodeUtf8({&character, 1}));
    }
}

bool InputField::CanAppend(char32_t character) const {
    if (characterLimit > 0 && std::cmp_greater_equal(Base::CountCodePoints(text), characterLimit)) return false;
    // With a limit of 3, a text with one break passes (1 + 1 < 3) and becomes three lines; with
    // two breaks it is refused.
    if (character == Input::Enter) return lineLimit <= 0 || std::ranges::count(text, Input::Enter) + 1 < lineLimit;
    return Suits(contentType, text, character);
}

void InputField::ShowText() {
    if (placeholder) placeholder->SetEnabled(text.empty() && !focused);
    if (!textComponent) return;

    const bool secret = contentType == ContentType::Password || contentType == ContentType::Pin;
    // One dot for each code point, not for each byte.
    std::string shown = secret ? Base::EncodeUtf8(std::u32string(Base::CountCodePoints(text), HiddenCharacter)) : text;
    // The caret is added only to the shown copy and never enters the text itself.
    if (focused) shown += Caret;
    // Keeps markup that the player types from being interpreted.
    textComponent->SetRichText(false);
    textComponent->SetText(shown);
}

}  // namespace Engine

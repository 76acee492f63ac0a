/*
 * Writes a text node's string, colour, font and size to plain and rich text widgets, and its
 * string alone to a world text. For the first two, Setup calls Initialise, which binds the node's
 * elements with the widget's present look as the designed values; Refresh then writes the bound
 * values and hands the formatted text to SetText, where the case is converted. The rich variant
 * limits what is visible with a timer and a counter, while the typewriter variant feeds its widget
 * growing text from a routine. Formatted and converted strings live in members reused between
 * frames, so references to them are short-lived.
 */
#include "ui/populators/text/text_populators.h"

#include <cmath>
#include <limits>

#include "base/errors.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/core/time.h"
#include "engine/text/font.h"
#include "ui/model/ui_manager.h"
#include "ui/widgets/text/scaled_texts.h"

namespace Quorbit::Ui {

namespace {

// The reveal delay counts as run out once its timer is no greater than this, which in effect means
// at zero or below.
constexpr float smallestPositive = std::numeric_limits<float>::denorm_min();
/// A reveal that has run this far is left as it is.
constexpr float revealEnd = 99999.0f;

/// The size that a text was designed with: a scaled one's size before scaling.
float GetDesignedFontSize(const Engine::Text& text) {
    // The widget's own size may already be scaled. Taken as the default, it would come back
    // through Refresh as a new target and be scaled again.
    const auto* scaled = dynamic_cast<const ScaledText*>(&text);
    return scaled ? static_cast<float>(scaled->GetTargetFontSize()) : text.GetFontSize();
}

float GetDesignedFontSize(const Engine::RichText& text) {
    const auto* scaled = dynamic_cast<const ScaledLettrix*>(&text);
    return scaled ? scaled->GetTargetFontSize() : text.GetFontSize();
}

}  // namespace

void UiTextPopulatorCommon::Describe(Base::TypeBuilder<UiTextPopulatorCommon>& type) {
    type.Extends<UiPopulator>().Field("mode", &UiTextPopulatorCommon::mode);
}

std::string FormatInMode(UiTextPopulatorCommon::DisplayMode mode, const std::string& text) {
    std::string converted;
    // The returned string is copied out before the local storage is destroyed, so the inner
    // reference does not outlive it.
    return FormatInMode(mode, text, converted);
}

const std::string& FormatInMode(UiTextPopulatorCommon::DisplayMode mode, const std::string& text,
                                std::string& converted) {
    using DisplayMode = UiTextPopulatorCommon::DisplayMode;
    // When source and storage are one string, a copy is converted instead, so that the conversion
    // does not write over the text it is still reading. The as-is mode writes nothing and needs no
    // copy.
    if (&text == &converted && mode != DisplayMode::AsIs) return FormatInMode(mode, std::string(text), converted);
    switch (mode) {
        case DisplayMode::AsIs: return text;
        case DisplayMode::UpperCase: Base::ToUpper(text, converted); return converted;
        case DisplayMode::LowerCase: Base::ToLower(text, converted); return converted;
    }
    throw Base::InvalidOperationError(fmt::format("Unsupported display mode: {}", Base::NameOf(mode)));
}

std::string UiTextPopulatorCommon::ModeFormat(const std::string& text) const {
    return FormatInMode(mode, text);
}

const std::string& UiTextPopulatorCommon::InMode(const std::string& text, std::string& converted) const {
    return FormatInMode(mode, text, converted);
}

template <class Node>
int UiTextPopulatorCommonOf<Node>::GetScaledFontSize() const {
    // A size of 15 at a scale of 1.5 gives 22.5, which is cut to 22.
    return Base::TruncateToInt(this->fontSize.GetValue() * this->fontScale.GetValue());
}

// Runs from Setup after the widget and node have been checked, so both are used here without a
// test.
template <class Node>
void UiVantleTextPopulatorCommonOf<Node>::Initialise() {
    UiTextPopulatorCommonOf<Node>::Initialise();
    this->BindText(text->GetText());
    this->colourValue = this->Bind(this->node->colour, text->GetColor());
    fontValue = this->Bind(this->node->font, text->GetFont());
    fontStyle = this->Bind(this->node->fontStyle, text->GetFontStyle());
    this->fontSize = this->Bind(this->node->fontSize, GetDesignedFontSize(*text));
}

template <class Node>
void UiVantleTextPopulatorCommonOf<Node>::Refresh() {
    if (!text) return;
    // A plain text is formatted before its look is set, a localised one after.
    const std::string* formatted = nullptr;
    if constexpr (!UiTextPopulatorCommonOf<Node>::localised) formatted = &this->GetFormattedText();
    text->SetFont(fontValue.GetValue());
    text->SetFontStyle(fontStyle.GetValue());
    text->SetColor(this->colourValue.GetValue());
    const int size = this->GetScaledFontSize();
    if (auto* scaled = dynamic_cast<ScaledText*>(text.Get())) {
        // Compared before the new target is written, since afterwards the two would match and a
        // change would go unnoticed.
        const bool retargeted = scaled->GetTargetFontSize() != size;
        scaled->SetTargetFontSize(size);
        // Once a layout has scaled an unchanged target, the unscaled size written again would undo that and
        // rebuild the text every frame.
        if (retargeted || text->GetFontSize() != static_cast<float>(scaled->GetScaledFontSize())) {
            // With a target of 20 that layout has brought down to 14, the widget reads 14 and
            // nothing is written. A new target of 24 is written as 24 at once.
            text->SetFontSize(static_cast<float>(size));
        }
    } else {
        text->SetFontSize(static_cast<float>(size));
    }
    // Still null only for a localised node. A raw one keeps the pointer taken above, so its text
    // is formatted once a frame.
    if (!formatted) formatted = &this->GetFormattedText();
    SetText(*formatted);
}

template <class Node>
void UiVantleTextPopulatorCommonOf<Node>::SetText(const std::string& newText) {
    // The case is converted before the comparison. Otherwise an upper-case widget would differ
    // from mixed-case text every frame and be written again each time.
    const std::string& shown = this->InMode(newText, this->caseConverted);
    if (shown != text->GetText()) text->SetText(shown);
}

template <class Node>
void UiLettrixPopulatorCommonOf<Node>::Describe(Base::TypeBuilder<UiLettrixPopulatorCommonOf>& type) {
    using Self = UiLettrixPopulatorCommonOf;
    // The parent named here is not the direct base: UiTextPopulatorCommonOf lies between and has
    // no Describe of its own.
    type.template Extends<UiPopulatorOf<Node, UiTextPopulatorCommon>>()
        .Field("text", &Self::text, Base::Required)
        .Field("displayMode", &Self::displayMode)
        .Field("displayRate", &Self::displayRate)
        .Field("displayDelay", &Self::displayDelay);
}

template <class Node>
void UiLettrixPopulatorCommonOf<Node>::Initialise() {
    UiTextPopulatorCommonOf<Node>::Initialise();
    this->BindText(text->GetText());
    this->colourValue = this->Bind(this->node->colour, text->GetColor());
    fontValue = this->Bind(this->node->proFont, text->GetFont());
    fontStyle = this->Bind(this->node->proFontStyle, text->GetFontStyle());
    this->fontSize = this->Bind(this->node->fontSize, GetDesignedFontSize(*text));
}

template <class Node>
void UiLettrixPopulatorCommonOf<Node>::Refresh() {
    if (!text) return;
    text->SetColor(this->colourValue.GetValue());
    text->SetFont(fontValue.GetValue());
    text->SetFontStyle(fontStyle.GetValue());
    // Runs before SetText, so the frame that brings a new text does not take its time off that
    // text's delay.
    AdvanceReveal();
    const int size = this->GetScaledFontSize();
    // A scaled text takes its size from its target when its mesh is made, so only the target is written to it.
    if (auto* scaled = dynamic_cast<ScaledLettrix*>(text.Get())) {
        scaled->SetTargetFontSize(static_cast<float>(size));
    } else if (!text->GetAutoSize()) {
        // Left alone when the text sizes itself, so the node's size does not overwrite the one it
        // works out.
        text->SetFontSize(static_cast<float>(size));
    }
    SetText(this->GetFormattedText());
}

template <class Node>
void UiLettrixPopulatorCommonOf<Node>::SetText(const std::string& newText) {
    const std::string& inMode = this->InMode(newText, this->caseConverted);
    if (displayMode == DisplayMode::None) return text->SetText(inMode);
    std::string_view shown = inMode;
    if (displayMode == DisplayMode::Ellipses) {
        // In the as-is mode the text came back itself and the storage may hold anything, so it is
        // copied in before the dots are added.
        if (&inMode != &this->caseConverted) this->caseConverted = inMode;
        this->caseConverted += "...";
        // The view is taken again because appending may move the string's storage and leave the
        // earlier view dangling.
        shown = this->caseConverted;
    }
    // Compared with the dots already added, as the widget holds them too. The same text on each
    // frame therefore leaves the running reveal alone.
    if (shown == text->GetText()) return;
    displayTimer = displayDelay;
    displayCount = 0.0f;
    // The dots are counted on the new text, so it is written first.
    text->SetText(shown);
    ApplyVisibleLimit();
}

template <class Node>
void UiLettrixPopulatorCommonOf<Node>::AdvanceReveal() {
    if (displayMode == DisplayMode::None) return;
    // Without a node or manager no time passes, and the reveal stands still.
    const Engine::Handle<UiManager> manager = this->node ? this->node->GetManager() : nullptr;
    const float deltaTime = manager ? manager->GetDeltaTime() : 0.0f;
    if (displayTimer > smallestPositive) {
        // Time beyond the delay is not carried into the count. With 0.01 left and a frame of 0.03,
        // the timer ends at -0.02 and counting starts on the next frame.
        displayTimer -= deltaTime;
    } else {
        displayCount += deltaTime * displayRate;
    }
    if (displayCount < revealEnd) ApplyVisibleLimit();
}

template <class Node>
void UiLettrixPopulatorCommonOf<Node>::ApplyVisibleLimit() {
    // Rounding up shows the first unit as soon as counting begins: at 20 a second, a frame of
    // 0.016 gives 0.32, which becomes 1.
    const int count = Base::CeilToInt(displayCount);
    switch (displayMode) {
        case DisplayMode::Characters: text->SetMaxVisibleCharacters(count); break;
        case DisplayMode::Words: text->SetMaxVisibleWords(count); break;
        case DisplayMode::Ellipses: {
            // The dots count one, two, three, and round again.
            const int length = static_cast<int>(Base::CountCodePoints(text->GetText()));
            // The length includes the three dots. "Hello..." has 8 code points, so counts of 0, 1
            // and 2 show 6, 7 and 8 of them.
            text->SetMaxVisibleCharacters(length - 2 + count % 3);
            break;
        }
        case DisplayMode::None: break;
    }
}

// These templates have member bodies in this source only, so both node kinds are instantiated here
// for other sources to link against.
template class UiTextPopulatorCommonOf<UiDataStorageNodeText>;
template class UiTextPopulatorCommonOf<UiDataStorageNodeRawText>;
template class UiVantleTextPopulatorCommonOf<UiDataStorageNodeText>;
template class UiVantleTextPopulatorCommonOf<UiDataStorageNodeRawText>;
template class UiLettrixPopulatorCommonOf<UiDataStorageNodeText>;
template class UiLettrixPopulatorCommonOf<UiDataStorageNodeRawText>;

void UiTypewriteTextPopulator::Describe(Base::TypeBuilder<UiTypewriteTextPopulator>& type) {
    type.Extends<UiTextPopulator>().Field("letterPause", &UiTypewriteTextPopulator::letterPause);
}

void UiTypewriteTextPopulator::SetText(const std::string& newText) {
    const std::string& shown = InMode(newText, caseConverted);
    // Every frame hands over the whole text again: only a new one starts another reveal.
    if (revealedText && shown == *revealedText) return;
    revealedText = shown;
    if (shown.empty()) {
        // Clearing the animation also ends a running Reveal, whose loop tests for it on each pass.
        typewrite.reset();
        text->SetText(shown);
        return;
    }
    // Replaced in place: a Reveal already running reads this member on each pass and goes on with
    // the new text, so a second routine is not started.
    typewrite.emplace(shown, letterPause);
    typewrite->Play();
    // Empty, unless a negative pause has revealed it all already.
    text->SetText(typewrite->GetText());
    if (!reveal.IsRunning()) reveal = StartRoutine(Reveal());
}

void UiTypewriteTextPopulator::OnEnable() {
    UiTextPopulator::OnEnable();
    // Switching off ended the routine; a reveal that was under way goes on.
    if (typewrite && !typewrite->IsComplete() && !reveal.IsRunning()) reveal = StartRoutine(Reveal());
}

Engine::Routine UiTypewriteTextPopulator::Reveal() {
    while (typewrite && !typewrite->IsComplete()) {
        typewrite->Update(Engine::Time::GetDeltaTime());
        // The widget is tested on each pass because it may go between frames. Writing before the
        // loop tests for completion again lets the last letters reach it.
        if (text) text->SetText(typewrite->GetText());
        co_await Engine::NextFrame();
    }
}

void Ui3dTextPopulator::Describe(Base::TypeBuilder<Ui3dTextPopulator>& type) {
    type.Extends<UiWidgetPopulatorOf>().Field("textMesh", &Ui3dTextPopulator::widget, Base::Required);
}

void Ui3dTextPopulator::BindValues() {
    BindLocalised(textValue, node->text, widget->GetText());
}

void Ui3dTextPopulator::Refresh() {
    if (!widget) return;
    node->FormatInto(textValue.GetValue().GetValue(), formattedText);
    widget->SetText(formattedText);
}

}  // namespace Quorbit::Ui

#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/routine.h"
#include "engine/text/rich_text.h"
#include "engine/text/text.h"
#include "engine/text/world_text.h"
#include "framework/utilities/animation/animation_typewrite.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/populators/ui_widget_populator.h"

namespace Quorbit::Ui {

/// What every text populator shows besides the text: its colour and size, and the case it is shown in.
class UiTextPopulatorCommon : public UiPopulator {
public:
    enum class DisplayMode { AsIs, UpperCase, LowerCase };
    friend DESCRIBE_ENUM(DisplayMode, AsIs, UpperCase, LowerCase)

    static void Describe(Base::TypeBuilder<UiTextPopulatorCommon>& type);

    /// Throws InvalidOperationError for a mode outside the enumeration.
    std::string ModeFormat(const std::string& text) const;

    ColourValue colourValue;
    FloatValue fontSize;
    FloatValue fontScale;
    DisplayMode mode = DisplayMode::AsIs;

protected:
    /// As ModeFormat, but a text shown as it is comes back itself, so that comparing it with the widget copies nothing.
    const std::string& InMode(const std::string& text, std::string& converted) const;
};

/// The text in a display mode's case. Throws InvalidOperationError for a mode outside the enumeration.
std::string FormatInMode(UiTextPopulatorCommon::DisplayMode mode, const std::string& text);
/// As above, but a text shown as it is comes back itself, and a converted one is kept in `converted`.
const std::string& FormatInMode(UiTextPopulatorCommon::DisplayMode mode, const std::string& text,
                                std::string& converted);

/// A text populator of a node kind: localised text, or text shown as it is written.
template <class Node>
class UiTextPopulatorCommonOf : public UiPopulatorOf<Node, UiTextPopulatorCommon> {
public:
    static constexpr bool localised = std::is_same_v<Node, UiDataStorageNodeText>;
    using TextValue = std::conditional_t<localised, UiPopulator::LocalisationValue, UiPopulator::StringValue>;

    TextValue textValue;

protected:
    bool Setup() override {
        if (!HasWidget() || !this->node) return false;
        Initialise();
        return true;
    }
    virtual bool HasWidget() const = 0;
    /// Binds the element values, designed from the widget as it is now.
    virtual void Initialise() { this->fontScale = this->Bind(this->node->fontScale, 1.0f); }
    void BindText(const std::string& designedText) {
        if constexpr (localised) {
            this->BindLocalised(textValue, this->node->text, designedText);
        } else {
            textValue = this->Bind(this->node->text, designedText);
        }
    }
    /// The node's text, through its formatting. It stays valid until the next call, which reuses its storage, so
    /// that a frame in which nothing changed allocates nothing.
    const std::string& GetFormattedText() {
        if constexpr (localised) {
            this->node->FormatInto(textValue.GetValue().GetValue(), formattedText);
        } else {
            this->node->FormatInto(textValue.GetValue(), formattedText);
        }
        return formattedText;
    }
    /// The size that the node asks for, cut to a whole number.
    int GetScaledFontSize() const;

    /// Storage for the text in the populator's case, kept from frame to frame.
    std::string caseConverted;

private:
    std::string formattedText;
};

/// Shows a text node in a plain text.
template <class Node>
class UiVantleTextPopulatorCommonOf : public UiTextPopulatorCommonOf<Node> {
public:
    static void Describe(Base::TypeBuilder<UiVantleTextPopulatorCommonOf>& type) {
        type.template Extends<UiPopulatorOf<Node, UiTextPopulatorCommon>>().Field(
            "text", &UiVantleTextPopulatorCommonOf::text, Base::Required);
    }

    void Refresh() override;
    /// Writes the text in the populator's case, unless the widget shows that already.
    virtual void SetText(const std::string& newText);

    UiPopulator::FontValue fontValue;
    UiPopulator::FontStyleValue fontStyle;

protected:
    bool HasWidget() const override { return static_cast<bool>(text); }
    void Initialise() override;

    Engine::Handle<Engine::Text> text;
};

/// How a rich text reveals each new text: at once, by characters, by words, or with dots that keep counting up.
enum class LettrixDisplayMode { None, Characters, Words, Ellipses };
DESCRIBE_ENUM(LettrixDisplayMode, None, Characters, Words, Ellipses)

/// Shows a text node in a rich text.
template <class Node>
class UiLettrixPopulatorCommonOf : public UiTextPopulatorCommonOf<Node> {
public:
    using DisplayMode = LettrixDisplayMode;

    static void Describe(Base::TypeBuilder<UiLettrixPopulatorCommonOf>& type);

    void Refresh() override;
    void SetText(const std::string& newText);

    UiPopulator::FontValue fontValue;
    UiPopulator::FontStyleValue fontStyle;

protected:
    bool HasWidget() const override { return static_cast<bool>(text); }
    void Initialise() override;

private:
    void AdvanceReveal();
    void ApplyVisibleLimit();

    Engine::Handle<Engine::RichText> text;
    DisplayMode displayMode = DisplayMode::None;
    /// Characters, words or dots each second.
    float displayRate = 20.0f;
    float displayDelay = 0.0f;
    float displayTimer = 0.0f;
    float displayCount = 0.0f;
};

class UiTextPopulator : public UiVantleTextPopulatorCommonOf<UiDataStorageNodeText> {};
class UiRawTextPopulator : public UiVantleTextPopulatorCommonOf<UiDataStorageNodeRawText> {};
class UiLettrixPopulator : public UiLettrixPopulatorCommonOf<UiDataStorageNodeText> {};
class UiRawLettrixPopulator : public UiLettrixPopulatorCommonOf<UiDataStorageNodeRawText> {};

/// Types each new text out letter by letter, one reveal at a time. The same text again leaves the reveal running.
class UiTypewriteTextPopulator : public UiTextPopulator {
public:
    static void Describe(Base::TypeBuilder<UiTypewriteTextPopulator>& type);

    void SetText(const std::string& newText) override;
    bool IsRevealing() const { return reveal.IsRunning(); }

protected:
    void OnEnable() override;

private:
    Engine::Routine Reveal();

    /// Seconds for each letter.
    float letterPause = 0.0f;
    std::optional<AnimationTypewrite> typewrite;
    /// The whole of the text being revealed, in the populator's case.
    std::optional<std::string> revealedText;
    Engine::RoutineHandle reveal;
};

/// Shows a localised text node on a text in the world.
class Ui3dTextPopulator : public UiWidgetPopulatorOf<UiDataStorageNodeText, Engine::WorldText> {
public:
    static void Describe(Base::TypeBuilder<Ui3dTextPopulator>& type);

    void Refresh() override;

    LocalisationValue textValue;

protected:
    void BindValues() override;

private:
    std::string formattedText;
};

}  // namespace Quorbit::Ui

#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/text/rich_text.h"
#include "engine/text/text.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/populators/selectors/ui_selector_populator.h"
#include "ui/populators/text/text_populators.h"

namespace Quorbit::Ui {

/// Shows the whole text node of the node's state on a text widget: its formatted text and its colour, and on a rich
/// text its font. Without a state it shows the widget's designed text, colour and font. Every record must name a text
/// node; set-up throws NullReferenceError for one that does not.
template <class Node, class Widget>
class UiSelectorPopulatorTextCommon : public UiSelectorPopulator {
public:
    static constexpr bool localised = std::is_same_v<Node, UiDataStorageNodeText>;
    using TextValue = std::conditional_t<localised, UiPopulator::LocalisationValue, UiPopulator::StringValue>;

    struct State {
        static void Describe(Base::TypeBuilder<State>& type) {
            type.Field("state", &State::state).Field("textData", &State::textData);
        }

        /// Translated, for localised nodes.
        const std::string& GetTextValue() const {
            if constexpr (localised) {
                return text.GetValue().GetValue();
            } else {
                return text.GetValue();
            }
        }

        std::string state;
        ColourValue colourValue;
        Engine::Handle<Node> textData;
        TextValue text;
        /// Read only on rich texts.
        FontValue fontValue;
    };

    static void Describe(Base::TypeBuilder<UiSelectorPopulatorTextCommon>& type) {
        type.template Extends<UiSelectorPopulator>()
            .Field("text", &UiSelectorPopulatorTextCommon::text, Base::Required)
            .Field("stateList", &UiSelectorPopulatorTextCommon::stateList);
    }

    void Dereference(const ObjectSet&, const ComponentSet&) override { ThrowDereferenceNotImplemented(); }
    /// Each record then shows the text node of the same name among the new node's references, the last of them, so
    /// that a cloned row shows its own texts.
    void Register(Engine::Handle<UiDataStorageNode> newNode) override {
        UiSelectorPopulator::Register(newNode);
        if (!selectorData) return;
        for (State& record : stateList) {
            if (!record.textData) continue;
            for (const auto& reference : selectorData->referenceList) {
                const Engine::Handle<Node> candidate = reference.template As<Node>();
                if (candidate && candidate->identifier == record.textData->identifier) record.textData = candidate;
            }
        }
    }

    std::vector<State> stateList;

protected:
    bool Setup() override {
        if (!UiSelectorPopulator::Setup() || !text) return false;
        defaultText = text->GetText();
        defaultColour = text->GetColor();
        defaultFont = text->GetFont();
        for (State& record : stateList) {
            Node& node = *record.textData;
            record.colourValue = {record.textData, node.colour, defaultColour};
            if constexpr (localised) {
                record.text = {record.textData, node.text, LocalisationString(defaultText, node.text.GetConverter())};
            } else {
                record.text = {record.textData, node.text, defaultText};
            }
            record.fontValue = {record.textData, node.proFont, defaultFont};
        }
        return true;
    }

    /// The record of the current state, or null.
    State* FindCurrent() { return FindState(stateList, GetCurrentStateString()); }

    Engine::Handle<Widget> text;
    /// Kept from frame to frame, so that showing an unchanged text allocates nothing.
    std::string formattedText;
    std::string defaultText;
    Base::Color defaultColour;
    Engine::Handle<Engine::Font> defaultFont;
};

/// On a plain text.
template <class Node>
class UiVantleSelectorPopulatorTextCommon : public UiSelectorPopulatorTextCommon<Node, Engine::Text> {
public:
    void Refresh() override {
        if (!this->text) return;
        if (auto* found = this->FindCurrent()) {
            this->text->SetColor(found->colourValue.GetValue());
            found->textData->FormatInto(found->GetTextValue(), this->formattedText);
            this->text->SetText(this->formattedText);
        } else {
            this->text->SetColor(this->defaultColour);
            this->text->SetText(this->defaultText);
        }
    }
};

/// On a rich text, in upper or lower case if asked.
template <class Node>
class UiSelectorPopulatorLettrixCommon : public UiSelectorPopulatorTextCommon<Node, Engine::RichText> {
public:
    using DisplayMode = UiTextPopulatorCommon::DisplayMode;

    static void Describe(Base::TypeBuilder<UiSelectorPopulatorLettrixCommon>& type) {
        type.template Extends<UiSelectorPopulatorTextCommon<Node, Engine::RichText>>()
            .Field("mode", &UiSelectorPopulatorLettrixCommon::mode)
            .Field("editorStateIndex", &UiSelectorPopulatorLettrixCommon::editorStateIndex);
    }

    void Refresh() override {
        if (!this->text) return;
        if (auto* found = this->FindCurrent()) {
            this->text->SetColor(found->colourValue.GetValue());
            found->textData->FormatInto(found->GetTextValue(), this->formattedText);
            this->text->SetText(FormatInMode(mode, this->formattedText, caseConverted));
            this->text->SetFont(found->fontValue.GetValue());
        } else {
            this->text->SetColor(this->defaultColour);
            this->text->SetText(FormatInMode(mode, this->defaultText, caseConverted));
            this->text->SetFont(this->defaultFont);
        }
    }

    /// Throws InvalidOperationError for a mode outside the enumeration.
    std::string ModeFormat(const std::string& shown) const { return FormatInMode(mode, shown); }
    std::vector<std::string> GetStateNameList() const { return GetStateNames(this->stateList); }

    DisplayMode mode = DisplayMode::AsIs;

private:
    /// Which state tools preview.
    int editorStateIndex = 0;
    std::string caseConverted;
};

class UiSelectorPopulatorText : public UiVantleSelectorPopulatorTextCommon<UiDataStorageNodeText> {};
class UiSelectorPopulatorRawText : public UiVantleSelectorPopulatorTextCommon<UiDataStorageNodeRawText> {};
class UiSelectorPopulatorLettrix : public UiSelectorPopulatorLettrixCommon<UiDataStorageNodeText> {};
class UiSelectorPopulatorRawLettrix : public UiSelectorPopulatorLettrixCommon<UiDataStorageNodeRawText> {};

}  // namespace Quorbit::Ui

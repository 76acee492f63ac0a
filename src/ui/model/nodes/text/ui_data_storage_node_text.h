#pragma once

#include <string>
#include <vector>

#include "engine/text/text_style.h"
#include "ui/model/ui_data_storage_node.h"
#include "ui/model/values/localisation_value.h"
#include "ui/model/values/text_substitution.h"

namespace Quorbit::Ui {

/// The base of the nodes that make a widget's text. Each can also fill the placeholder named after it in another.
class UiDataStorageNodeTextCommon : public UiDataStorageNode, public IUiDataStorageTextSubstitution {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeTextCommon>& type);

    /// What the widget shows, given the text slot's value or else its designed text. Throws InvalidOperationError when
    /// the node reaches itself through its sources.
    std::string Format(const std::string& originalText) final;
    /// As Format, into `formatted`, whose storage is reused: formatting the same text again allocates nothing.
    void FormatInto(const std::string& originalText, std::string& formatted);
    const std::string& GetSubstitutionIdentifier() const final { return identifier; }
    /// While set, the widget keeps its designed text.
    void SetBypassFormatting(bool value) { bypassFormatting = value; }

    StringValue prefix;
    StringValue suffix;
    ColourValue colour;
    FontValue font;
    LettrixFontValue proFont;
    FontStyleValue fontStyle;
    LettrixFontStyleValue proFontStyle;
    FloatValue fontSize;
    FloatValue fontScale;
    /// What fills the placeholders, searched in order.
    std::vector<Engine::Handle<UiDataStorageNode>> substitutionList;

protected:
    /// Fills the placeholders and adds the prefix and suffix. Kinds that show a reading of their own (a number, a
    /// time) format that reading instead.
    virtual void FormatTextInto(const std::string& originalText, std::string& formatted);
    std::string FormatText(const std::string& originalText);
    bool BypassesFormatting() const { return bypassFormatting; }

    void OnAfterDeserialise() override;

private:
    void AppendSubstituted(const std::string& originalText, std::string& formatted);

    // Older ways to give sources, which join substitutionList at load.
    std::vector<Engine::Handle<UiDataStorageNodeTextCommon>> substitutionTextList;
    std::vector<Engine::Handle<UiDataStorageNodeStringValue>> substitutionStringList;
    std::vector<Engine::Handle<UiDataStorageNodeLocalisationValue>> substitutionLocalisationList;
    bool bypassFormatting = false;
    bool isSubstituting = false;
};

template <class Slot>
class UiDataStorageNodeTextCommonOf : public UiDataStorageNodeTextCommon {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeTextCommonOf>& type) {
        type.template Extends<UiDataStorageNodeTextCommon>().Field("text", &UiDataStorageNodeTextCommonOf::text);
    }

    bool IsAssigned() const override { return text.IsAssigned(); }

    Slot text;
};

/// A text that is shown as it is written.
class UiDataStorageNodeRawText : public UiDataStorageNodeTextCommonOf<UiDataStorageNode::StringValue> {
public:
    std::string GetAssignedText() override { return text.GetValue(); }
};

/// A localisation key, shown in the player's language.
class UiDataStorageNodeText : public UiDataStorageNodeTextCommonOf<UiDataStorageNode::LocalisationValue> {
public:
    std::string GetAssignedText() override { return text.GetValue().GetValue(); }

    void OnInitialise(Engine::Handle<UiDataStorageNode> original) override;
    void OnShutdown() override;

private:
    void OnLanguageChanged() { text.Refresh(); }
};

}  // namespace Quorbit::Ui

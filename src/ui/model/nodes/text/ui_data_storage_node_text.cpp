#include "ui/model/nodes/text/ui_data_storage_node_text.h"

#include "engine/text/font.h"
#include "ui/model/nodes/text/placeholders.h"
#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

namespace {

/// Keeps a flag raised for as long as it lives.
class FlagScope {
public:
    explicit FlagScope(bool& raised) : flag(raised) { flag = true; }
    ~FlagScope() { flag = false; }

private:
    bool& flag;
};

}  // namespace

void UiDataStorageNodeTextCommon::Describe(Base::TypeBuilder<UiDataStorageNodeTextCommon>& type) {
    using Self = UiDataStorageNodeTextCommon;
    type.Extends<UiDataStorageNode>()
        .Field("prefix", &Self::prefix)
        .Field("suffix", &Self::suffix)
        .Field("colour", &Self::colour)
        .Field("font", &Self::font)
        .Field("proFont", &Self::proFont)
        .Field("fontStyle", &Self::fontStyle)
        .Field("proFontStyle", &Self::proFontStyle)
        .Field("fontSize", &Self::fontSize)
        .Field("fontScale", &Self::fontScale)
        .Field("substitutionList", &Self::substitutionList)
        .Field("substitutionTextList", &Self::substitutionTextList)
        .Field("substitutionStringList", &Self::substitutionStringList)
        .Field("substitutionLocalisationList", &Self::substitutionLocalisationList)
        .Field("bypassFormatting", &Self::bypassFormatting);
}

void UiDataStorageNodeTextCommon::OnAfterDeserialise() {
    UiDataStorageNode::OnAfterDeserialise();
    const auto merge = [this](auto& sources) {
        substitutionList.insert(substitutionList.end(), sources.begin(), sources.end());
        sources.clear();
    };
    merge(substitutionTextList);
    merge(substitutionStringList);
    merge(substitutionLocalisationList);
}

std::string UiDataStorageNodeTextCommon::Format(const std::string& originalText) {
    return bypassFormatting ? originalText : FormatText(originalText);
}

void UiDataStorageNodeTextCommon::FormatInto(const std::string& originalText, std::string& formatted) {
    if (!bypassFormatting) return FormatTextInto(originalText, formatted);
    if (&originalText != &formatted) formatted = originalText;
}

std::string UiDataStorageNodeTextCommon::FormatText(const std::string& originalText) {
    std::string formatted;
    FormatTextInto(originalText, formatted);
    return formatted;
}

void UiDataStorageNodeTextCommon::FormatTextInto(const std::string& originalText, std::string& formatted) {
    if (&originalText == &formatted) return FormatTextInto(std::string(originalText), formatted);
    formatted.clear();
    if (prefix.IsAssigned()) formatted = prefix.GetValue();
    AppendSubstituted(originalText, formatted);
    if (suffix.IsAssigned()) formatted += suffix.GetValue();
}

void UiDataStorageNodeTextCommon::AppendSubstituted(const std::string& originalText, std::string& formatted) {
    if (isSubstituting) throw Base::InvalidOperationError("The text '{}' is one of its own sources", identifier);
    const FlagScope substituting(isSubstituting);

    const char* copiedTo = originalText.data();
    ForEachPlaceholder(originalText, [&](std::string_view name, std::string_view placeholder) {
        const auto reading = ReadSubstitution(FindSubstitution(substitutionList, name));
        if (!reading) return;
        formatted.append(copiedTo, placeholder.data()).append(*reading);
        copiedTo = placeholder.data() + placeholder.size();
    });
    formatted.append(copiedTo, originalText.data() + originalText.size());
}

void UiDataStorageNodeText::OnInitialise(Engine::Handle<UiDataStorageNode> original) {
    UiDataStorageNodeTextCommonOf::OnInitialise(original);
    text.Initialise(GetLocalisationConverter());
    GetManager()->LanguageHasChanged.Add(this, &UiDataStorageNodeText::OnLanguageChanged);
}

void UiDataStorageNodeText::OnShutdown() {
    if (const auto manager = GetManager())
        manager->LanguageHasChanged.Remove(this, &UiDataStorageNodeText::OnLanguageChanged);
    UiDataStorageNodeTextCommonOf::OnShutdown();
}

}  // namespace Quorbit::Ui

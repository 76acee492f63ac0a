/*
 * Raises the events of a pressed link, opens its address if set to, and builds the text shown for
 * it from two optional sources, with the raw address as the fallback.
 */
#include "ui/model/nodes/input/ui_data_storage_node_url_button.h"

#include "base/text.h"
#include "engine/core/services.h"
#include "platform/device/url_opener.h"
#include "ui/model/nodes/text/placeholders.h"
#include "ui/model/values/localisation_value.h"

namespace Quorbit::Ui {

void UiDataStorageNodeUrlButton::Describe(Base::TypeBuilder<UiDataStorageNodeUrlButton>& type) {
    using Self = UiDataStorageNodeUrlButton;
    type.Extends<UiDataStorageNodeInteractable>()
        .Field("displayText", &Self::displayText)
        .Field("titleText", &Self::titleText)
        .Field("openUrl", &Self::openUrl)
        .Field("url", &Self::url);
}

void UiDataStorageNodeUrlButton::OnPressed(PointerData) {
    // Handlers run before the address opens, and also when openUrl is false.
    pressedAction.Raise();
    pressedActionShared.Raise(this);
    pressedActionWithData.Raise(url);
    if (openUrl) Engine::Service<::Platform::IUrlOpener>().Open(url);
}

std::string UiDataStorageNodeUrlButton::GetTitle() const {
    return ReadSubstitution(titleText).value_or(url);
}

std::string UiDataStorageNodeUrlButton::GetFormattedText() const {
    try {
        const std::string pattern = ReadSubstitution(displayText).value_or("");
        std::string result = pattern;
        // Placeholders are looked up in pattern, which stays unchanged while result is rewritten.
        // With the title Help and the address u, "{title}: {url}" becomes "Help: u".
        ForEachPlaceholder(pattern, [&](std::string_view name, std::string_view placeholder) {
            if (name == "url") result = Base::Replace(result, placeholder, url);
            if (name == "title") result = Base::Replace(result, placeholder, GetTitle());
        });
        return pattern.empty() ? url : result;
    } catch (const std::exception&) {
        // A standard exception while reading or filling the text ends here, so callers still get
        // something to show.
        return url;
    }
}

}  // namespace Quorbit::Ui

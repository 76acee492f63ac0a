/*
 * Fills and reuses the rows of a report list, and describes the fields of two debug windows. Both
 * Init overloads end in Fill, which stores the row's type and callback and updates its visible
 * parts; a tap later passes the row to that callback. The overloads differ in ownership: a sprite
 * made from a texture belongs to the row, while a sprite passed in does not.
 */
#include "screens/kit/report_entry.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/controls/toggle_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout/content_size_fitter.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/core/game_object.h"
#include "engine/text/rich_text.h"

namespace Game {

void ReportEntry::Describe(Base::TypeBuilder<ReportEntry>& type) {
    using Self = ReportEntry;
    // The log type, the callback and the row's own sprite are left out, because they arrive
    // through Init at run time.
    type.Extends<Engine::Component>()
        .Field("background", &Self::background)
        .Field("icon", &Self::icon)
        .Field("label", &Self::label)
        .Field("m_ContentSizeFitter", &Self::m_ContentSizeFitter)
        .Field("m_FitToMin", &Self::m_FitToMin)
        .Field("m_SpriteIndex", &Self::m_SpriteIndex);
}

void ReportEntry::Init(std::any logType, Engine::Handle<Engine::Texture> texture, const std::string& text,
                       Base::Color backgroundColour, ClickedCallback callback) {
    // A row can be filled again, so the sprite from its last texture goes first; otherwise each
    // refill would leave one behind.
    if (ownSprite) Engine::Destroy(ownSprite);
    ownSprite = texture ? Engine::Sprite::Create(texture) : nullptr;
    Fill(std::move(logType), ownSprite, text, backgroundColour, std::move(callback));
}

// The sprite stays the caller's and is not destroyed here. One made by an earlier texture call
// remains in ownSprite until the next texture call or OnDestroy.
void ReportEntry::Init(std::any logType, Engine::Handle<Engine::Sprite> sprite, int spriteIndex,
                       const std::string& text, Base::Color backgroundColour, ClickedCallback callback) {
    // Without a sprite the old index stays: a row filled with index 2, then refilled with no
    // sprite and index 5, still reports 2.
    if (sprite) m_SpriteIndex = spriteIndex;
    Fill(std::move(logType), sprite, text, backgroundColour, std::move(callback));
}

// Each visible part is optional, so a prefab may lack a background, icon or label and the rest is
// still filled.
void ReportEntry::Fill(std::any logType, Engine::Handle<Engine::Sprite> sprite, const std::string& text,
                       Base::Color backgroundColour, ClickedCallback callback) {
    type = std::move(logType);
    if (background) background->SetColor(backgroundColour);
    if (icon) {
        if (sprite) icon->SetSprite(sprite);
        icon->GetGameObject().SetActive(static_cast<bool>(sprite));
    }
    if (label) label->SetText(text);
    // Replaces the callback of an earlier fill; an empty one makes the row ignore taps.
    m_ClickedCallback = std::move(callback);
}

std::string ReportEntry::GetText() const {
    return label ? label->GetText() : std::string();
}

void ReportEntry::OnPointerClick(const Engine::PointerEventData&) {
    // Calling an empty std::function throws, hence the test.
    if (m_ClickedCallback) m_ClickedCallback(this);
}

void ReportEntry::OnDestroy() {
    // Covers the last texture's sprite, which no further Init will replace.
    if (ownSprite) Engine::Destroy(ownSprite);
}

void DebugConsoleStreamer::Describe(Base::TypeBuilder<DebugConsoleStreamer>& type) {
    using Self = DebugConsoleStreamer;
    // Ties each name to a member, so a renamed member needs its string kept if existing data uses
    // the old name.
    type.Extends<Engine::Component>()
        .Field("m_ConsoleWindow", &Self::m_ConsoleWindow)
        .Field("m_IconSet", &Self::m_IconSet)
        .Field("m_ScrollContent", &Self::m_ScrollContent)
        .Field("m_ListSpacer", &Self::m_ListSpacer)
        .Field("m_ReportEntryPrefab", &Self::m_ReportEntryPrefab)
        .Field("m_PopUpDialog", &Self::m_PopUpDialog)
        .Field("m_PopUpText", &Self::m_PopUpText)
        .Field("m_ContentSizeFitter", &Self::m_ContentSizeFitter)
        .Field("m_EncapsulatingLayoutElement", &Self::m_EncapsulatingLayoutElement)
        .Field("m_LogToggle", &Self::m_LogToggle)
        .Field("m_LogToggleLabel", &Self::m_LogToggleLabel)
        .Field("m_WarningToggle", &Self::m_WarningToggle)
        .Field("m_WarningToggleLabel", &Self::m_WarningToggleLabel)
        .Field("m_ErrorToggle", &Self::m_ErrorToggle)
        .Field("m_ErrorToggleLabel", &Self::m_ErrorToggleLabel)
        .Field("m_ClearButton", &Self::m_ClearButton)
        .Field("m_ReportEntryBGColor", &Self::m_ReportEntryBGColor)
        .Field("m_ToggleLabelFormat", &Self::m_ToggleLabelFormat);
}

void DebugProfileReport::Describe(Base::TypeBuilder<DebugProfileReport>& type) {
    using Self = DebugProfileReport;
    type.Extends<Engine::Component>()
        .Field("m_BusySprite", &Self::m_BusySprite)
        .Field("m_ReportList", &Self::m_ReportList)
        .Field("m_ListSpacer", &Self::m_ListSpacer)
        .Field("m_ReportEntryPrefab", &Self::m_ReportEntryPrefab)
        .Field("m_Tabs", &Self::m_Tabs)
        .Field("m_TabGroup", &Self::m_TabGroup)
        .Field("m_ScrollView", &Self::m_ScrollView)
        .Field("m_InformationText", &Self::m_InformationText)
        .Field("m_ReportEntryBGColor", &Self::m_ReportEntryBGColor)
        .Field("m_TabTitles", &Self::m_TabTitles);
}

}  // namespace Game

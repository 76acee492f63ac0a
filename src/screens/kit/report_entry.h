#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "base/color.h"
#include "engine/canvas/events/event_handlers.h"
#include "engine/core/component.h"

namespace Engine {
class Button;
class ContentSizeFitter;
class Image;
class LayoutElement;
class RectTransform;
class RichText;
class ScrollView;
class Sprite;
class Texture;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace Game {

/// One row of a report list: an icon, a label and a background, and a tap that calls back with the row.
class ReportEntry : public Engine::Component, public Engine::IPointerClickHandler {
public:
    using ClickedCallback = std::function<void(Engine::Handle<ReportEntry>)>;

    static void Describe(Base::TypeBuilder<ReportEntry>& type);

    /// The icon shows the whole texture; without one it is hidden.
    void Init(std::any logType, Engine::Handle<Engine::Texture> texture, const std::string& label,
              Base::Color backgroundColour, ClickedCallback callback);
    /// The icon shows the sprite, which is the index'th of its set; without one it is hidden.
    void Init(std::any logType, Engine::Handle<Engine::Sprite> sprite, int spriteIndex, const std::string& label,
              Base::Color backgroundColour, ClickedCallback callback);

    std::string GetText() const;
    int GetSpriteIndex() const { return m_SpriteIndex; }
    const std::any& GetType() const { return type; }

    void OnPointerClick(const Engine::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    void Fill(std::any logType, Engine::Handle<Engine::Sprite> sprite, const std::string& label,
              Base::Color backgroundColour, ClickedCallback callback);

    Engine::Handle<Engine::Image> background;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::RichText> label;
    Engine::Handle<Engine::ContentSizeFitter> m_ContentSizeFitter;
    bool m_FitToMin = false;
    ClickedCallback m_ClickedCallback;
    int m_SpriteIndex = 0;
    std::any type;
    /// Made from a texture, and so this row's to destroy.
    Engine::Handle<Engine::Sprite> ownSprite;
};

/// The in-game log window's parts. The debug screens that would fill it are not part of the game.
class DebugConsoleStreamer : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<DebugConsoleStreamer>& type);

    Engine::Handle<Engine::GameObject> m_ConsoleWindow;
    std::vector<Engine::Handle<Engine::Sprite>> m_IconSet;
    Engine::Handle<Engine::RectTransform> m_ScrollContent;
    Engine::Handle<Engine::RectTransform> m_ListSpacer;
    Engine::Handle<Engine::GameObject> m_ReportEntryPrefab;
    Engine::Handle<Engine::GameObject> m_PopUpDialog;
    Engine::Handle<Engine::RichText> m_PopUpText;
    Engine::Handle<Engine::ContentSizeFitter> m_ContentSizeFitter;
    Engine::Handle<Engine::LayoutElement> m_EncapsulatingLayoutElement;
    Engine::Handle<Engine::Toggle> m_LogToggle;
    Engine::Handle<Engine::RichText> m_LogToggleLabel;
    Engine::Handle<Engine::Toggle> m_WarningToggle;
    Engine::Handle<Engine::RichText> m_WarningToggleLabel;
    Engine::Handle<Engine::Toggle> m_ErrorToggle;
    Engine::Handle<Engine::RichText> m_ErrorToggleLabel;
    Engine::Handle<Engine::Button> m_ClearButton;
    Base::Color m_ReportEntryBGColor{0.0f, 0.0f, 1.0f, 1.0f};
    /// An inline icon by index, then a label.
    std::string m_ToggleLabelFormat = "<size=40><sprite index={0}></size>{1}";
};

/// The parts of a window that lists a build's textures, materials, meshes and missing references.
class DebugProfileReport : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<DebugProfileReport>& type);

    Engine::Handle<Engine::Sprite> m_BusySprite;
    Engine::Handle<Engine::RectTransform> m_ReportList;
    Engine::Handle<Engine::RectTransform> m_ListSpacer;
    Engine::Handle<Engine::GameObject> m_ReportEntryPrefab;
    std::vector<Engine::Handle<Engine::Toggle>> m_Tabs;
    Engine::Handle<Engine::ToggleGroup> m_TabGroup;
    Engine::Handle<Engine::ScrollView> m_ScrollView;
    Engine::Handle<Engine::RichText> m_InformationText;
    Base::Color m_ReportEntryBGColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<std::string> m_TabTitles{"TEXTURES", "MATERIALS", "MESHES", "MISSING"};
};

}  // namespace Game

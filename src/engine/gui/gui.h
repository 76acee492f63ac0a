// The immediate-mode GUI, for debug panels. The game does not use it: no component of the game draws in the GUI pass.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/gui/gui_style.h"
#include "engine/render/draw_queue.h"
#include "engine/text/text_generator.h"

namespace Engine {

class GuiBehaviour;

/// An immediate-mode GUI over everything else on the screen. Once a frame, before drawing, each enabled GuiBehaviour
/// has its OnGui called, in the order they were enabled; the controls that it calls are drawn in that order and answer
/// the touches of that frame. Rectangles are in pixels from the top left of the screen, with y down.
///
/// A tap presses the first control called that lies under both its start and its end, and only that one.
class Gui final : public System, private DrawSource {
public:
    Gui();

    /// When off, controls are drawn faded and answer no touch.
    static bool GetEnabled();
    static void SetEnabled(bool value);
    static const GuiSkin& GetSkin() { return GuiSkin::GetDefault(); }

    static void Box(const Base::Rect& position, const GuiContent& content, const GuiStyle& style);
    static void Label(const Base::Rect& position, const GuiContent& content, const GuiStyle& style);
    /// True when it was pressed in this frame.
    static bool Button(const Base::Rect& position, const GuiContent& content, const GuiStyle& style);
    /// The new state.
    static bool Toggle(const Base::Rect& position, bool value, const GuiContent& content, const GuiStyle& style);

    void Step(Phase phase) override;

private:
    friend class GuiBehaviour;

    struct Tap {
        Base::Vec2 start;
        Base::Vec2 end;
    };
    struct Finger {
        int id = 0;
        Base::Vec2 start;
        Base::Vec2 position;
    };
    enum class Look { Normal, Hover, Active };

    void GatherTouches();
    /// Whether a tap of this frame began and ended inside; it is taken, so that no control below answers it.
    bool TakeTap(const Base::Rect& position);
    Look GetLook(const Base::Rect& position) const;
    void Draw(const Base::Rect& position, const GuiContent& content, const GuiStyle& style, const GuiStyleState& state,
              std::optional<bool> check);
    void DrawRectangle(const Base::Rect& position, Base::Color colour);
    void CollectDraws(DrawQueue& queue) override;
    Base::Vec2 ToOverlay(Base::Vec2 point) const;

    std::vector<GuiBehaviour*> behaviours;
    std::vector<Finger> fingers;
    std::vector<Tap> taps;
    std::optional<Base::Vec2> pointer;
    bool enabled = true;
    float screenHeight = 0.0f;
    /// What the latest pass drew, and whatever was called since.
    DrawList drawn;
    TextGenerator generator;
};

/// A component that draws with the GUI.
class GuiBehaviour : public Component {
public:
    static void Describe(Base::TypeBuilder<GuiBehaviour>& type);

protected:
    GuiBehaviour() = default;

    /// Calls Gui's controls. Once a frame, while enabled.
    virtual void OnGui() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Gui;
};

}  // namespace Engine

/*
 * Runs an immediate-mode GUI: once a frame, Step turns the touches into taps and pressed fingers,
 * clears the old drawing and calls OnGui on the enabled behaviours. Their calls to Button, Toggle
 * and the like reach the shared Gui, which adds shapes to one mesh and answers from the gathered
 * touches. CollectDraws later submits that mesh as an overlay. Positions here count y downwards
 * from the top of the screen, while touches and the overlay count it upwards, so both are flipped
 * with screenHeight.
 */
#include "engine/gui/gui.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/machine/input.h"
#include "engine/core/machine/screen.h"
#include "engine/text/text_mesh.h"

namespace Engine {

namespace {

// Space between an image and the text to its right.
constexpr float ImageGap = 4.0f;
/// How much of its colour a control keeps while the GUI is switched off.
constexpr float DisabledAlpha = 0.5f;

// Sizes stop at 0: a width of 10 with 8 taken on the left and 6 on the right gives 0, not -4.
Base::Rect Shrink(const Base::Rect& rectangle, const GuiSpacing& by) {
    return {rectangle.x + by.left, rectangle.y + by.top, std::max(0.0f, rectangle.width - by.left - by.right),
            std::max(0.0f, rectangle.height - by.top - by.bottom)};
}

/// Edges count as inside, so that a tap on the border of a control reaches it.
bool Inside(const Base::Rect& rectangle, Base::Vec2 point) {
    return point.x >= rectangle.x && point.x <= rectangle.x + rectangle.width && point.y >= rectangle.y &&
           point.y <= rectangle.y + rectangle.height;
}

// Made on first use, which also registers it as a System so that it gets its steps.
Gui& GetGui() {
    return Shared<Gui>();
}

}  // namespace

Gui::Gui() : System({Phase::BeforeDrawing}) {
    StartDrawing();
}

bool Gui::GetEnabled() {
    return GetGui().enabled;
}

void Gui::SetEnabled(bool value) {
    GetGui().enabled = value;
}

void Gui::Box(const Base::Rect& position, const GuiContent& content, const GuiStyle& style) {
    GetGui().Draw(position, content, style, style.normal, std::nullopt);
}

void Gui::Label(const Base::Rect& position, const GuiContent& content, const GuiStyle& style) {
    GetGui().Draw(position, content, style, style.normal, std::nullopt);
}

bool Gui::Button(const Base::Rect& position, const GuiContent& content, const GuiStyle& style) {
    Gui& gui = GetGui();
    const Look look = gui.GetLook(position);
    gui.Draw(position, content, style,
             look == Look::Active  ? style.active
             : look == Look::Hover ? style.hover
                                   : style.normal,
             std::nullopt);
    // Being enabled is tested first, so a switched-off button leaves the tap for another control.
    return gui.enabled && gui.TakeTap(position);
}

bool Gui::Toggle(const Base::Rect& position, bool value, const GuiContent& content, const GuiStyle& style) {
    Gui& gui = GetGui();
    // Flipped before drawing, so the new value shows in the same frame.
    if (gui.enabled && gui.TakeTap(position)) value = !value;
    const Look look = gui.GetLook(position);
    // Pressing and hovering take precedence over the switched-on look; the check mark still shows
    // the value.
    const GuiStyleState& state = look == Look::Active  ? style.active
                                 : look == Look::Hover ? style.hover
                                 : value               ? style.onNormal
                                                       : style.normal;
    gui.Draw(position, content, style, state, value);
    return value;
}

void Gui::Step(Phase) {
    // Read before GatherTouches, which needs the height to flip the touch positions.
    screenHeight = static_cast<float>(Shared<Screen>().GetHeight());
    GatherTouches();
    drawn.Clear();
    // Those enabled meanwhile wait for the next frame; those disabled meanwhile are skipped.
    const std::vector<GuiBehaviour*> calling = behaviours;
    for (GuiBehaviour* behaviour : calling) {
        if (std::ranges::find(behaviours, behaviour) == behaviours.end()) continue;
        try {
            // An exception is reported against its behaviour, and the others still get their turn.
            behaviour->OnGui();
        } catch (...) {
            ReportError(std::current_exception(), behaviour);
        }
    }
}

void Gui::GatherTouches() {
    // Taps last for one step; those that no control took are dropped here.
    taps.clear();
    pointer.reset();
    const Input* input = FindService<Input>();
    if (!input) return;
    for (const Touch& touch : input->GetTouches()) {
        if (!touch.pressesControls) continue;
        // On a screen 600 high, a touch at y 580 lies 20 below the top.
        const Base::Vec2 at(touch.position.x, screenHeight - touch.position.y);
        auto finger = std::ranges::find(fingers, touch.fingerId, &Finger::id);
        if (touch.phase == TouchPhase::Began) {
            // A new press with an id still on the list replaces the old one, so each id has at
            // most one finger.
            if (finger != fingers.end()) fingers.erase(finger);
            fingers.push_back({touch.fingerId, at, at});
            pointer = at;
            continue;
        }
        // Touches whose beginning was not recorded here are ignored, as a tap needs its starting
        // point.
        if (finger == fingers.end()) continue;
        finger->position = at;
        // Only the Ended phase makes a tap; a touch lifted in any other phase just loses its
        // finger.
        if (touch.phase == TouchPhase::Ended) taps.push_back({finger->start, at});
        if (touch.IsLifted()) {
            fingers.erase(finger);
        } else {
            pointer = at;
        }
    }
}

bool Gui::TakeTap(const Base::Rect& position) {
    // The press must start and end on the control, so sliding off before lifting cancels it. A
    // taken tap is removed, so of two overlapping controls the one called first gets it.
    const auto tap = std::ranges::find_if(
        taps, [&](const Tap& each) { return Inside(position, each.start) && Inside(position, each.end); });
    if (tap == taps.end()) return false;
    taps.erase(tap);
    return true;
}

Gui::Look Gui::GetLook(const Base::Rect& position) const {
    if (!enabled) return Look::Normal;
    for (const Finger& finger : fingers) {
        // The press must have begun here and still be here. A finger that slid in from elsewhere
        // can give only the hover look below, and only if it is the last one recorded as the
        // pointer.
        if (Inside(position, finger.start) && Inside(position, finger.position)) return Look::Active;
    }
    return pointer && Inside(position, *pointer) ? Look::Hover : Look::Normal;
}

Base::Vec2 Gui::ToOverlay(Base::Vec2 point) const {
    return {point.x, screenHeight - point.y};
}

void Gui::DrawRectangle(const Base::Rect& position, Base::Color colour) {
    const Base::Vec2 topLeft = ToOverlay(position.GetMin());
    const Base::Vec2 bottomRight = ToOverlay(position.GetMax());
    const Rgba8 packed = PackColor({colour.r, colour.g, colour.b, colour.a});
    // Corners run from the bottom left through the bottom right and top right to the top left,
    // with texture v at 0 along the bottom.
    const DrawVertex corners[] = {{{topLeft.x, bottomRight.y, 0}, {0, 0}, packed},
                                  {{bottomRight.x, bottomRight.y, 0}, {1, 0}, packed},
                                  {{bottomRight.x, topLeft.y, 0}, {1, 1}, packed},
                                  {{topLeft.x, topLeft.y, 0}, {0, 1}, packed}};
    drawn.AddQuads({}, corners);
}

void Gui::Draw(const Base::Rect& position, const GuiContent& content, const GuiStyle& style, const GuiStyleState& state,
               std::optional<bool> check) {
    const float fade = enabled ? 1.0f : DisabledAlpha;
    const auto faded = [fade](Base::Color colour) {
        return Base::Color{colour.r, colour.g, colour.b, colour.a * fade};
    };
    // A fully transparent background adds no quad.
    if (state.background.a > 0.0f) DrawRectangle(position, faded(state.background));

    // No value means a control without a check box; false still draws the box, with a dark centre.
    if (check && style.checkSize > 0.0f) {
        const float size = style.checkSize;
        // Centres the box in the left padding: with padding 20 and size 12 it starts 4 in. A box
        // wider than the padding starts at the left edge.
        const Base::Rect outer{position.x + std::max(0.0f, (style.padding.left - size) * 0.5f),
                               position.y + (position.height - size) * 0.5f, size, size};
        DrawRectangle(outer, faded({0.85f, 0.85f, 0.88f, 1}));
        // A fifth is left on each side, so a box of 10 has a centre of 6.
        const float inset = size * 0.2f;
        const Base::Rect inner{outer.x + inset, outer.y + inset, size - 2 * inset, size - 2 * inset};
        DrawRectangle(inner, faded(*check ? Base::Color{0.15f, 0.55f, 0.25f, 1} : Base::Color{0.25f, 0.25f, 0.28f, 1}));
    }

    Base::Rect area = Shrink(position, style.padding);
    // The height is a divisor below, so an image without one is skipped.
    if (content.image && content.image->GetHeight() > 0) {
        const float height = area.height;
        // Fills the height and keeps the proportions: an image of 64 by 32 in an area 20 high is
        // 40 wide, and the text then starts 44 further right.
        const float width =
            height * static_cast<float>(content.image->GetWidth()) / static_cast<float>(content.image->GetHeight());
        const Base::Rect picture{area.x, area.y + (area.height - height) * 0.5f, width, height};
        const Base::Vec2 topLeft = ToOverlay(picture.GetMin());
        const Base::Vec2 bottomRight = ToOverlay(picture.GetMax());
        const Rgba8 tint = PackColor({1, 1, 1, fade});
        const DrawVertex corners[] = {{{topLeft.x, bottomRight.y, 0}, {0, 0}, tint},
                                      {{bottomRight.x, bottomRight.y, 0}, {1, 0}, tint},
                                      {{bottomRight.x, topLeft.y, 0}, {1, 1}, tint},
                                      {{topLeft.x, topLeft.y, 0}, {0, 1}, tint}};
        drawn.AddQuads({.texture = content.image}, corners);
        area.x += width + ImageGap;
        area.width = std::max(0.0f, area.width - width - ImageGap);
    }
    if (content.text.empty()) return;

    TextSettings settings;
    settings.layout.fontSize = style.fontSize;
    settings.layout.extents = area.GetSize();
    settings.layout.alignment = style.alignment;
    settings.layout.wrap = style.wordWrap;
    // The generator is reused for each text, so its result must be added to the mesh before the
    // next Populate.
    generator.Populate(content.text, settings);
    TextLook look;
    look.color = faded(state.textColor);
    AppendTextMesh(generator, look, ToOverlay(area.GetMin()), nullptr, drawn);
}

void Gui::CollectDraws(DrawQueue& queue) {
    // The GUI belongs to the screen and not to a view, so it goes only into a queue without a
    // camera.
    if (queue.GetCamera() || drawn.IsEmpty()) return;
    queue.Submit(drawn, {.space = DrawSpace::Overlay, .sortingOrder = std::numeric_limits<int>::max()});
}

void GuiBehaviour::Describe(Base::TypeBuilder<GuiBehaviour>& type) {
    type.Extends<Component>();
}

void GuiBehaviour::OnEnable() {
    // The order of enabling is the order of the OnGui calls, and so decides who is first to claim
    // a tap.
    Shared<Gui>().behaviours.push_back(this);
}

void GuiBehaviour::OnDisable() {
    // Step checks this list before each call, so a behaviour disabled during the round is not
    // called through its copied pointer.
    std::erase(Shared<Gui>().behaviours, this);
}

}  // namespace Engine

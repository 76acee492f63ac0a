/*
 * Builds the ready-made formats and clamps sizes to an alignment's limits.
 */
#include "framework/utilities/gui/gui_format.h"

#include <algorithm>

namespace Quorbit::Gui {

namespace {

const Engine::GuiSkin& Skin() {
    return Engine::GuiSkin::GetDefault();
}

}  // namespace

const GuiFormat GuiFormat::blank(Engine::GuiContent(), std::nullopt, GuiPadding::zero, std::nullopt);
// The format holds its own copy of the style, taken during static initialisation, so a later
// change to the skin does not reach it.
const GuiFormat GuiFormat::box(Engine::GuiContent(), Skin().box, GuiPadding::zero, std::nullopt);
const GuiFormat GuiFormat::button(Engine::GuiContent(), Skin().button, GuiPadding::zero, std::nullopt);
const GuiFormat GuiFormat::label(Engine::GuiContent(), Skin().label, GuiPadding::zero, std::nullopt);

float GuiAlignment::Limit(float value, float minimum, float maximum) {
    // The maximum is applied last and wins a conflict: 50 with minimum 100 and maximum 80 becomes
    // 100, then 80.
    if (minimum > 0.0f && minimum > value) value = minimum;
    if (maximum > 0.0f) value = std::min(value, maximum);
    return value;
}

}  // namespace Quorbit::Gui

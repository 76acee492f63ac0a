/*
 * Turns the values of UI nodes into what an image or graphic shows: a frame of a flip book, a look
 * picked by place among siblings, or colours and floats on a private copy of a material. Setup or
 * BindValues has to come first, because it takes the designed sprite, colour or material from the
 * widget before anything is written over it. Refresh then reads the bound values afresh and pushes
 * them to the widget.
 */
#include "ui/populators/images/image_populators.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/canvas/sprite.h"
#include "engine/core/instantiate.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace Quorbit::Ui {

namespace {

/// The frame that a clock shows, counted round the frames in either direction.
std::size_t WrapFrame(int frame, std::size_t count) {
    // The count must not be zero, since the remainder divides by it; both callers rule out an
    // empty list first. The signed size lets a negative frame stay negative until size is added:
    // frame -1 of 4 gives -1, then 3, while frame 9 gives 1.
    const auto size = static_cast<long long>(count);
    return static_cast<std::size_t>(((frame % size) + size) % size);
}

}  // namespace

bool UiImageSequencePopulator::Setup() {
    if (!UiImageSequenceLookOf::Setup()) return false;
    // The designed sprite is read before Refresh can replace it, and serves as a sequence of one
    // frame.
    spriteArray = Bind(node->spriteArray, {GetImage()->GetSprite()});
    speed = Bind(node->speed, 24.0f);
    return true;
}

void UiImageSequencePopulator::Refresh() {
    Engine::Image* shown = GetImage();
    if (!shown) return;
    // An empty sequence keeps the sprite that it has.
    if (const auto& frames = spriteArray.GetValue(); !frames.empty()) {
        // The frame comes from the clock alone, with no counter kept between calls. At 2.6 seconds
        // and speed 24, 62.4 is cut to 62, which is frame 2 of a sequence of 5.
        const int frame = Base::TruncateToInt(Engine::Time::GetUnscaledTime() * speed.GetValue());
        shown->SetSprite(frames[WrapFrame(frame, frames.size())]);
    }
    UiImageSequenceLookOf::Refresh();
}

bool UiManualImageSequencePopulator::Setup() {
    // The engine's image alone.
    if (!image) return false;
    // Cleared ahead of the shared setup, so that colour and visibility are bound while image is
    // the one widget set, the same one that Refresh gives its frame to.
    quorbitImage = nullptr;
    if (!UiImageSequenceLookOf::Setup()) return false;
    spriteArray = Bind(node->spriteArray, {image->GetSprite()});
    index = Bind(node->index, 0);
    return true;
}

void UiManualImageSequencePopulator::Refresh() {
    if (!image) return;
    if (const auto& frames = spriteArray.GetValue(); !frames.empty()) {
        const int last = static_cast<int>(frames.size()) - 1;
        // Out of range indices stop at the ends instead of wrapping: with 4 frames, 7 shows frame
        // 3 and -2 shows frame 0. The test for empty matters here too, as clamp needs an upper
        // bound that is not below 0.
        image->SetSprite(frames[static_cast<std::size_t>(std::clamp(index.GetValue(), 0, last))]);
    }
    UiImageSequenceLookOf::Refresh();
}

void UiRawImagePopulator::Describe(Base::TypeBuilder<UiRawImagePopulator>& type) {
    type.Extends<UiPropertyPopulatorOf>().Field("rawImage", &UiRawImagePopulator::widget, Base::Required);
}

void UIMaterialPopulator::Describe(Base::TypeBuilder<UIMaterialPopulator>& type) {
    type.Extends<UiWidgetPopulatorOf>().Field("graphics", &UIMaterialPopulator::widget, Base::Required);
}

void UIMaterialPopulator::BindValues() {
    const Engine::Handle<Engine::Material> designed = widget->GetMaterial();
    // A graphic without a material gets a new one, so Refresh has a material of its own to write
    // to in either case.
    material = designed ? Engine::Instantiate(designed) : Engine::Asset::Create<Engine::Material>();
    widget->SetMaterial(material);
}

void UIMaterialPopulator::Refresh() {
    if (!material) return;
    for (const UiDataStorageNode::ColourShaderValue& slot : node->colourShaderValue) {
        // A slot without a value is skipped, so the copy keeps the colour it already has.
        if (slot.IsAssigned()) material->SetColor(slot.GetShaderName(), slot.GetValue());
    }
    for (const UiDataStorageNode::FloatShaderValue& slot : node->floatShaderValue) {
        if (slot.IsAssigned()) material->SetFloat(slot.GetShaderName(), slot.GetValue());
    }
}

void UIMaterialPopulator::Shutdown() {
    // Ends the copy that BindValues made; the designed material that it was cloned from is not
    // touched.
    Engine::Destroy(material);
}

void UiOutlinePopulator::Describe(Base::TypeBuilder<UiOutlinePopulator>& type) {
    type.Extends<UiPropertyPopulatorOf>().Field("outline", &UiOutlinePopulator::widget, Base::Required);
}

void UiPhasePopulatorImage::State::Describe(Base::TypeBuilder<State>& type) {
    type.Field("imageData", &State::imageData);
}

void UiPhasePopulatorImage::Describe(Base::TypeBuilder<UiPhasePopulatorImage>& type) {
    type.Extends<UiPopulator>()
        .Field("phaseTransform", &UiPhasePopulatorImage::phaseTransform, Base::Required)
        .Field("stateList", &UiPhasePopulatorImage::stateList);
    DescribeImage(type);
}

bool UiPhasePopulatorImage::Setup() {
    Engine::Image* shown = GetImage();
    if (!phaseTransform || !shown) return false;
    // Has to be taken before the first Refresh, which overwrites both. They are also the look of a
    // state that has no image node.
    defaultSprite = shown->GetSprite();
    defaultColour = shown->GetColor();
    for (State& state : stateList) {
        if (!state.IsValid()) continue;
        state.spriteValue = {state.imageData, state.imageData->sprite, defaultSprite};
        state.colourValue = {state.imageData, state.imageData->colour, defaultColour};
    }
    return true;
}

void UiPhasePopulatorImage::Refresh() {
    Engine::Image* shown = GetImage();
    // Without states it keeps the designed look.
    if (!shown || !phaseTransform || stateList.empty()) return;
    // The place is read again at each Refresh, so a row that has moved takes its new look then.
    // With 2 states, sibling 5 gets state 1.
    const State& state = stateList[WrapFrame(phaseTransform->GetGameObject().GetSiblingIndex(), stateList.size())];
    shown->SetSprite(state.IsValid() ? state.spriteValue.GetValue() : defaultSprite);
    shown->SetColor(state.IsValid() ? state.colourValue.GetValue() : defaultColour);
}

}  // namespace Quorbit::Ui

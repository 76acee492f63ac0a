#pragma once

#include <vector>

#include "engine/canvas/outline.h"
#include "engine/canvas/raw_image.h"
#include "ui/model/nodes/media/drawing_nodes.h"
#include "ui/model/nodes/media/ui_data_storage_node_image.h"
#include "ui/model/nodes/media/ui_data_storage_node_material.h"
#include "ui/populators/image_widget.h"

namespace Quorbit::Ui {

/// Shows an image node's sprite, colour, visibility, material and fill, whenever one of them changes.
class UiImagePopulator : public UiImagePropertyPopulatorOf<
                             UiDataStorageNodeImage, ImageSpriteProperty<UiDataStorageNodeImage>,
                             ImageColourProperty<UiDataStorageNodeImage>, ImageDisabledProperty<UiDataStorageNodeImage>,
                             ImageMaterialProperty<UiDataStorageNodeImage>, ImageFillProperty<UiDataStorageNodeImage>> {
protected:
    bool UseObservers() const override { return true; }
};

/// The look that both image sequences share besides the frame.
using UiImageSequenceLookOf =
    UiImagePropertyPopulatorOf<UiDataStorageNodeImageSequence, ImageColourProperty<UiDataStorageNodeImageSequence>,
                               ImageDisabledProperty<UiDataStorageNodeImageSequence>>;

/// Plays a flip book at a number of frames each second of real time. Every sequence of one speed shows the same
/// frame, and none pauses with the game.
class UiImageSequencePopulator : public UiImageSequenceLookOf {
public:
    void Refresh() override;

    SpriteArrayValue spriteArray;
    FloatValue speed;

protected:
    bool Setup() override;
};

/// Shows the frame of a flip book that the node's index picks, held within the frames there are.
class UiManualImageSequencePopulator : public UiImageSequenceLookOf {
public:
    void Refresh() override;

    SpriteArrayValue spriteArray;
    IntegerValue index;

protected:
    bool Setup() override;
};

struct RawImageTextureProperty {
    static auto& Slot(UiDataStorageNodeRawImage& node) { return node.texture; }
    static Engine::Handle<Engine::Texture> Get(const Engine::RawImage& image) { return image.GetTexture(); }
    static void Set(Engine::RawImage& image, Engine::Handle<Engine::Texture> value) { image.SetTexture(value); }
};

class UiRawImagePopulator
    : public UiPropertyPopulatorOf<UiDataStorageNodeRawImage, Engine::RawImage, RawImageTextureProperty> {
public:
    static void Describe(Base::TypeBuilder<UiRawImagePopulator>& type);
};

/// Feeds shader colours and floats to a copy of a graphic's material, which it owns, so that the material that other
/// widgets share is left alone. A slot that holds nothing leaves its property as designed.
class UIMaterialPopulator : public UiWidgetPopulatorOf<UiDataStorageNodeMaterial, Engine::Graphic> {
public:
    static void Describe(Base::TypeBuilder<UIMaterialPopulator>& type);

    void Refresh() override;
    Engine::Handle<Engine::Material> GetMaterialCopy() const { return material; }

protected:
    void BindValues() override;
    void Shutdown() override;

private:
    Engine::Handle<Engine::Material> material;
};

struct OutlineColourProperty {
    static auto& Slot(UiDataStorageNodeOutline& node) { return node.colour; }
    static Base::Color Get(const Engine::Outline& outline) { return outline.GetEffectColor(); }
    static void Set(Engine::Outline& outline, Base::Color value) { outline.SetEffectColor(value); }
};

class UiOutlinePopulator
    : public UiPropertyPopulatorOf<UiDataStorageNodeOutline, Engine::Outline, OutlineColourProperty> {
public:
    static void Describe(Base::TypeBuilder<UiOutlinePopulator>& type);
};

/// Gives an image the look of its phase: the place of a transform among its siblings, counted round the states. So
/// the rows of a list can alternate.
class UiPhasePopulatorImage : public UiPopulator, public UiImageWidget {
public:
    struct State {
        static void Describe(Base::TypeBuilder<State>& type);

        bool IsValid() const { return static_cast<bool>(imageData); }

        SpriteValue spriteValue;
        ColourValue colourValue;
        Engine::Handle<UiDataStorageNodeImage> imageData;
    };

    static void Describe(Base::TypeBuilder<UiPhasePopulatorImage>& type);

    Engine::Handle<UiDataStorageNode> GetNode() const override { return nullptr; }
    void Register(Engine::Handle<UiDataStorageNode>) override {}
    void Refresh() override;

protected:
    bool Setup() override;

private:
    Engine::Handle<Engine::Transform> phaseTransform;
    std::vector<State> stateList;
    Engine::Handle<Engine::Sprite> defaultSprite;
    Base::Color defaultColour;
};

}  // namespace Quorbit::Ui

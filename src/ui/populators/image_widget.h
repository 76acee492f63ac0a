#pragma once

#include "engine/canvas/image.h"
#include "ui/populators/ui_widget_populator.h"
#include "ui/widgets/images/quorbit_image.h"

namespace Quorbit::Ui {

/// The image that a populator drives: an engine image, or the framework's, which wins when both are given.
class UiImageWidget {
public:
    template <class T>
    static void DescribeImage(Base::TypeBuilder<T>& type) {
        type.Field("image", &T::image).Field("quorbitImage", &T::quorbitImage);
    }

    /// Null when neither is given.
    Engine::Image* GetImage() const {
        if (quorbitImage) return quorbitImage.Get();
        return image.Get();
    }
    /// The engine image first, for the few kinds that prefer it.
    Engine::Image* GetEngineImageFirst() const {
        if (image) return image.Get();
        return quorbitImage.Get();
    }

    Engine::Handle<Engine::Image> image;
    Engine::Handle<QuorbitImage> quorbitImage;
};

// The properties of an image, for PropertyValues. Those that every image node has take the node's type.

template <class Node>
struct ImageSpriteProperty {
    static auto& Slot(Node& node) { return node.sprite; }
    static Engine::Handle<Engine::Sprite> Get(const Engine::Image& image) { return image.GetSprite(); }
    static void Set(Engine::Image& image, Engine::Handle<Engine::Sprite> value) { image.SetSprite(value); }
};

template <class Node>
struct ImageColourProperty {
    static auto& Slot(Node& node) { return node.colour; }
    static Base::Color Get(const Engine::Image& image) { return image.GetColor(); }
    static void Set(Engine::Image& image, Base::Color value) { image.SetColor(value); }
};

/// Hides the image component, not its object.
template <class Node>
struct ImageDisabledProperty {
    static auto& Slot(Node& node) { return node.disabled; }
    static bool Get(const Engine::Image& image) { return !image.IsEnabled(); }
    static void Set(Engine::Image& image, bool value) { image.SetEnabled(!value); }
};

template <class Node>
struct ImageMaterialProperty {
    static auto& Slot(Node& node) { return node.material; }
    static Engine::Handle<Engine::Material> Get(Engine::Image& image) { return image.GetMaterial(); }
    static void Set(Engine::Image& image, Engine::Handle<Engine::Material> value) { image.SetMaterial(value); }
};

template <class Node>
struct ImageFillProperty {
    static auto& Slot(Node& node) { return node.fillAmount; }
    static float Get(const Engine::Image& image) { return image.GetFillAmount(); }
    static void Set(Engine::Image& image, float value) { image.SetFillAmount(value); }
};

/// A populator of the image of UiImageWidget, through PropertyValues. It needs its node and an image to set up.
template <class Node, class... Property>
class UiImagePropertyPopulatorOf : public UiPopulatorOf<Node>, public UiImageWidget {
public:
    static void Describe(Base::TypeBuilder<UiImagePropertyPopulatorOf>& type) {
        type.template Extends<UiPopulatorOf<Node>>();
        DescribeImage(type);
    }

    void Refresh() override {
        if (Engine::Image* shown = GetImage()) values.Write(*shown);
    }

    template <class Of>
    const auto& GetValue() const {
        return values.template Get<Of>();
    }

protected:
    bool Setup() override {
        Engine::Image* shown = GetImage();
        if (!this->node || !shown) return false;
        values.Bind(this->node, *shown);
        return true;
    }
    void RegisterObservers() override {
        values.Apply([this](auto&... value) { this->RegisterForObservation(value...); });
    }

    PropertyValues<Node, Engine::Image, Property...> values;
};

}  // namespace Quorbit::Ui

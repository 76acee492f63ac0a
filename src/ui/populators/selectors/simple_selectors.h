#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/particles/particle_system.h"
#include "ui/model/nodes/media/ui_data_storage_node_image.h"
#include "ui/populators/image_widget.h"
#include "ui/populators/selectors/ui_selector_populator.h"

namespace Quorbit::Ui {

/// Switches on the objects of every state that the node is in, several at once when its states are joined by commas,
/// and switches off the objects of the others. An object listed under several states stays on while any of them is.
class UiSelectorPopulatorEnable : public UiSelectorPopulator {
public:
    struct State {
        static void Describe(Base::TypeBuilder<State>& type);

        std::string state;
        std::vector<Engine::Handle<Engine::GameObject>> enableList;
    };

    static void Describe(Base::TypeBuilder<UiSelectorPopulatorEnable>& type);

    void Refresh() override;
    void Dereference(const ObjectSet& objects, const ComponentSet& components) override;
    /// For tools: puts one object in the place of another in every state.
    void ReplaceAllInstancesOfGameObjectWith(Engine::Handle<Engine::GameObject> replaceObject,
                                             Engine::Handle<Engine::GameObject> withObject);

    std::vector<State> stateList;

private:
    /// None until the first refresh, which always applies.
    std::optional<std::string> previousState;
};

/// Fades a canvas group to the alpha of the node's state, or back to its designed alpha, in `duration` seconds of UI
/// time from wherever the fade stands.
class UiSelectorPopulatorAlpha : public UiSelectorPopulator {
public:
    struct State {
        static void Describe(Base::TypeBuilder<State>& type);

        std::string state;
        FloatValue alphaValue;
        DataValue<float> alphaData;
    };

    static void Describe(Base::TypeBuilder<UiSelectorPopulatorAlpha>& type);

    void Refresh() override;
    void Dereference(const ObjectSet&, const ComponentSet&) override { ThrowDereferenceNotImplemented(); }

    std::vector<State> stateList;

protected:
    bool Setup() override;

private:
    void SetAlpha(float alpha);

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    float duration = 0.0f;
    /// The group stops taking taps while it is fully faded out.
    bool disableRaycastAtZero = false;
    float defaultAlpha = 1.0f;
    float targetAlpha = 1.0f;
    /// Alpha each second, with its sign.
    float rate = 0.0f;
};

/// Gives an image the sprite and colour of the image node of its state, or its designed look.
class UiSelectorPopulatorImage : public UiSelectorPopulator, public UiImageWidget {
public:
    struct State {
        static void Describe(Base::TypeBuilder<State>& type);

        bool IsValid() const { return static_cast<bool>(imageData); }

        std::string state;
        SpriteValue spriteValue;
        ColourValue colourValue;
        Engine::Handle<UiDataStorageNodeImage> imageData;
    };

    static void Describe(Base::TypeBuilder<UiSelectorPopulatorImage>& type);

    void Refresh() override;
    void Dereference(const ObjectSet&, const ComponentSet&) override { ThrowDereferenceNotImplemented(); }
    std::vector<std::string> GetStateNameList() const { return GetStateNames(stateList); }

    std::vector<State> stateList;

protected:
    bool Setup() override;

private:
    /// Which state tools preview.
    int editorStateIndex = 0;
    Engine::Handle<Engine::Sprite> defaultSprite;
    Base::Color defaultColour;
};

/// Gives an image the colour of its state. Unlike the other image users it prefers the engine image.
class UiSelectorPopulatorImageColour : public UiSelectorPopulator, public UiImageWidget {
public:
    struct State {
        static void Describe(Base::TypeBuilder<State>& type);

        std::string state;
        ColourValue colourValue;
        DataValue<Base::Color> colourData;
    };

    static void Describe(Base::TypeBuilder<UiSelectorPopulatorImageColour>& type);

    void Refresh() override;
    void Dereference(const ObjectSet&, const ComponentSet&) override { ThrowDereferenceNotImplemented(); }

    std::vector<State> stateList;

protected:
    bool Setup() override;

private:
    Base::Color defaultColour;
};

/// Slides the panel of the node's state in by `offset` and the previous one out, over `duration` seconds of UI time.
/// A state that changes during a slide is taken up once the slide has finished.
class UiSelectorPopulatorSlide : public UiSelectorPopulator {
public:
    struct State {
        static void Describe(Base::TypeBuilder<State>& type);

        std::string state;
        Engine::Handle<Engine::Transform> transform;
        /// Where it rests: zero until it has once been shown.
        Base::Vec3 origin{};
    };

    static void Describe(Base::TypeBuilder<UiSelectorPopulatorSlide>& type);

    void Refresh() override;
    void Dereference(const ObjectSet&, const ComponentSet&) override { ThrowDereferenceNotImplemented(); }

    std::vector<State> stateList;

protected:
    bool Setup() override;

private:
    /// An index into stateList, or none for "nothing shown".
    using Shown = std::optional<std::size_t>;

    bool IsSame(Shown a, Shown b) const;
    void Activate(Shown shown);
    void Deactivate(Shown shown);
    void Place(Shown shown, Base::Vec3 offsetFromOrigin);

    Base::Vec3 offset{};
    float duration = 1.0f;
    /// The previous panel leaves the way the new one came in from.
    bool reverse = false;

    /// A later record of the same name replaces an earlier one.
    std::unordered_map<std::string, std::size_t> stateMap;
    Shown previousState;
    Shown currentState;
    float timer = 0.0f;
};

/// Plays the particle systems of the node's state and stops those of the other states.
class UiParticleSelectorActivatePopulator : public UiSelectorPopulator {
public:
    struct State {
        static void Describe(Base::TypeBuilder<State>& type);

        std::string state;
        std::vector<Engine::Handle<Engine::ParticleSystem>> activateParticleSystemList;
    };

    static void Describe(Base::TypeBuilder<UiParticleSelectorActivatePopulator>& type);

    void Refresh() override;
    void Dereference(const ObjectSet&, const ComponentSet&) override { ThrowDereferenceNotImplemented(); }

    std::vector<State> stateList;

private:
    std::optional<std::string> previousState;
};

}  // namespace Quorbit::Ui

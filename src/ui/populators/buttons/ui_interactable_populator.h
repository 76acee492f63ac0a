#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/events/event_handlers.h"
#include "engine/canvas/image.h"
#include "engine/text/rich_text.h"
#include "ui/model/nodes/input/ui_data_storage_node_interactable.h"
#include "ui/model/ui_populator.h"
#include "ui/widgets/images/quorbit_image.h"

namespace Quorbit::Ui {

/// How a graphic looks while its button can be pressed, and while it cannot. The values are made when the populator
/// sets up, from what the graphic shows then.
struct InteractableLook {
    ElementValue<Base::Color> colourValue;
    ElementValue<Engine::Handle<Engine::Material>> materialValue;
    ElementValue<Base::Color> disabledColourValue;
    ElementValue<Engine::Handle<Engine::Material>> disabledMaterialValue;
};

/// A framework image that follows the state of its button.
struct QuorbitImageReference : InteractableLook {
    static void Describe(Base::TypeBuilder<QuorbitImageReference>& type) {
        type.Field("image", &QuorbitImageReference::image);
    }

    Engine::Handle<QuorbitImage> image;
};

/// An engine image that follows the state of its button.
struct ImageReference : InteractableLook {
    static void Describe(Base::TypeBuilder<ImageReference>& type) { type.Field("image", &ImageReference::image); }

    Engine::Handle<Engine::Image> image;
};

/// A rich text that follows the state of its button. Its materials come from the node's text materials.
struct TextReference : InteractableLook {
    static void Describe(Base::TypeBuilder<TextReference>& type) { type.Field("text", &TextReference::text); }

    Engine::Handle<Engine::RichText> text;
};

/// The base of the populators of pressable widgets. It keeps the button's interactable flag equal to the node's
/// `pressEnabled`, and shows the button's image and any listed images and texts in their enabled or disabled look.
class UiInteractablePopulator : public UiFeedbackPopulator, public Engine::IPointerClickHandler {
public:
    /// Which properties of the listed graphics follow the state: 0 is none, 3 both.
    enum class ImageChangeFlags { Colour = 1, Material = 2 };
    friend DESCRIBE_ENUM(ImageChangeFlags, Colour, Material)

    static void Describe(Base::TypeBuilder<UiInteractablePopulator>& type);

    virtual Engine::Handle<UiDataStorageNodeInteractable> GetInteractableData() const = 0;

    /// Applies the interactable state and the look that goes with it.
    void Refresh() override;
    /// Keeps the click for the next feedback.
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

    Engine::Handle<Engine::Button> GetButtonComponent() const { return button; }
    void SetButtonComponent(Engine::Handle<Engine::Button> value) { button = value; }
    /// The button's own flag and those of the canvas groups above it.
    bool IsButtonInteractable() const { return button && button->IsInteractable(); }
    bool HasFlag(ImageChangeFlags flag) const {
        return (static_cast<int>(imageChangeFlags) & static_cast<int>(flag)) != 0;
    }

    BooleanValue interactableValue;

protected:
    /// False without the button or the node.
    bool Setup() override;
    /// Binds the element values. Overrides call the base first.
    virtual void Initialise();
    void OnDisable() override;
    void OnAfterDeserialise() override;

    Engine::Handle<Engine::Button> button;
    /// The last event; cleared by each feedback.
    std::optional<Engine::PointerEventData> pointerData;

private:
    void BindLook(InteractableLook& look, Engine::Graphic& graphic, bool isText);
    void ApplyLook(const InteractableLook& look, Engine::Graphic& graphic, bool interactable) const;

    std::vector<QuorbitImageReference> quorbitImageChangeList;
    std::vector<ImageReference> imageChangeList;
    std::vector<TextReference> textChangeList;
    /// The older form of the flags: both, when no flags are given.
    bool allowImageChanges = false;
    ImageChangeFlags imageChangeFlags{};

    Engine::Handle<Engine::Image> buttonImage;
    InteractableLook buttonLook;
};

}  // namespace Quorbit::Ui

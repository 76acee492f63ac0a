#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/events/standalone_input_module.h"

namespace Quorbit::Ui {

/// What is under a finger.
struct TouchedObjectInfo {
    bool HasObject() const { return static_cast<bool>(touchedObject); }
    bool IsPressable() const { return static_cast<bool>(relatedPressableObject); }

    Engine::Handle<Engine::GameObject> touchedObject;
    /// The object of the nearest button on or above it.
    Engine::Handle<Engine::GameObject> relatedPressableObject;
};

/// The UI manager's input module. It also reports each finger that is lifted over the object or button it went down on.
class StandaloneInputModuleExtended : public Engine::StandaloneInputModule {
public:
    using TouchedObjectInfo = Ui::TouchedObjectInfo;

    /// A finger that is down, and what it went down on.
    struct TouchUiInteractionInfo {
        TouchedObjectInfo OnTouchDownUiObject;
        int touchId = 0;
    };

    /// Taps on objects with this tag are not reported.
    static constexpr std::string_view InvisibleUiTag = "InvisibleUI";

    void Process() override;

    Base::Event<const TouchedObjectInfo&> validTapOnUiObjectEvent;

private:
    TouchedObjectInfo FindTouched(const Engine::Touch& touch);
    void OnTouchUp(const Engine::Touch& touch);

    /// One for each finger that is down, in the order they went down.
    std::vector<TouchUiInteractionInfo> uiInteractionTouches;
};

}  // namespace Quorbit::Ui

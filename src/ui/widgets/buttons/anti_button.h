#pragma once

#include "engine/core/component.h"

namespace Quorbit::Ui {

/// Reports presses that land anywhere but on its own object and the objects below it, such as a tap beside a popup.
/// Each event is only looked for while it has listeners.
class AntiButton : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<AntiButton>& type);

    /// Whether the UI under the pointer now is this object or below it.
    bool ChildPressed() const;

    Base::Event<> onPressedDown;
    Base::Event<> onPressedUp;

protected:
    void Update() override;
};

}  // namespace Quorbit::Ui

#pragma once

#include <vector>

#include "engine/canvas/controls/selectable.h"
#include "engine/core/wired_call.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Base::TypeBuilder<Button>& type);

    void OnPointerClick(const PointerEventData& eventData) override;

    /// Raised after the calls that content has wired to the button, which clearing this leaves in place.
    Base::Event<> Clicked;

private:
    std::vector<WiredCall> onClick;
};

}  // namespace Engine

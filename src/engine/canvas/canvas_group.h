#pragma once

#include "engine/canvas/ui_behaviour.h"

namespace Engine {

/// Fades, locks or lets pointers through everything on its object and below it.
class CanvasGroup : public UiBehaviour {
public:
    /// What the enabled groups on an object and above it come to.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    static void Describe(Base::TypeBuilder<CanvasGroup>& type);
    static Effect GetEffectOn(const GameObject& object);

    float GetAlpha() const { return alpha; }
    /// Clamped to [0, 1].
    void SetAlpha(float value);
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    bool GetBlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool GetIgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AnnounceChange();

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace Engine

/*
 * Adds mirroring and a material override to the rich text. A text with `mirrorText` set copies its
 * words once on waking, then again whenever that text raises OnLayoutDirty from SetLayoutDirty().
 */
#include "ui/widgets/text/quorbit_lettrix.h"

#include "engine/render/material.h"

namespace Quorbit::Ui {

void QuorbitLettrix::Describe(Base::TypeBuilder<QuorbitLettrix>& type) {
    type.Extends<Engine::RichText>()
        .Field("mirrorText", &QuorbitLettrix::mirrorText)
        .Field("overrideFontAsset", &QuorbitLettrix::overrideFontAsset)
        .Field("originalFontAsset", &QuorbitLettrix::originalFontAsset)
        .Field("overrideFontColour", &QuorbitLettrix::overrideFontColour)
        .Field("originalFontColour", &QuorbitLettrix::originalFontColour)
        .Field("overrideText", &QuorbitLettrix::overrideText)
        .Field("originalTextSet", &QuorbitLettrix::originalTextSet)
        .Field("originalText", &QuorbitLettrix::originalText)
        .Method("Mirror", &QuorbitLettrix::Mirror);
}

void QuorbitLettrix::Awake() {
    RichText::Awake();
    if (!mirrorText) return;
    Mirror();
    mirrorText->OnLayoutDirty.Add(this, &QuorbitLettrix::Mirror);
}

void QuorbitLettrix::OnDestroy() {
    // The event was given a pointer to this object, so the subscription must not outlive it. The
    // mirrored text may have gone first, hence the check.
    if (mirrorText) mirrorText->OnLayoutDirty.Remove(this, &QuorbitLettrix::Mirror);
    RichText::OnDestroy();
}

void QuorbitLettrix::SetLayoutDirty() {
    // The base marks the layout before the listeners run.
    RichText::SetLayoutDirty();
    OnLayoutDirty.Raise();
}

void QuorbitLettrix::Mirror() {
    if (mirrorText) SetText(mirrorText->GetText());
}

void QuorbitLettrix::SetOverrideMaterial(Engine::Handle<Engine::Material> material) {
    // Setting the same material again does not mark the material dirty.
    if (overrideMaterial == material) return;
    overrideMaterial = material;
    SetMaterialDirty();
}

Engine::Handle<Engine::Material> QuorbitLettrix::GetMaterialForRendering() {
    return overrideMaterial ? overrideMaterial : RichText::GetMaterialForRendering();
}

}  // namespace Quorbit::Ui

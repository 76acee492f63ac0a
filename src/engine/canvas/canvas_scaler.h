#pragma once

#include "engine/canvas/canvas.h"

namespace Engine {

/// Sets the scale factor of the root screen canvas on its object, and follows the screen's size.
class CanvasScaler : public UiBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    friend DESCRIBE_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)
    /// With Expand the canvas is never smaller than the reference resolution; with Shrink, never larger.
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    friend DESCRIBE_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

    static void Describe(Base::TypeBuilder<CanvasScaler>& type);

    ScaleMode GetUiScaleMode() const { return uiScaleMode; }
    void SetUiScaleMode(ScaleMode value) { uiScaleMode = value; }
    Base::Vec2 GetReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Base::Vec2 value) { referenceResolution = value; }
    ScreenMatchMode GetScreenMatchMode() const { return screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode value) { screenMatchMode = value; }
    /// 0 follows the screen's width, 1 its height; a weight outside 0 .. 1 counts as the nearer end.
    float GetMatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { matchWidthOrHeight = value; }
    /// In the mode MatchWidthOrHeight, a screen narrower than the reference's shape is scaled by its width whatever the
    /// match, so that the whole width of the reference fits on it and the canvas grows taller instead.
    bool GetKeepReferenceWidth() const { return keepReferenceWidth; }
    void SetKeepReferenceWidth(bool value) { keepReferenceWidth = value; }
    /// In the mode MatchWidthOrHeight, a screen so wide that the match would leave the canvas fewer units high than
    /// this is scaled by its height instead, so that what is laid out for that height still fits; 0 leaves it to the
    /// match.
    float GetMinimumHeight() const { return minimumHeight; }
    void SetMinimumHeight(float value) { minimumHeight = value; }

    /// The scale factor in the mode MatchWidthOrHeight.
    static float MatchScale(Base::Vec2 screenSize, Base::Vec2 referenceResolution, float matchWidthOrHeight,
                            bool keepReferenceWidth = false, float minimumHeight = 0.0f);

    /// Applies the settings now; the canvas calls it before each layout.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The scale factor in the mode ScaleWithScreenSize.
    virtual float HandleScaleWithScreenSize(Base::Vec2 screenSize) const;

private:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;
    Base::Vec2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.0f;
    bool keepReferenceWidth = false;
    float minimumHeight = 0.0f;
    float referencePixelsPerUnit = Canvas::DefaultReferencePixelsPerUnit;
};

}  // namespace Engine

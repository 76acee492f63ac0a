#pragma once

#include <memory>
#include <optional>

#include "engine/text/text.h"
#include "ui/widgets/text/font_group.h"

namespace Quorbit::Ui {

/// A plain text that, given a font group, takes the largest size that fits its rectangle and the group's font made for
/// that size. Layout still sees the size it was designed with.
class TextElement : public Engine::Text {
public:
    static void Describe(Base::TypeBuilder<TextElement>& type);

    void SetText(std::string_view value) override;
    /// Measured in the designed font and size.
    float GetPreferredWidth() override;
    float GetPreferredHeight() override;

    /// Takes the present font and size as the designed ones, then fits the present text.
    void UpdateInitialFont();
    /// True when it had been initialised already; otherwise it initialises now and answers false.
    bool EnsureInitialised();
    void RefreshBestFit(const std::string& newText);

    using Engine::Text::GetGenerationSettings;
    Engine::TextSettings GetGenerationSettings(const Engine::Handle<Engine::Font>& font, int fontSize,
                                               Base::Vec2 extents) const;
    /// -1 when the text fits inside the extents in that font and size, 1 when it does not.
    int CompareFontToExtents(Engine::TextGenerator& generator, const Engine::Handle<Engine::Font>& font, int fontSize,
                             const std::string& newText, Base::Vec2 extents) const;
    /// The largest size in the range at which the text fits, or one below the minimum when none does.
    int FindLargestFontSizeFittingBounds(Engine::TextGenerator& generator, const Engine::Handle<Engine::Font>& font,
                                         int minFontSize, int maxFontSize, const std::string& newText,
                                         Base::Vec2 extents) const;
    /// The smallest font of the group that the text outgrows at the font's own size, or else the largest.
    Engine::Handle<Engine::Font> FindBestFont(Engine::TextGenerator& generator, const std::string& newText,
                                              Base::Vec2 extents) const;
    /// 0 when the sizes agree to the whole unit, 1 when the actual size is larger on either axis, else -1.
    static int CompareTo(Base::Vec2 extents, Base::Vec2 actualSize);

    void OnRectTransformDimensionsChange() override;
    void OnCanvasHierarchyChanged() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    void RefitIfShown();
    Base::Vec2 GetFitExtents() const;
    /// The style it was designed with: the fitted font and size put back to the designed ones.
    Engine::TextSettings GetDesignedSettings() const;

    Engine::Handle<FontGroup> bestFitFontGroup;
    std::unique_ptr<Engine::TextGenerator> cachedTextGeneratorForBestFit;
    /// None is the default typeface, so an empty optional means "not initialised yet".
    std::optional<Engine::Handle<Engine::Font>> initialFont;
    int initialFontSize = 0;
    bool awake = false;
};

}  // namespace Quorbit::Ui

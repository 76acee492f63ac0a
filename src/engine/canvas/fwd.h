#pragma once

#include "engine/core/fwd.h"

/// For headers that only store handles to the canvas's components, or take or give them.
namespace Engine {

class AspectRatioFitter;
class Button;  // NOLINT(bugprone-forward-declaration-namespace): the template has a Button of its own
class Canvas;
class CanvasGroup;
class CanvasScaler;
class ContentSizeFitter;
class EventSystem;
class Graphic;
class GraphicRaycaster;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Image;
class InputField;
class LayoutElement;
class LayoutGroup;
class Mask;
class Outline;
class RawImage;
class RectTransform;
class ScrollView;
class Selectable;
class Slider;
class Sprite;
class SpriteAtlas;
class Toggle;
class ToggleGroup;
class UiBehaviour;
class VerticalLayoutGroup;
struct PointerEventData;

}  // namespace Engine

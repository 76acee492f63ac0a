#pragma once

#include "engine/core/component.h"

namespace Engine {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace Engine

// For builds that a publisher brings out with its own kit. They act only where a scene carries them, and no scene of
// this game does.
namespace Template::BrakkaHelper {

/// Puts the publisher's kit into the scene, and then removes itself.
class BrakkaKitLoader : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<BrakkaKitLoader>& type);

    Engine::Handle<Engine::GameObject> brakkaKitPrefab;

protected:
    void Awake() override;
};

/// Keeps the publisher's cross-promotion view over a placeholder of the game's UI, wherever layout or animation
/// moves it.
class BrakkaCrossPromo : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<BrakkaCrossPromo>& type);

    /// Does nothing: the view follows the placeholder.
    void Show(bool show);

    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::RectTransform> rectTransform;
    Engine::Handle<Engine::Canvas> canvasCrossPromoPrefab;
    Engine::Handle<Engine::Canvas> canvasCrossPromo;
    Engine::Handle<Engine::RectTransform> brakkaCrossPromo;

protected:
    void Start() override;
    void Update() override;
};

/// Where a publisher's purchase flow may record how it ended.
class BrakkaIapHelper {
public:
    static bool GetSucceeded();
    static void SetSucceeded(bool value);
    static bool GetFailed();
    static void SetFailed(bool value);
};

}  // namespace Template::BrakkaHelper

#pragma once

#include <optional>
#include <string>

#include "base/geometry.h"
#include "engine/core/component.h"
#include "game/world/fwd.h"

namespace Engine {
class CameraBrain;
}

namespace Game {

/// Translates the world text below it, whose authored text is the key, and follows the language.
class Sign : public Engine::Component {
public:
    /// Shows the building's name from now on.
    void Refresh(const Building& building);

protected:
    void Start() override;

private:
    void Write(const std::string& text) const;
    void Translate();

    std::string key;
    bool set = false;
    bool refreshed = false;
};

/// Shows the name of the world in the texts below it.
class NameSign : public Engine::Component {
public:
    void SetName(std::string_view name) const;
};

/// Shows the objects below it only on the camp's own view: never while a building's popup holds the view, nor while
/// the camera still blends away from a close-up, so that a hint over the camp never shows through one. With `whole`,
/// also only while they show whole on the screen, clear of the covered height that the HUD takes at its top and bottom
/// (canvas units, as a virtual camera's), wherever the clip of a ClipPlayer beside it moves them.
class HiddenBehindPopups : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<HiddenBehindPopups>& type);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool ShowsWhole() const;

    bool whole = false;
    float coveredHeight = 0.0f;
    float coveredBelow = 0.0f;

    Engine::Handle<BuildingsController> controller;
    Engine::Handle<Engine::CameraBrain> brain;
    /// Where the objects below it reach over a turn of the clip, in its own space; none when nothing shows.
    std::optional<Base::Bounds> reach;
    bool shown = true;
};

/// Shows an arrow over the next building while it can be afforded, as far over its top as the arrow is placed over
/// this object's.
class Management : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<Management>& type);

protected:
    void Start() override;

private:
    Engine::Routine WatchPrices();
    void PointAt(const Building& building) const;

    Engine::Handle<Engine::GameObject> arrow;
    Engine::Handle<Template::IdleTemplateGameManager> gameManager;
    float arrowClearance = 0;
};

}  // namespace Game

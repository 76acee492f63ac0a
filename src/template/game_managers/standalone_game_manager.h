#pragma once

#include "template/game_managers/basic_template_game_manager.h"

namespace Template {

/// The base of a game manager without an idle economy.
class StandaloneTemplateGameManager : public BasicTemplateGameManager {
public:
    std::string GetGameManagerKey() const override { return "StandaloneGameManager"; }
};

}  // namespace Template

namespace Game {

/// The game manager that StandaloneTemplateInitialiser acquires. It has no sound setting.
class StandaloneGameManager : public Template::StandaloneTemplateGameManager {
public:
    bool GetSoundEnabled() const override { throw Base::NotImplementedError("A standalone game has no sound setting"); }
    void SetSoundEnabled(bool) override { throw Base::NotImplementedError("A standalone game has no sound setting"); }
};

}  // namespace Game

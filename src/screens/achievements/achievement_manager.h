#pragma once

#include "framework/runtime/managers/manager.h"

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

/// Tracks the player's milestones, from the achievement rows of the balance sheet.
class AchievementManager : public Quorbit::Manager {
public:
    static void Describe(Base::TypeBuilder<AchievementManager>& type);

    /// Once the camp is set up: from now on it follows the economy.
    void Initialise(Template::IdleTemplateGameManager& manager);
};

}  // namespace Game

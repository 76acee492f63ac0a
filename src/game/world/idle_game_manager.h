#pragma once

#include "base/maths.h"
#include "template/economy/idle_template_game_manager.h"

namespace Game {

namespace Demo {
class CharachterDrop;
}

/// The camp's game manager: the idle economy, taps on buildings, and the money that pops up over whoever earned it.
class IdleGameManager : public Template::IdleTemplateGameManager {
public:
    static void Describe(Base::TypeBuilder<IdleGameManager>& type);

    bool IsSpaceInBase() const override;
    bool SupportsCampaign() const override { return false; }
    void RefreshData() override;

protected:
    void SetupScene(const std::shared_ptr<IScene>& scene) override;
    void Update() override;

private:
    void DetectTap();
    void TapAt(Base::Vec2 screenPosition);
    void ShowMoneyPopup(int count, double value, Engine::Handle<Engine::Object> reference);

    Engine::Handle<Demo::CharachterDrop> characterDrop;
    /// When the touch that may yet become a tap began.
    std::optional<double> tapTime;
};

}  // namespace Game

#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "framework/data/balance/idle_store_rows.h"
#include "screens/menus/game_menu.h"

namespace Engine {
class Animator;
class Sprite;
class TextGraphic;
class Transform;
}  // namespace Engine

namespace Quorbit::Ui {
class QuorbitButton;
}

namespace Game {
class AdPowerUpButton;
class AdsController;
}  // namespace Game

namespace Game::UI {

/// The full-screen dialog that presents one rewarded-video power-up before the player decides to watch: its title,
/// what it gives and for how long, its artwork and colours, and a watch button enabled only while a video can be shown.
class VideoRewardPopup : public BaseFullscreenMenu {
public:
    using Type = Template::MetaDataStorageIdleRewardedVideo::Type;

    /// The artwork of one power-up type.
    struct Content {
        static void Describe(Base::TypeBuilder<Content>& type);

        Type type = Type::GoldReward;
        Engine::Handle<Engine::GameObject> gameObject;
    };

    /// The icon and colours of one power-up type, indexed by the type's number.
    struct IconData {
        static void Describe(Base::TypeBuilder<IconData>& type);

        Engine::Handle<Engine::Sprite> icon;
        Base::Color leftGradientColor = Base::Color{1, 1, 1, 1};
        Base::Color rightGradientColor = Base::Color{1, 1, 1, 1};
        Base::Color iconColor = Base::Color{1, 1, 1, 1};
    };

    static void Describe(Base::TypeBuilder<VideoRewardPopup>& type);

    /// Once; later calls return at once.
    void Setup(Engine::Handle<Template::IdleTemplateGameManager> gameManager) override;
    void Shutdown() override;
    /// Cancels the offer as well; sliding the popup away is the controller's.
    void Close() override;

    /// Fills the popup for the power-up's button.
    void Show(Engine::Handle<Game::AdPowerUpButton> powerUp);
    void OnDisplayAd();
    void Hide() { Close(); }
    void OnAdvertAvailabilityChange(bool available);

    /// Seconds below a minute, minutes from then on, rounded half to even; the suffix is localised.
    void FormatSeconds(float seconds, std::string& time, std::string& suffix) const;

    Engine::Handle<Game::AdPowerUpButton> GetPowerUp() const { return powerUp; }
    Type GetType() const { return type; }

private:
    Game::AdsController& Ads() const;

    Engine::Handle<Engine::GameObject> defaultContent;
    std::vector<Content> contentList;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::TextGraphic> title;
    Engine::Handle<Engine::TextGraphic> info;
    std::vector<Engine::Handle<Engine::TextGraphic>> bonus;
    std::vector<IconData> iconData;
    std::vector<Engine::Handle<Engine::Transform>> videoIcons;
    Engine::Handle<Engine::Animator> animator;
    std::vector<Engine::Handle<Engine::TextGraphic>> rvClaimText;
    std::vector<Engine::Handle<Quorbit::Ui::QuorbitButton>> button;
    Engine::Handle<Game::AdPowerUpButton> powerUp;
    Type type = Type::Undefined;
    bool isSetup = false;
};

}  // namespace Game::UI

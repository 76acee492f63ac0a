#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Engine {
class Button;
class TextGraphic;
}  // namespace Engine

namespace Template {

/// Covers the screen until start-up has ended, and stays if it fails. It carries its own translations, since it appears
/// before any sheet has been loaded.
class LogoSplash : public Engine::Component {
public:
    struct Translation {
        static void Describe(Base::TypeBuilder<Translation>& type);

        std::string language;
        std::string text;
    };

    static void Describe(Base::TypeBuilder<LogoSplash>& type);

    void SetVersionText(const std::string& text);
    /// Shows the boot-error panel. Each call adds its action to the button; without an action the button is hidden.
    void BootError(std::function<void()> onButtonPressed);

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::TextGraphic> loadingText;
    Engine::Handle<Engine::TextGraphic> versionText;
    std::vector<Translation> loadingTextLocalisation;
    Engine::Handle<Engine::GameObject> bootError;
    Engine::Handle<Engine::Button> bootErrorButton;
    Engine::Handle<Engine::TextGraphic> bootErrorText;
    Engine::Handle<Engine::TextGraphic> bootErrorButtonText;
    std::vector<Translation> bootErrorLocalisation;
    std::vector<Translation> bootErrorButtonLocalisation;
};

}  // namespace Template

/*
 * Drives the loading screen's texts and its boot-error panel, choosing translations from lists
 * authored on the component itself. Waking translates the loading text and hides the panel, which
 * a failed start can later bring up with a button. Most of the linked objects are tested before
 * use, so a splash may be authored without them.
 */
#include "template/initialisers/logo_splash.h"

#include "base/text.h"
#include "engine/canvas/controls/button.h"
#include "engine/text/text_graphic.h"
#include "framework/data/localisation/locale.h"

namespace Template {
namespace {

/// Without a translation, the authored text stays.
void Translate(Engine::Handle<Engine::TextGraphic> label, const std::vector<LogoSplash::Translation>& translations) {
    if (!label) return;
    const std::string language = Quorbit::Locale::GetLanguage();
    for (const LogoSplash::Translation& translation : translations) {
        // Only the authored code is lowered, so "EN" matches a current language of "en". The first
        // match wins.
        if (Base::ToLower(translation.language) == language) return label->SetText(translation.text);
    }
}

}  // namespace

void LogoSplash::Translation::Describe(Base::TypeBuilder<Translation>& type) {
    type.Field("language", &Translation::language).Field("text", &Translation::text);
}

void LogoSplash::Describe(Base::TypeBuilder<LogoSplash>& type) {
    type.Extends<Engine::Component>()
        .Field("loadingText", &LogoSplash::loadingText)
        .Field("versionText", &LogoSplash::versionText)
        .Field("loadingTextLocalisation", &LogoSplash::loadingTextLocalisation)
        .Field("bootError", &LogoSplash::bootError)
        .Field("bootErrorButton", &LogoSplash::bootErrorButton)
        .Field("bootErrorText", &LogoSplash::bootErrorText)
        .Field("bootErrorButtonText", &LogoSplash::bootErrorButtonText)
        .Field("bootErrorLocalisation", &LogoSplash::bootErrorLocalisation)
        .Field("bootErrorButtonLocalisation", &LogoSplash::bootErrorButtonLocalisation);
}

void LogoSplash::Awake() {
    Translate(loadingText, loadingTextLocalisation);
    if (bootError) bootError->SetActive(false);
}

void LogoSplash::SetVersionText(const std::string& text) {
    if (versionText) versionText->SetText(text);
}

void LogoSplash::BootError(std::function<void()> onButtonPressed) {
    if (bootError) bootError->SetActive(true);
    Translate(bootErrorText, bootErrorLocalisation);
    // Without a button the panel still shows its message, but the action is dropped.
    if (!bootErrorButton) return;

    Translate(bootErrorButtonText, bootErrorButtonLocalisation);
    bootErrorButton->Clicked.Add(this, std::move(onButtonPressed));
    // Visibility follows the handlers gathered over all calls, so a call without an action does
    // not hide a button that an earlier call gave one.
    bootErrorButton->GetGameObject().SetActive(bootErrorButton->Clicked.HasHandlers());
}

}  // namespace Template

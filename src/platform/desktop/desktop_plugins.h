#pragma once

#include "platform/plugins/advertising_identifier_plugin.h"
#include "platform/plugins/install_referrer_plugin.h"
#include "platform/plugins/web_view_plugin.h"

namespace Platform {

/// Answers that there is no identifier.
class DesktopAdvertisingIdentifierPlugin : public IAdvertisingIdentifierPlugin {
public:
    void Request() override;
};

/// Answers that referrers are not supported.
class DesktopInstallReferrerPlugin : public IInstallReferrerPlugin {
public:
    void Activate() override;
};

/// Hands the page to the player's browser. Nothing covers the game, so the view reports itself closed straight away.
class DesktopWebViewPlugin : public IWebViewPlugin {
public:
    void Show(const WebPage& page) override;
    void Close() override {}
};

}  // namespace Platform

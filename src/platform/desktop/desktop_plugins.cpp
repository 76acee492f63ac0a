/*
 * Answers each request by sending messages to the plugin's ReceiverName before the call returns.
 */
#include "platform/desktop/desktop_plugins.h"

#include "platform/device/url_opener.h"
#include "platform/plugins/plugin_messages.h"

namespace Platform {

void DesktopAdvertisingIdentifierPlugin::Request() {
    Engine::Shared<PluginMessages>().Send(ReceiverName, "OnUnavailable", "This device has no advertising identifier");
}

void DesktopInstallReferrerPlugin::Activate() {
    Engine::Shared<PluginMessages>().Send(ReceiverName, "OnSetup",
                                          std::to_string(static_cast<int>(Response::NotSupported)));
}

void DesktopWebViewPlugin::Show(const WebPage& page) {
    auto& messages = Engine::Shared<PluginMessages>();
    if (Engine::Service<IUrlOpener>().Open(page.url)) messages.Send(ReceiverName, "OnOpen", page.url);
    // Sent whether or not the page opened: a refused link gives OnClose alone, an opened one
    // OnOpen and then OnClose.
    messages.Send(ReceiverName, "OnClose", page.url);
}

}  // namespace Platform

/*
 * Opens a web page through the platform's overlay plugin and turns what the plugin reports into
 * events. OpenWebView makes a receiver object and asks the plugin to show the page; the described
 * handlers then raise the matching event. The closing report also ends the receiver's life.
 */
#include "screens/kit/web_view.h"

#include "engine/core/game_object.h"
#include "engine/core/services.h"
#include "platform/plugins/web_view_plugin.h"

namespace Template {

// Describes the handlers by name, private though they are. Renaming one means changing its string
// here too, which the compiler does not check.
void WebView::Describe(Base::TypeBuilder<WebView>& type) {
    type.Extends<Engine::Component>()
        .Method("OnOpen", &WebView::OnOpen)
        .Method("OnClose", &WebView::OnClose)
        .Method("OnStore", &WebView::OnStore)
        .Method("OnMailTo", &WebView::OnMailTo);
}

Engine::Handle<WebView> WebView::OpenWebView(const std::string& url, const std::string& title,
                                             const std::string& closeButtonText, bool displayTitleBar,
                                             [[maybe_unused]] bool allowScroll, Orientation orientation,
                                             bool interceptMailTo, const std::string& deepLinkScheme) {
    // The receiver is made before the page is shown, so that it is already there when the first
    // report comes.
    const Engine::Handle<Engine::GameObject> object =
        Engine::GameObject::Create(Platform::IWebViewPlugin::ReceiverName);
    const Engine::Handle<WebView> view = object->AddComponent<WebView>();
    // Without the overlay the page never opens, and nothing is heard of it.
    if (auto* plugin = Engine::FindService<Platform::IWebViewPlugin>()) {
        plugin->Show({url, title, closeButtonText, displayTitleBar ? "default" : "notitle",
                      static_cast<int>(orientation), interceptMailTo, deepLinkScheme});
    }
    return view;
}

// Only asks the overlay to close. The object lives on, and HasClosed stays silent, until OnClose
// is called.
void WebView::Close() {
    if (auto* plugin = Engine::FindService<Platform::IWebViewPlugin>()) plugin->Close();
}

void WebView::OnClose(const std::string& text) {
    // Raised before the object is destroyed, so that handlers can still use this view. They should
    // not keep it afterwards.
    HasClosed.Raise(text);
    Engine::Destroy(&GetGameObject());
}

}  // namespace Template

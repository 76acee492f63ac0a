#pragma once

#include <string>

#include "base/enum_names.h"
#include "engine/core/component.h"

namespace Template {

/// A web page in the device's own overlay. It hears what happens to the page on its object, named "WebView", and
/// goes with it once the page has closed.
class WebView : public Engine::Component {
public:
    enum class Orientation { Unspecified, Landscape, Portrait };
    friend DESCRIBE_ENUM(Orientation, Unspecified, Landscape, Portrait)

    static void Describe(Base::TypeBuilder<WebView>& type);

    /// Makes a new one for the page. Scrolling is the overlay's own affair, so `allowScroll` is not passed on.
    static Engine::Handle<WebView> OpenWebView(const std::string& url, const std::string& title,
                                               const std::string& closeButtonText, bool displayTitleBar,
                                               bool allowScroll, Orientation orientation, bool interceptMailTo,
                                               const std::string& deepLinkScheme);
    void Close();

    Base::Event<const std::string&> HasOpened;
    Base::Event<const std::string&> HasClosed;
    Base::Event<const std::string&> StoreHasOpened;
    Base::Event<const std::string&> MailToHasOpened;

private:
    void OnOpen(const std::string& text) { HasOpened.Raise(text); }
    void OnClose(const std::string& text);
    void OnStore(const std::string& text) { StoreHasOpened.Raise(text); }
    void OnMailTo(const std::string& text) { MailToHasOpened.Raise(text); }
};

}  // namespace Template

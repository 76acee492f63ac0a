#pragma once

#include <string>

namespace Platform {

struct WebPage {
    std::string url;
    std::string title;
    std::string closeButtonText;
    /// "default" with a title bar, "notitle" without.
    std::string style;
    /// 0 for any, 1 for landscape, 2 for portrait.
    int orientation = 0;
    bool interceptMailTo = false;
    std::string deepLinkScheme;

    bool operator==(const WebPage&) const = default;
};

/// Shows a web page over the game. Answers through PluginMessages: OnOpen, OnClose, OnStore and OnMailTo.
class IWebViewPlugin {
public:
    static constexpr const char* ReceiverName = "WebView";

    virtual ~IWebViewPlugin() = default;

    virtual void Show(const WebPage& page) = 0;
    virtual void Close() = 0;
};

}  // namespace Platform

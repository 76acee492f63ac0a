#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "base/event.h"

namespace Engine {

/// The running program: what it is called, where its files are, and its ways in and out. A service.
class Application {
public:
    struct Facts {
        std::string productName = "Boot Camp";
        std::string identifier = "games.bootcamp";
        std::string version = "1.0.0";
        /// The read-only files that come with the game.
        std::filesystem::path contentFolder;
        /// The player's files, which last from run to run.
        std::filesystem::path dataFolder;
        /// The link that the game was started with; empty for none.
        std::string launchUrl;
    };

    /// Hands a link to the system, and says whether that took it.
    using UrlOpener = std::function<bool(const std::string& url)>;

    explicit Application(Facts applicationFacts) : facts(std::move(applicationFacts)) {}

    const std::string& GetProductName() const { return facts.productName; }
    const std::string& GetIdentifier() const { return facts.identifier; }
    const std::string& GetVersion() const { return facts.version; }
    const std::filesystem::path& GetContentFolder() const { return facts.contentFolder; }
    const std::filesystem::path& GetDataFolder() const { return facts.dataFolder; }
    /// For files that may be lost at any time. It need not exist yet.
    std::filesystem::path GetCacheFolder() const { return facts.dataFolder / "cache"; }
    const std::string& GetLaunchUrl() const { return facts.launchUrl; }

    /// Opens an http, https or mailto link outside the game. False for any other kind, and when nothing took it.
    bool OpenUrl(const std::string& url) const;
    void SetUrlOpener(UrlOpener opener) { urlOpener = std::move(opener); }

    /// Asks for the game to end once this frame is over.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    /// A link to the game has been followed while it runs.
    Base::Event<const std::string&> DeepLinkActivated;

private:
    Facts facts;
    UrlOpener urlOpener;
    bool quitRequested = false;
};

}  // namespace Engine

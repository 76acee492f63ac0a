#pragma once

#include <filesystem>
#include <string>

#include "base/event.h"

namespace Engine {

/// The running program: what it is called, where its files are, and whether it should end. A service.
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
    };

    explicit Application(Facts applicationFacts) : facts(std::move(applicationFacts)) {}

    const std::string& GetProductName() const { return facts.productName; }
    const std::string& GetIdentifier() const { return facts.identifier; }
    const std::string& GetVersion() const { return facts.version; }
    const std::filesystem::path& GetContentFolder() const { return facts.contentFolder; }
    const std::filesystem::path& GetDataFolder() const { return facts.dataFolder; }
    /// For files that may be lost at any time. It need not exist yet.
    std::filesystem::path GetCacheFolder() const { return facts.dataFolder / "cache"; }

    /// Asks for the game to end once this frame is over.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    /// A link to the game has been followed while it runs.
    Base::Event<const std::string&> DeepLinkActivated;

private:
    Facts facts;
    bool quitRequested = false;
};

}  // namespace Engine

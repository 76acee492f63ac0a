#pragma once

#include <string>

namespace Quorbit {

/// A saved game as a platform's game service lists it.
struct SavedGameDataGameCenter {
    std::string deviceName;
    std::string name;
    double modificationDate = 0;
};

}  // namespace Quorbit

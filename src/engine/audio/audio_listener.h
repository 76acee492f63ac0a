#pragma once

#include "engine/core/component.h"

namespace Engine {

/// Marks where the player hears from. Its volume belongs to the run, and applies with or without a listener.
class AudioListener : public Component {
public:
    static float GetVolume() { return Shared<Level>().volume; }
    static void SetVolume(float value) { Shared<Level>().volume = value; }

private:
    struct Level {
        float volume = 1.0f;
    };
};

}  // namespace Engine

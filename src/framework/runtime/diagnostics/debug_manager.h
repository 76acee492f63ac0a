/*
 * Defines the markers that describe fields to a debug menu, and a manager that holds a title and a
 * watermark text. Requests to register objects, reset or quit end in empty bodies, so callers need
 * not check whether a menu exists. The scene initialiser and the save game manager are looked up
 * on each call and not stored here.
 */
#pragma once

#include "framework/runtime/managers/manager.h"

namespace Quorbit {

class SaveGameManager;

/// Where a debug menu would plug in. The game ships without one, so its requests have no effect.
class DebugManager : public Manager {
public:
    // The values are single bits so that operator| can combine them: HideValue | CloseWhenPressed
    // is 1 | 4, which is 5. A further flag would need the next free bit, 8.
    enum class OptionFlag { None = 0, HideValue = 1, UseSubOption = 2, CloseWhenPressed = 4 };
    friend DESCRIBE_ENUM(OptionFlag, None, HideValue, UseSubOption, CloseWhenPressed)

    /// Marks a described field that a debug menu may present.
    struct OptionAttribute : Base::Marker {
        explicit OptionAttribute(std::string label, OptionFlag options = OptionFlag::None, std::string toggle = {},
                                 std::string format = {}, int rank = 0)
            : name(std::move(label)),
              flags(options),
              toggleName(std::move(toggle)),
              displayFormat(std::move(format)),
              order(rank) {}

        std::string name;
        OptionFlag flags;
        std::string toggleName;
        std::string displayFormat;
        int order;
    };

    // Keeps the bounds as they are given, without checking that the lowest is below the highest.
    struct RangeAttribute : Base::Marker {
        RangeAttribute(float lowest, float highest) : minimum(lowest), maximum(highest) {}

        float minimum;
        float maximum;
    };

    struct EditFieldAttribute : Base::Marker {
        EditFieldAttribute(std::string heading, int limit) : title(std::move(heading)), maximumCharacters(limit) {}

        std::string title;
        int maximumCharacters;
    };

    const std::string& GetTitle() const { return title; }
    void SetTitle(std::string value) { title = std::move(value); }
    const std::string& GetCustomWatermark() const { return customWatermark; }
    void SetCustomWatermark(std::string value) { customWatermark = std::move(value); }

    Engine::Handle<SceneInitialiser> GetSceneInitialiser() const;
    Engine::Handle<SaveGameManager> GetSaveGameManager() const;

    // Keeps no reference to the object, so nothing here depends on a matching UnregisterObject.
    void RegisterObject([[maybe_unused]] Engine::Handle<Base::Tracked> debugObject,
                        [[maybe_unused]] std::string_view debugObjectName = {}) {}
    void UnregisterObject([[maybe_unused]] Engine::Handle<Base::Tracked> debugObject) {}
    void CompleteReset([[maybe_unused]] bool clearPlayerPrefs) {}
    void Quit() {}

private:
    std::string title;
    std::string customWatermark;
};

// A scoped enum has no built-in |, hence the casts to int and back.
constexpr DebugManager::OptionFlag operator|(DebugManager::OptionFlag left, DebugManager::OptionFlag right) {
    return static_cast<DebugManager::OptionFlag>(static_cast<int>(left) | static_cast<int>(right));
}

}  // namespace Quorbit

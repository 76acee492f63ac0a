#pragma once

#include <memory>
#include <string>

#include "base/enum_names.h"

namespace Platform {

enum class KeyboardType { Default, Url, NumberPad, PhonePad, EmailAddress };
DESCRIBE_ENUM(KeyboardType, Default, Url, NumberPad, PhonePad, EmailAddress)

enum class KeyboardStatus { Visible, Done, Cancelled, LostFocus };

struct KeyboardRequest {
    std::string text;
    KeyboardType type = KeyboardType::Default;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string placeholder;
    /// 0 for no limit.
    int characterLimit = 0;

    bool operator==(const KeyboardRequest&) const = default;
};

/// One opening of the keyboard. The keyboard writes it and the caller polls it.
struct KeyboardEntry {
    KeyboardStatus status = KeyboardStatus::Visible;
    std::string text;
};

/// The on-screen keyboard.
class IKeyboard {
public:
    virtual ~IKeyboard() = default;

    virtual std::shared_ptr<const KeyboardEntry> Open(const KeyboardRequest& request) = 0;
    virtual bool IsVisible() const = 0;
};

}  // namespace Platform

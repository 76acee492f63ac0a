#include "framework/utilities/device/keyboard_manager.h"

#include "engine/core/services.h"

namespace Quorbit {

void KeyboardManager::Describe(Base::TypeBuilder<KeyboardManager>& type) {
    type.Extends<Manager>();
}

bool KeyboardManager::OpenKeyboard(const Platform::KeyboardRequest& request, CompletionAction completionAction,
                                   CancelledAction cancelledAction) {
    if (keyboard) {
        if (cancelledAction) cancelledAction();
        return false;
    }
    keyboard = Engine::Service<Platform::IKeyboard>().Open(request);
    onComplete = std::move(completionAction);
    onCancelled = std::move(cancelledAction);
    RegisterForUpdate(UpdateType::Update);
    return true;
}

bool KeyboardManager::OpenKeyboard(const std::string& text, CompletionAction completionAction,
                                   CancelledAction cancelledAction) {
    return OpenKeyboard(Platform::KeyboardRequest{.text = text}, std::move(completionAction),
                        std::move(cancelledAction));
}

bool KeyboardManager::OpenKeyboard(const std::string& text, Platform::KeyboardType keyboardType,
                                   CompletionAction completionAction, CancelledAction cancelledAction) {
    return OpenKeyboard({.text = text, .type = keyboardType}, std::move(completionAction), std::move(cancelledAction));
}

bool KeyboardManager::OpenKeyboard(const std::string& text, Platform::KeyboardType keyboardType, bool autocorrection,
                                   CompletionAction completionAction, CancelledAction cancelledAction) {
    return OpenKeyboard({.text = text, .type = keyboardType, .autocorrection = autocorrection},
                        std::move(completionAction), std::move(cancelledAction));
}

bool KeyboardManager::OpenKeyboard(const std::string& text, Platform::KeyboardType keyboardType, bool autocorrection,
                                   bool multiline, CompletionAction completionAction, CancelledAction cancelledAction) {
    return OpenKeyboard({.text = text, .type = keyboardType, .autocorrection = autocorrection, .multiline = multiline},
                        std::move(completionAction), std::move(cancelledAction));
}

bool KeyboardManager::OpenKeyboard(const std::string& text, Platform::KeyboardType keyboardType, bool autocorrection,
                                   bool multiline, bool secure, CompletionAction completionAction,
                                   CancelledAction cancelledAction) {
    return OpenKeyboard({.text = text,
                         .type = keyboardType,
                         .autocorrection = autocorrection,
                         .multiline = multiline,
                         .secure = secure},
                        std::move(completionAction), std::move(cancelledAction));
}

bool KeyboardManager::OpenKeyboard(const std::string& text, Platform::KeyboardType keyboardType, bool autocorrection,
                                   bool multiline, bool secure, bool alert, CompletionAction completionAction,
                                   CancelledAction cancelledAction) {
    return OpenKeyboard({.text = text,
                         .type = keyboardType,
                         .autocorrection = autocorrection,
                         .multiline = multiline,
                         .secure = secure,
                         .alert = alert},
                        std::move(completionAction), std::move(cancelledAction));
}

UpdateState KeyboardManager::OnUpdate() {
    const Platform::KeyboardEntry entry = *keyboard;
    if (entry.status != Platform::KeyboardStatus::Done && entry.status != Platform::KeyboardStatus::Cancelled)
        return UpdateState::Updating;

    // The keyboard counts as open while its callback runs, so a request made from the callback is refused.
    try {
        if (entry.status == Platform::KeyboardStatus::Done) {
            if (onComplete) onComplete(entry.text);
        } else if (onCancelled) {
            onCancelled();
        }
    } catch (...) {
        keyboard.reset();
        UnregisterForUpdate(UpdateType::Update);
        throw;
    }
    keyboard.reset();
    return UpdateState::Finished;
}

}  // namespace Quorbit

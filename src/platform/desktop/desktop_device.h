#pragma once

#include <functional>

#include "platform/desktop/desktop_services.h"
#include "platform/device/device_locale.h"
#include "platform/device/installation.h"
#include "platform/device/intents.h"
#include "platform/device/keyboard.h"
#include "platform/device/url_opener.h"
#include "platform/device/vibrator.h"
#include "platform/video/video_decoder.h"

namespace Platform {

class DesktopInstallation : public IInstallation {
public:
    explicit DesktopInstallation(DesktopOptions desktopOptions) : options(std::move(desktopOptions)) {}

    /// A random id that is kept in the data folder, and tells nothing about the machine.
    std::string GetDeviceId() override;
    std::string GetLaunchLink() const override { return options.launchLink; }
    std::string GetPackageName() const override { return options.packageName; }
    std::optional<std::int64_t> GetVersionCode() const override { return std::nullopt; }
    int GetProcessId() const override;
    bool IsApplicationInstalled(const std::string&) const override { return false; }

private:
    DesktopOptions options;
    std::string deviceId;
};

class DesktopLocale : public IDeviceLocale {
public:
    /// Reads a name such as "pt_BR.UTF-8". "C" names neither a language nor a country.
    explicit DesktopLocale(std::string_view name);

    std::optional<std::string> GetLanguage() const override { return language; }
    std::optional<std::string> GetCountry() const override { return country; }

private:
    std::optional<std::string> language;
    std::optional<std::string> country;
};

/// Lets only http, https and mailto links through to its handler: any other scheme could start any program.
class DesktopUrlOpener : public IUrlOpener {
public:
    using Handler = std::function<bool(const std::string& url)>;

    /// Without a handler, nothing opens.
    explicit DesktopUrlOpener(Handler systemHandler) : handler(std::move(systemHandler)) {}

    bool Open(const std::string& url) override;

private:
    Handler handler;
};

/// No application takes intents here.
class DesktopIntents : public IIntents {
public:
    void StartActivity(const Intent& intent) override;
};

class DesktopVibrator : public IVibrator {
public:
    bool HasVibrator() const override { return false; }
    void Vibrate(int) override {}
    void VibratePattern(std::span<const int>) override {}
    void VibrateDefault() override {}
};

/// There is no on-screen keyboard: every entry is cancelled from the start.
class DesktopKeyboard : public IKeyboard {
public:
    std::shared_ptr<const KeyboardEntry> Open(const KeyboardRequest& request) override;
    bool IsVisible() const override { return false; }
};

/// Refuses every video.
class DesktopVideoDecoder : public IVideoDecoder {
public:
    double Prepare(const std::string& source) override;
};

}  // namespace Platform

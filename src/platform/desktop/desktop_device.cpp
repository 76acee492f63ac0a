#include "platform/desktop/desktop_device.h"

#include <fstream>
#include <memory>

#include <unistd.h>

#include "base/text.h"
#include "platform/encoding/cryptography.h"
#include "platform/encoding/url.h"

namespace Platform {
namespace {

constexpr std::size_t DeviceIdBytes = 8;

bool IsDeviceId(const std::string& text) {
    return text.size() == 2 * DeviceIdBytes && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string DesktopInstallation::GetDeviceId() {
    if (!deviceId.empty()) return deviceId;

    const std::filesystem::path& folder = options.dataFolder;
    const std::filesystem::path file = folder / "device_id";
    if (!folder.empty()) std::ifstream(file) >> deviceId;
    if (!IsDeviceId(deviceId)) {
        deviceId = ToHex(SecureRandomBytes(DeviceIdBytes));
        // Where it cannot be stored, the id serves for this run alone.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        if (!folder.empty()) std::ofstream(file) << deviceId << '\n';
    }
    return deviceId;
}

int DesktopInstallation::GetProcessId() const {
    return getpid();
}

DesktopLocale::DesktopLocale(std::string_view name) {
    const std::vector<std::string> codes = Base::Split(name.substr(0, name.find_first_of(".@")), '_');
    if (codes.empty() || codes[0].size() < 2 || codes[0].size() > 3) return;
    language = Base::ToLower(codes[0]);
    if (codes.size() > 1 && codes[1].size() == 2) country = Base::ToUpper(codes[1]);
}

bool DesktopUrlOpener::Open(const std::string& url) {
    const std::optional<Url> parsed = Url::TryParse(url);
    if (!parsed || !handler) return false;
    const std::string& scheme = parsed->GetScheme();
    return (scheme == "http" || scheme == "https" || scheme == "mailto") && handler(parsed->ToString());
}

void DesktopIntents::StartActivity(const Intent& intent) {
    throw Base::NotSupportedError("No application on this device takes the intent '{}'", intent.action);
}

std::shared_ptr<const KeyboardEntry> DesktopKeyboard::Open(const KeyboardRequest& request) {
    return std::make_shared<KeyboardEntry>(KeyboardEntry{KeyboardStatus::Cancelled, request.text});
}

double DesktopVideoDecoder::Prepare(const std::string& source) {
    throw Base::NotSupportedError("Cannot play '{}': there is no video decoder on this device", source);
}

}  // namespace Platform

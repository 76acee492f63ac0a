#include "platform/desktop/desktop_device.h"

#include <memory>

#include <unistd.h>

#include "base/errors.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/encoding/cryptography.h"
#include "platform/encoding/url.h"

namespace Platform {
namespace {

constexpr std::size_t DeviceIdBytes = 8;
/// Room for the id and some white space around it.
constexpr std::size_t MaximumFileSize = 256;

bool IsDeviceId(const std::string& text) {
    return text.size() == 2 * DeviceIdBytes && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string DesktopInstallation::GetDeviceId() {
    if (!deviceId.empty()) return deviceId;

    const std::filesystem::path& folder = options.dataFolder;
    const std::filesystem::path file = folder / "device_id";
    if (!folder.empty()) {
        try {
            deviceId = Base::Trim(Base::ReadFileIfExists(file, MaximumFileSize).value_or(""));
        } catch (const Base::IoError&) {
            // Not a file that holds an id: a pipe, a device, a folder, or one far too large.
        }
    }
    if (!IsDeviceId(deviceId)) {
        deviceId = ToHex(SecureRandomBytes(DeviceIdBytes));
        try {
            // A file of the data folder's own: where a link stood, the file that it names is not ours to write.
            if (!folder.empty()) Base::WriteFileAtomically(file, deviceId + '\n', Base::Links::Replace);
        } catch (const Base::IoError&) {
            // Where it cannot be stored, the id serves for this run alone.
        }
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

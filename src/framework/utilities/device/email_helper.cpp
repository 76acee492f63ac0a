#include "framework/utilities/device/email_helper.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "engine/core/services.h"
#include "platform/device/url_opener.h"
#include "platform/encoding/url.h"

namespace Quorbit::Helper::EmailHelper {
namespace {

bool IsControlCharacter(char32_t character) {
    return character < U' ' || (character >= U'\x7F' && character <= U'\x9F');
}

}  // namespace

std::string EscapeText(std::string_view text) {
    return Platform::EscapeUrlText(text);
}

bool ValidateAddress(std::string& address) {
    address = Base::Trim(address, " ");
    return Base::Contains(address, "@") && !address.starts_with('@') && !address.ends_with('@') &&
           !address.ends_with('.') && std::ranges::none_of(Base::DecodeUtf8(address), IsControlCharacter);
}

bool SendEmail(std::string_view address, std::string_view subject, std::string_view body) {
    std::string recipient = Platform::UnescapeUrlText(address.substr(0, address.find('?')));
    if (!ValidateAddress(recipient)) return false;
    Engine::Service<Platform::IUrlOpener>().Open(fmt::format("mailto:{}?subject={}&body={}",
                                                             Base::Replace(EscapeText(recipient), "%40", "@"),
                                                             EscapeText(subject), EscapeText(body)));
    return true;
}

}  // namespace Quorbit::Helper::EmailHelper

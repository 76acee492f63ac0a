#pragma once

#include <string>
#include <string_view>

namespace Quorbit::Helper::EmailHelper {

/// For a part of a "mailto:" URL. A space becomes "%20".
std::string EscapeText(std::string_view text);
/// Trims the spaces around the address, and checks its rough shape.
bool ValidateAddress(std::string& address);
/// Opens a draft in the player's mail program; false when the address is not valid. The address may come from a web
/// page's link: it is cut at "?" and decoded, and can add neither headers nor a body.
bool SendEmail(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace Quorbit::Helper::EmailHelper

#pragma once

#include <cstdio>
#include <istream>
#include <optional>
#include <string_view>

#include "base/json.h"

namespace Drive {

class Driver;

/// Runs the command on one line, and gives its answer: none for a blank line or a comment.
std::optional<Base::Json> RunLine(Driver& driver, std::string_view line);

/// Runs a command a line, and answers each at once with a line of JSON. False when any of them failed.
bool RunScript(Driver& driver, std::istream& script, std::FILE* answers);

}  // namespace Drive

#pragma once

#include <cstdio>
#include <istream>

namespace Drive {

class Driver;

/// Runs a command a line, and answers each at once with a line of JSON. False when any of them failed.
bool RunScript(Driver& driver, std::istream& script, std::FILE* answers);

}  // namespace Drive

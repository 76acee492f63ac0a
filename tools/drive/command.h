#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace Drive {

class Driver;

/// One use of a command: the words after its name, and the fields that it adds to its answer.
struct Call {
    const std::string& GetText(std::size_t index) const { return arguments.at(index); }
    /// Throws unless the argument is a finite number.
    double GetNumber(std::size_t index) const;
    /// The same, and it may not be negative.
    double GetSeconds(std::size_t index) const;

    std::vector<std::string> arguments;
    Base::Json::Object answer;
};

struct Command {
    /// The name, then a word for each argument: "tap X Y".
    std::string_view usage;
    /// Fails by throwing.
    void (*run)(Driver& driver, Call& call);
};

using Commands = std::vector<Command>;

// One function and one file for each family of commands.
void AddTimeCommands(Commands& commands);
void AddInputCommands(Commands& commands);
void AddStateCommands(Commands& commands);

}  // namespace Drive

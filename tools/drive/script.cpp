/*
 * Runs a script line by line: each line is cut into words, matched to a command by its usage text,
 * run, and answered with a JSON object. Exceptions from a command become answers here, so one
 * failure does not stop the lines after it.
 */
#include "drive/script.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "base/errors.h"
#include "drive/command.h"

namespace Drive {
namespace {

Commands ListCommands() {
    Commands commands;
    AddTimeCommands(commands);
    AddInputCommands(commands);
    AddStateCommands(commands);
    return commands;
}

std::vector<std::string> SplitWords(std::string_view line) {
    // Everything from the first '#' is dropped, even inside a word, and there is no quoting: "shot
    // a#b" gives "shot" and "a". Without a '#', find gives npos and the whole line is kept.
    std::istringstream text(std::string(line.substr(0, line.find('#'))));
    return {std::istream_iterator<std::string>(text), {}};
}

// The first word of the usage is the command's name and its word count fixes the number of
// arguments. "set NAME VALUE" has three words, so "set DebugX" is refused with the usage. The
// words must not be empty.
const Command& FindCommand(const Commands& commands, const std::vector<std::string>& words) {
    for (const Command& command : commands) {
        const std::vector<std::string> usage = SplitWords(command.usage);
        if (usage.front() != words.front()) continue;
        if (usage.size() != words.size()) throw Base::ArgumentError("Usage: {}", command.usage);
        return command;
    }
    throw Base::ArgumentError("There is no command '{}'", words.front());
}

Base::Json Answer(Driver& driver, const Commands& commands, const std::vector<std::string>& words) {
    try {
        Call call{.arguments = {words.begin() + 1, words.end()}, .answer = {{"ok", true}}};
        FindCommand(commands, words).run(driver, call);
        return std::move(call.answer);
    } catch (const std::exception& error) {
        // A fresh object is built, so fields that the command added before it threw are not
        // reported.
        return Base::Json::Object{{"ok", false}, {"error", error.what()}};
    }
}

std::optional<Base::Json> RunLine(Driver& driver, const Commands& commands, std::string_view line) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return std::nullopt;
    return Answer(driver, commands, words);
}

}  // namespace

std::optional<Base::Json> RunLine(Driver& driver, std::string_view line) {
    return RunLine(driver, ListCommands(), line);
}

bool RunScript(Driver& driver, std::istream& script, std::FILE* answers) {
    const Commands commands = ListCommands();
    bool allSucceeded = true;
    for (std::string line; std::getline(script, line);) {
        const std::optional<Base::Json> answer = RunLine(driver, commands, line);
        if (!answer) continue;
        // Answer sets "ok" on both of its paths, and this lookup relies on that.
        allSucceeded &= answer->Find("ok")->AsBool();
        std::fputs((answer->Dump() + '\n').c_str(), answers);
        // Flushed per line so that a program reading through a pipe gets this answer before it
        // sends the next command.
        std::fflush(answers);
    }
    return allSucceeded;
}

}  // namespace Drive

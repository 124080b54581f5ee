#pragma once

#include "platform/base/Exception.h"
#include "platform/base/Strings.h"

#include <filesystem>
#include <istream>

namespace backline {

class Playtest;

/// The words after a step's name. Taking one that is missing or malformed fails the step.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(Trim(text)) {}

    bool IsEmpty() const { return _rest.empty(); }
    bool NextIsNumber() const;
    std::string Word();
    /// Takes the next word only if it is this one.
    bool Take(std::string_view word);
    double Number();
    /// Everything that is left, with its spaces.
    std::string Rest();

private:
    std::string_view Peek() const { return _rest.substr(0, _rest.find_first_of(" \t")); }

    std::string_view _rest;
};

/// Registers a step of the script language. A step fails by throwing.
struct StepType {
    using Action = void (*)(Playtest&, Arguments&);

    StepType(std::string_view name, Action action);
};

template <class... Args>
[[noreturn]] void FailStep(fmt::format_string<Args...> format, Args&&... arguments) {
    Throw(ExceptionType::General, format, std::forward<Args>(arguments)...);
}

void RunLine(Playtest& test, std::string_view line);
/// Runs the lines as they arrive. What it throws names the file and the line.
void RunScript(Playtest& test, std::istream& lines, const std::filesystem::path& file);
void RunScriptFile(Playtest& test, const std::filesystem::path& file);

} // namespace backline

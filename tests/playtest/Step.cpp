/*
 * Runs playtest scripts line by line. The first word of a line picks a step from a global table,
 * which StepType objects fill as they are constructed, and the step takes its arguments from the
 * rest. Failures are exceptions: a running script puts its file, line number and text before the
 * message, so a failure inside an include lists the scripts from the outermost inwards. Blank
 * lines and lines that start with `#` are skipped.
 */
#include "playtest/Step.h"

#include "platform/base/Global.h"
#include "playtest/Playtest.h"

#include <fstream>

namespace backline {
namespace {

struct Language {
    // The keys are views, so a step's name must outlive the table, as a string literal does.
    std::map<std::string_view, StepType::Action> Steps;
    /// The scripts that are running, outermost first.
    std::vector<std::filesystem::path> Open;
};

const StepType include("include", [](Playtest& test, Arguments& arguments) {
    const auto& open = Global<Language>().Open;
    // Paths are relative to the script that includes them. Normalising makes `a/../b.txt` and
    // `b.txt` compare equal in the check for cycles.
    const auto file = (open.back().parent_path() / arguments.Rest()).lexically_normal();
    if (std::ranges::count(open, file) > 0)
        FailStep("the script includes itself");
    RunScriptFile(test, file);
});

} // namespace

bool Arguments::NextIsNumber() const {
    return ParseNumber<double>(Peek()).has_value();
}

std::string Arguments::Word() {
    if (IsEmpty())
        FailStep("an argument is missing");
    std::string word(Peek());
    _rest = Trim(_rest.substr(word.size()));
    return word;
}

// Word runs only after a match, so another word stays for the next option to try.
bool Arguments::Take(std::string_view word) {
    return Peek() == word && !Word().empty();
}

double Arguments::Number() {
    const std::string word = Word();
    const auto number = ParseNumber<double>(word);
    // Infinity is refused as well: a time without end would keep Playtest::Run stepping for good.
    if (!number || !std::isfinite(*number))
        FailStep("\"{}\" is not a number", word);
    return *number;
}

std::string Arguments::Rest() {
    if (IsEmpty())
        FailStep("an argument is missing");
    return std::string(std::exchange(_rest, {}));
}

StepType::StepType(std::string_view name, Action action) {
    Global<Language>().Steps[name] = action;
}

void RunLine(Playtest& test, std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto& steps = Global<Language>().Steps;
    const auto step = steps.find(name);
    if (step == steps.end())
        FailStep("there is no such step (there are: {})", fmt::join(std::views::keys(steps), ", "));
    step->second(test, arguments);
    // A misspelt or misplaced option ends up here instead of being ignored.
    if (!arguments.IsEmpty())
        FailStep("\"{}\" is left over", arguments.Rest());
    test.CheckLog();
}

void RunScript(Playtest& test, std::istream& lines, const std::filesystem::path& file) {
    Global<Language>().Open.push_back(file);
    std::string text;
    for (int number = 1; std::getline(lines, text); ++number) {
        const std::string_view line = Trim(text);
        try {
            if (!line.empty() && !line.starts_with('#'))
                RunLine(test, line);
        } catch (const std::exception& failure) {
            FailStep("{}:{}: {}\n{}", file.string(), number, line, failure.what());
        }
    }
    Global<Language>().Open.pop_back();
}

void RunScriptFile(Playtest& test, const std::filesystem::path& file) {
    std::ifstream lines(file);
    // On some platforms a directory opens as a stream without an error, so it is tested for
    // separately.
    if (!lines || std::filesystem::is_directory(file))
        FailStep("cannot read {}", file.string());
    RunScript(test, lines, file);
}

} // namespace backline

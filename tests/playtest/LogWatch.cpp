/*
 * Takes the place of the console's sink, prints each line and files it for the script: every line
 * as open to a match, and errors that no pattern allows in a queue as well. TakeError and
 * TakeMatch use these up, so nothing is reported twice. The mutex guards the lists against lines
 * from other threads.
 */
#include "playtest/LogWatch.h"

#include "platform/base/Log.h"

#include <regex>

namespace backline {

Pattern MakePattern(const std::string& expression) {
    return [regex = std::regex(expression)](const std::string& text) { return std::regex_search(text, regex); };
}

LogWatch::LogWatch() {
    Console::SetSink([this](LogLevel level, std::string_view text) {
        fmt::print(stderr, "{}\n", text);
        const std::string line(text);
        const std::scoped_lock lock(_mutex);
        _unmatched.emplace_back(line);
        const auto allows = [&](const Pattern& pattern) { return pattern(line); };
        if (level >= LogLevel::Error && std::ranges::none_of(_allowed, allows))
            _errors.push_back(line);
    });
}

LogWatch::~LogWatch() {
    Console::SetSink({});
}

void LogWatch::AllowError(Pattern pattern) {
    const std::scoped_lock lock(_mutex);
    _allowed.push_back(std::move(pattern));
}

std::optional<std::string> LogWatch::TakeError() {
    const std::scoped_lock lock(_mutex);
    if (_errors.empty())
        return std::nullopt;
    std::string error = std::move(_errors.front());
    _errors.pop_front();
    return error;
}

bool LogWatch::TakeMatch(const Pattern& pattern, std::size_t& linesSeen) {
    const std::scoped_lock lock(_mutex);
    for (; linesSeen < _unmatched.size(); ++linesSeen) {
        if (auto& line = _unmatched[linesSeen]; line && pattern(*line)) {
            // Emptied rather than erased, because callers hold positions in this list through
            // `linesSeen`, and erasing would shift them.
            line.reset();
            return true;
        }
    }
    return false;
}

} // namespace backline

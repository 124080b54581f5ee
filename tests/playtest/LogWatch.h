#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace backline {

/// True when the text holds a match of a regular expression.
using Pattern = std::function<bool(const std::string&)>;
/// Throws for a malformed expression.
Pattern MakePattern(const std::string& expression);

/// Hears every line of the log while it lives, from whichever thread, and passes it on to standard error.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    void AllowError(Pattern pattern);
    /// The oldest error that was not allowed when it was logged.
    std::optional<std::string> TakeError();
    /// True when a line that has not been matched before matches now. It goes on from `linesSeen`.
    bool TakeMatch(const Pattern& pattern, std::size_t& linesSeen);

private:
    std::mutex _mutex;
    std::vector<Pattern> _allowed;
    std::deque<std::string> _errors;
    std::vector<std::optional<std::string>> _unmatched;
};

} // namespace backline

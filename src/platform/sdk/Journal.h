#pragma once

#include <map>
#include <string>
#include <string_view>

namespace backline::sdk {

using Fields = std::map<std::string, std::string>;

/// What an online service would have received: one JSON line to an entry, in `services/<name>.jsonl`.
class Journal {
public:
    explicit Journal(std::string_view name) : _fileName(std::string(name) + ".jsonl") {}

    /// Any thread may write. It neither throws nor logs, since the log itself writes crash reports through it.
    void Write(std::string_view event, Fields fields = {}) const;
    std::string Read() const;

private:
    std::string _fileName;
};

} // namespace backline::sdk

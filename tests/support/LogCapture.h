/*
 * Copies console lines into lists that a test can inspect, sorting out warnings and errors as
 * well.
 */
#pragma once

#include "platform/base/Log.h"

#include <vector>

namespace backline {

/// Collects the console's lines while it lives.
struct LogCapture {
    LogCapture() {
        // The sink keeps a pointer to this object, so it must stay where it was made.
        Console::SetSink([this](LogLevel level, std::string_view line) {
            Lines.emplace_back(line);
            if (level == LogLevel::Warn)
                Warnings.emplace_back(line);
            if (level >= LogLevel::Error)
                Errors.emplace_back(line);
        });
    }
    ~LogCapture() { Console::SetSink({}); }

    std::vector<std::string> Lines;
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;
};

} // namespace backline

#include "platform/base/Log.h"

#include "platform/base/Global.h"

#include <cstdio>
#include <mutex>

namespace backline {
namespace {

struct Logging {
    // Recursive, because a log writes to the console and a crash reporter may log.
    std::recursive_mutex Mutex;
    Console::Sink Sink;
    std::shared_ptr<ILogFactory> Factory;
};

} // namespace

void Console::Write(LogLevel level, std::string_view line) {
    auto& logging = Global<Logging>();
    const std::scoped_lock lock(logging.Mutex);
    if (logging.Sink)
        logging.Sink(level, line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Console::SetSink(Sink sink) {
    auto& logging = Global<Logging>();
    const std::scoped_lock lock(logging.Mutex);
    logging.Sink = std::move(sink);
}

void SetLogFactory(std::shared_ptr<ILogFactory> factory) {
    auto& logging = Global<Logging>();
    const std::scoped_lock lock(logging.Mutex);
    logging.Factory = std::move(factory);
}

void Logger::Write(LogLevel level, std::string_view message, const Exception* exception) const {
    auto& logging = Global<Logging>();
    const std::scoped_lock lock(logging.Mutex);
    if (logging.Factory)
        logging.Factory->GetLogger(_name).Write(level, message, exception);
    else
        Console::Write(level, fmt::format("{} - {}", _name, message));
}

} // namespace backline

#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace backline::server {

/// Gives back to the system what the heap holds free, once large bodies have stopped arriving for a moment. The heap
/// keeps what is freed for later use, so a crowd of large bodies would leave the server as large as they made it;
/// trimming while they still arrive would hold up every other thread's allocations instead.
class HeapTrimmer {
public:
    static constexpr auto Quiet = std::chrono::seconds(1);

    HeapTrimmer();

    /// After a large body has been read.
    void Read();

private:
    void Run(std::stop_token stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::optional<std::chrono::steady_clock::time_point> _lastRead;
    std::jthread _thread;
};

} // namespace backline::server

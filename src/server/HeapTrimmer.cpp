#include "server/HeapTrimmer.h"

#include <malloc.h>

namespace backline::server {

HeapTrimmer::HeapTrimmer() : _thread(std::bind_front(&HeapTrimmer::Run, this)) {}

void HeapTrimmer::Read() {
    {
        const std::scoped_lock lock(_mutex);
        _lastRead = std::chrono::steady_clock::now();
    }
    _changed.notify_one();
}

void HeapTrimmer::Run(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return _lastRead.has_value(); })) {
        if (const auto due = *_lastRead + Quiet; std::chrono::steady_clock::now() < due) {
            // Wakes only at the due time or the stop; a read meanwhile moves the time on.
            _changed.wait_until(lock, stop, due, [] { return false; });
            continue;
        }
        _lastRead.reset();
        lock.unlock();
        malloc_trim(0);
        lock.lock();
    }
}

} // namespace backline::server

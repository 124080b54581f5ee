#include "playtest/FrameStats.h"

#include "platform/reactive/Scheduler.h"
#include "platform/scene/Scenes.h"

#include <fstream>
#include <unistd.h>

namespace {
thread_local std::size_t allocationCount = 0;
} // namespace

// The array forms go through these. Under a sanitizer they are its own, and count nothing.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace backline {
namespace {

std::optional<double> (*clockErrorProbe)() = nullptr;

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty())
        return 0;
    const auto nth = samples.begin() + static_cast<std::ptrdiff_t>(std::ceil(share * samples.size())) - 1;
    std::ranges::nth_element(samples, nth);
    return *nth;
}

std::size_t CountObjects(std::span<const std::unique_ptr<Object>> objects) {
    std::size_t count = objects.size();
    for (const auto& object : objects)
        count += CountObjects(object->Children());
    return count;
}

double ResidentMegabytes() {
    double size = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace

ClockErrorProbe::ClockErrorProbe(std::optional<double> (*probe)()) {
    clockErrorProbe = probe;
}

FrameStats::FrameStats()
    : _afterLayout(
          Scheduler::EveryFrame(FramePhase::Layout, [this] { _updateMilliseconds = MillisecondsIntoFrame(); })) {}

double FrameStats::MillisecondsIntoFrame() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _began).count();
}

void FrameStats::BeginFrame() {
    _allocationsBefore = allocationCount;
    _began = std::chrono::steady_clock::now();
}

void FrameStats::EndFrame() {
    const std::size_t allocations = allocationCount - _allocationsBefore;
    _frames.push_back(MillisecondsIntoFrame());
    _updates.push_back(_updateMilliseconds);
    _allocations.push_back(static_cast<double>(allocations));
    if (const auto error = clockErrorProbe ? clockErrorProbe() : std::nullopt)
        _largestClockError = std::max(_largestClockError, std::abs(*error));
}

std::string FrameStats::TakeReport() {
    const std::size_t frames = _frames.size();
    return fmt::format(R"({{"frames":{},"update_ms_p99":{:.3f},"frame_ms_p99":{:.3f},"draw_calls_max":{},)"
                       R"("allocations_per_frame":{},"clock_error_ms_max":{:.2f},"objects":{},"rss_mb":{:.1f}}})",
                       frames, Percentile(std::exchange(_updates, {}), 0.99),
                       Percentile(std::exchange(_frames, {}), 0.99), std::exchange(_mostDrawCalls, 0),
                       Percentile(std::exchange(_allocations, {}), 0.5), std::exchange(_largestClockError, 0),
                       CountObjects(Scenes::Roots()), ResidentMegabytes());
}

} // namespace backline

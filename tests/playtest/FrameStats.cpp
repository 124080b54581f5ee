/*
 * Measures each frame's time, processor use and allocations, and sums them up as one line of JSON.
 * BeginFrame stores the starting values, a callback in the layout phase notes how long the update
 * took, and EndFrame appends the differences to lists of samples. Both have to be called on the
 * same thread, as the allocation count and one of the processor clocks belong to a thread.
 * TakeReport empties the lists and resets the maxima, so each report covers only the frames since
 * the last.
 */
#include "playtest/FrameStats.h"

#include "platform/reactive/Scheduler.h"
#include "platform/scene/Scenes.h"

#include <fstream>
#include <unistd.h>

namespace {
// One counter per thread, so work on other threads does not show up in a frame, and counting needs
// no lock. It only grows; frames use differences.
thread_local std::size_t allocationCount = 0;
} // namespace

// The array forms go through these. Under a sanitizer they are its own, and count nothing.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++allocationCount;
    // malloc may return null for zero bytes, which would look like exhausted memory here, while
    // new has to return a real pointer. So at least one byte is asked for.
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

// Set to null before any constructor runs, so a probe registered by a static object elsewhere is
// not overwritten. There is one slot: the last probe wins.
std::optional<double> (*clockErrorProbe)() = nullptr;

// Takes a copy, because nth_element reorders it. The result is a real sample, not an average: of
// 10 samples, a share of 0.5 picks index 4 of the sorted order and a share of 1 the largest. The
// share has to be above 0.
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

double CpuMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ResidentMegabytes() {
    double size = 0;
    double residentPages = 0;
    // The first two fields are total and resident size in pages. With pages of 4096 bytes, 25600
    // resident pages give 100. If the file cannot be read, the result stays 0.
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace

ClockErrorProbe::ClockErrorProbe(std::optional<double> (*probe)()) {
    clockErrorProbe = probe;
}

// The callback holds `this`, so the object has to stay where it is while subscribed.
FrameStats::FrameStats()
    : _afterLayout(
          Scheduler::EveryFrame(FramePhase::Layout, [this] { _updateMilliseconds = MillisecondsIntoFrame(); })) {}

double FrameStats::MillisecondsIntoFrame() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _began).count();
}

void FrameStats::BeginFrame() {
    _allocationsBefore = allocationCount;
    _threadCpuBefore = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    _processCpuBefore = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    // Read last, so that the frame time does not include the readings above.
    _began = std::chrono::steady_clock::now();
}

void FrameStats::EndFrame() {
    // Taken before the samples are stored, since a growing vector allocates too and would be
    // charged to the frame.
    const std::size_t allocations = allocationCount - _allocationsBefore;
    _frames.push_back(MillisecondsIntoFrame());
    _threadCpu.push_back(CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - _threadCpuBefore);
    _processCpu.push_back(CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - _processCpuBefore);
    _updates.push_back(_updateMilliseconds);
    _allocations.push_back(static_cast<double>(allocations));
    // The sign is dropped, so 12 ms early and 12 ms late weigh the same. Without a probe, or
    // without an answer, the maximum stays.
    if (const auto error = clockErrorProbe ? clockErrorProbe() : std::nullopt)
        _largestClockError = std::max(_largestClockError, std::abs(*error));
}

std::string FrameStats::TakeReport(std::string_view label) {
    const auto now = std::chrono::steady_clock::now();
    // These two lists feed several figures, so they are taken out beforehand. The others are used
    // once and are emptied right where they are read.
    const auto frames = std::exchange(_frames, {});
    const auto threadCpu = std::exchange(_threadCpu, {});
    const std::initializer_list<std::pair<std::string_view, double>> figures{
        {"frames", frames.size()},
        {"seconds", std::chrono::duration<double>(now - std::exchange(_reported, now)).count()},
        {"update_ms_p99", Percentile(std::exchange(_updates, {}), 0.99)},
        {"frame_ms_median", Percentile(frames, 0.5)},
        {"frame_ms_p99", Percentile(frames, 0.99)},
        {"frame_ms_max", Percentile(frames, 1)},
        {"main_cpu_ms_median", Percentile(threadCpu, 0.5)},
        {"main_cpu_ms_max", Percentile(threadCpu, 1)},
        {"all_cpu_ms_median", Percentile(std::exchange(_processCpu, {}), 0.5)},
        {"draw_calls_max", std::exchange(_mostDrawCalls, 0)},
        {"allocations_per_frame", Percentile(std::exchange(_allocations, {}), 0.5)},
        {"clock_error_ms_max", std::exchange(_largestClockError, 0)},
        {"objects", CountObjects(Scenes::Roots())},
        {"rss_mb", ResidentMegabytes()},
    };
    std::string report = "{";
    // Rounded to thousandths, so 16.66666 is written as 16.667. Each figure can end in a comma
    // because the label always follows.
    for (const auto& [name, value] : figures)
        report += fmt::format(R"("{}":{},)", name, std::round(value * 1000) / 1000);
    return report + fmt::format(R"("label":{:?}}})", label);
}

} // namespace backline

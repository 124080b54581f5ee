#include "platform/base/Global.h"

#include <mutex>
#include <vector>

namespace backline {
namespace {

struct Resets {
    // Recursive, because making or dropping one state may use another.
    std::recursive_mutex Mutex;
    std::vector<std::function<void()>> Drops;
    std::vector<std::function<void()>> Hooks;
};

} // namespace

bool OnStartAfresh(std::function<void()> reset) {
    auto& resets = Global<Resets>();
    const std::scoped_lock lock(resets.Mutex);
    resets.Hooks.push_back(std::move(reset));
    return true;
}

void StartAfresh() {
    auto& resets = Global<Resets>();
    const std::scoped_lock lock(resets.Mutex);
    // What a drop makes anew belongs to the next run, and is listed again.
    for (auto drops = std::exchange(resets.Drops, {}); !drops.empty(); drops.pop_back())
        drops.back()();
    for (std::size_t i = resets.Hooks.size(); i-- > 0;)
        resets.Hooks[i]();
}

void* detail::MakeRunGlobal(std::atomic<void*>& instance, void* (*make)(), void (*drop)(void*)) {
    auto& resets = Global<Resets>();
    const std::scoped_lock lock(resets.Mutex);
    if (void* made = instance.load(std::memory_order_acquire))
        return made;
    void* made = make();
    instance.store(made, std::memory_order_release);
    resets.Drops.emplace_back([&instance, drop] { drop(instance.exchange(nullptr)); });
    return made;
}

} // namespace backline

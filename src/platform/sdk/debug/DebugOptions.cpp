/*
 * Keeps the debug panel's categories in one registry held by RunGlobal, which callers fill through
 * chained calls and the panel reads back.
 */
#include "platform/sdk/debug/DebugOptions.h"

#include "platform/base/Global.h"

#include <algorithm>

namespace backline {
namespace {

struct DebugRegistry {
    // A deque, because Category hands out references and emplace_back leaves those to earlier
    // elements valid. A vector would move them.
    std::deque<DebugCategory> Categories;
    Event<> HideRequested;
};

} // namespace

DebugCategory& DebugCategory::Button(std::string name, std::function<void()> press) {
    _options.push_back({.Name = std::move(name), .Press = std::move(press)});
    return *this;
}

namespace DebugOptions {

DebugCategory& Category(std::string_view name) {
    auto& categories = RunGlobal<DebugRegistry>().Categories;
    const auto found = std::ranges::find(categories, name, &DebugCategory::Name);
    return found != categories.end() ? *found : categories.emplace_back(std::string(name));
}

const std::deque<DebugCategory>& Categories() {
    return RunGlobal<DebugRegistry>().Categories;
}

// The first match in category order wins when names repeat. Adding options to that category later
// may invalidate the pointer.
const DebugOption* Find(std::string_view name) {
    for (const auto& category : Categories()) {
        const auto found = std::ranges::find(category.Options(), name, &DebugOption::Name);
        if (found != category.Options().end())
            return &*found;
    }
    return nullptr;
}

void HidePanel() {
    HideRequested().Invoke();
}

const Event<>& HideRequested() {
    return RunGlobal<DebugRegistry>().HideRequested;
}

} // namespace DebugOptions
} // namespace backline

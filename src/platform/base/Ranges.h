#pragma once

#include <algorithm>
#include <functional>

namespace backline {

template <std::ranges::forward_range Range, class T, class Projection = std::identity>
bool Contains(const Range& range, const T& value, Projection projection = {}) {
    return std::ranges::find(range, value, projection) != std::ranges::end(range);
}

} // namespace backline

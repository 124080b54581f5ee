#pragma once

#include "core/observable/ObservableProperty.h"

#include <cstdint>
#include <string>

namespace backline {

using BoolProperty = ObservableProperty<bool>;
using IntProperty = ObservableProperty<int>;
using LongProperty = ObservableProperty<std::int64_t>;
using FloatProperty = ObservableProperty<float>;
using DoubleProperty = ObservableProperty<double>;

extern template class ObservableProperty<bool>;
extern template class ObservableProperty<int>;
extern template class ObservableProperty<float>;
extern template class ObservableProperty<std::string>;

/// The current language's text for a key.
std::string Localize(std::string_view key);

/// As above, with its "{0}" places filled in.
template <class First, class... Rest>
std::string Localize(std::string_view key, const First& first, const Rest&... rest) {
    return Format(Localize(key), first, rest...);
}

class StringProperty : public ObservableProperty<std::string> {
public:
    void SetLocalized(std::string_view key) { Set(Localize(key)); }
    /// Shows the argument itself when it is no key.
    void SetLocalizedOrTitle(std::string_view keyOrTitle);
};

} // namespace backline

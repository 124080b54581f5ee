#pragma once

#include <type_traits>

namespace backline {

template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;

template <template <class...> class Template, class... Args>
inline constexpr bool IsInstanceOf<Template<Args...>, Template> = true;

} // namespace backline

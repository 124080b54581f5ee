#pragma once

#include <memory>
#include <string_view>

namespace backline {

class Sprite;

/// A white Material Design icon, 96 units square, by its name ("chevron-left"); null when there is none.
std::shared_ptr<Sprite> FindIcon(std::string_view name);

} // namespace backline

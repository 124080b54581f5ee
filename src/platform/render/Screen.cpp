/*
 * Holds the one screen size that the whole process shares.
 */
#include "platform/render/Screen.h"

#include "platform/base/Global.h"

namespace backline::Screen {
namespace {

constexpr glm::ivec2 FirstSize(1920, 1080);
constinit glm::ivec2 current = FirstSize;
const bool startsAfresh = OnStartAfresh([] { current = FirstSize; });

} // namespace

glm::ivec2 Size() {
    return current;
}

void SetSize(glm::ivec2 size) {
    // At least one pixel a side: 0 by 0 becomes 1 by 1, and `Aspect` never divides by zero.
    current = glm::max(size, 1);
}

float Aspect() {
    return static_cast<float>(current.x) / static_cast<float>(current.y);
}

} // namespace backline::Screen

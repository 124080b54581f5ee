#include "platform/render/Screen.h"

namespace backline::Screen {
namespace {

constinit glm::ivec2 current(1920, 1080);

} // namespace

glm::ivec2 Size() {
    return current;
}

void SetSize(glm::ivec2 size) {
    current = glm::max(size, 1);
}

float Aspect() {
    return static_cast<float>(current.x) / static_cast<float>(current.y);
}

} // namespace backline::Screen

#pragma once

#include <glm/vec2.hpp>

/// The surface that the game is shown on. Positions on it are pixels from the bottom left.
namespace backline::Screen {

/// 1920 by 1080 until a host sets it.
glm::ivec2 Size();
void SetSize(glm::ivec2 size);
/// Width over height.
float Aspect();

} // namespace backline::Screen

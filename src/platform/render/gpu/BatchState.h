#pragma once

#include <glm/glm.hpp>

namespace backline {

enum class StencilUse { None, Write, Inside, Outside };

/// What triangles must have in common, besides their texture, to go out in one draw call.
struct BatchState {
    /// Left, bottom, right and top, in pixels.
    glm::ivec4 Scissor{0};
    float Desaturation = 0;
    float Dissolve = 0;
    StencilUse Stencil = StencilUse::None;
    /// Drawn without blending, which lets a tiled driver drop whatever it covers.
    bool Opaque = false;

    bool HasEffect() const { return Desaturation > 0 || Dissolve > 0 || Stencil == StencilUse::Write; }

    bool operator==(const BatchState&) const = default;
};

} // namespace backline

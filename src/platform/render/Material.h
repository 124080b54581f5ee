#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Color.h"

namespace backline {

class Painter;

/// A look that meshes, particles and images can share: a change shows on all of them.
class Material : public Asset {
    BACKLINE_TYPE(Asset);

public:
    std::shared_ptr<Sprite> Texture;
    backline::Color Color;
    /// These two need a texture that repeats.
    glm::vec2 TextureOffset{0};
    glm::vec2 TextureScale{1};
    /// 0 covers what lies behind, 1 adds light to it.
    float Additive = 0;
    /// 0 is whole, 1 is gone.
    float Dissolve = 0;
    float Desaturation = 0;
    /// A mesh with normals takes this colour where it turns from the light; white leaves it unlit.
    backline::Color ShadeColor;
    /// In world space.
    glm::vec3 TowardsLight{-0.5f, 0.5f, -0.7f};

    /// By a field's name. Both throw KeyNotFound.
    backline::Color GetColor(std::string_view property);
    void SetColor(std::string_view property, backline::Color color);

    /// Gives the painter the colour and the effects; the texture is the caller's to draw.
    void ApplyTo(Painter& painter) const;
    glm::vec2 MapUv(glm::vec2 uv) const { return uv * TextureScale + TextureOffset; }
};

} // namespace backline

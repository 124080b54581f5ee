#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace backline {

struct Ray {
    glm::vec3 Origin{0};
    /// Of length 1.
    glm::vec3 Direction{0, 0, 1};

    glm::vec3 At(float distance) const { return Origin + Direction * distance; }
};

/// Looks along its object's z axis, with x to the right and y upwards.
class Camera : public Component {
    BACKLINE_TYPE(Component);

public:
    bool Orthographic = false;
    /// Half the height of an orthographic view.
    float OrthographicSize = 5.4f;
    /// From the bottom to the top of a perspective view, in degrees.
    float FieldOfView = 60;
    /// On a screen narrower than this, the view grows upwards and downwards and keeps its width.
    float NarrowestAspect = 0;
    /// Cameras draw in rising order, each over the last.
    int Depth = 0;
    /// The object layers that it sees; all when empty. "Default" is that of objects with no layer on or above them.
    std::vector<std::string> Layers;
    /// Only the first camera's shows.
    Color Background = Color::Black();

    /// The enabled camera tagged "MainCamera", or else the first that draws; null when there is none.
    static Camera* Main();
    /// The enabled ones, in the order in which they draw.
    static std::span<Camera* const> All();

    bool Sees(std::string_view layer) const;
    /// Half the view's width and height: in world units when orthographic, and otherwise one unit ahead.
    glm::vec2 HalfExtent() const;
    glm::mat4 View() const;
    glm::mat4 Projection() const;

    /// Pixels, and in z the distance ahead of the camera.
    glm::vec3 WorldToScreen(glm::vec3 point) const;
    glm::vec3 ScreenToWorld(glm::vec2 pixel, float distanceAhead) const;
    Ray ScreenToRay(glm::vec2 pixel) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace backline

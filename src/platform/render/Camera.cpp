/*
 * Keeps the list of enabled cameras and converts between world space, view space and pixels.
 * OnEnable and OnDisable maintain the list, and All puts it in drawing order on request.
 * HalfExtent is the common measure: Projection, WorldToScreen and ScreenToWorld all scale by it,
 * so drawing and picking agree.
 */
#include "platform/render/Camera.h"

#include "platform/base/Global.h"
#include "platform/render/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace backline {
namespace {

constexpr float Near = 0.01f;
constexpr float Far = 1000;

struct EnabledCameras : std::vector<Camera*> {};

} // namespace

BACKLINE_MEMBERS(Camera, Orthographic, OrthographicSize, FieldOfView, NarrowestAspect, Depth, Layers, Background);

Camera* Camera::Main() {
    const auto cameras = All();
    const auto tagged =
        std::ranges::find_if(cameras, [](Camera* camera) { return camera->Owner().Tag == "MainCamera"; });
    if (tagged != cameras.end())
        return *tagged;
    return cameras.empty() ? nullptr : cameras.front();
}

std::span<Camera* const> Camera::All() {
    auto& cameras = RunGlobal<EnabledCameras>();
    // Depth can change at any time, so the order is tested on every call. The stable sort keeps
    // cameras of equal depth in their previous order. The returned span views the list itself, so
    // enabling or disabling a camera while iterating invalidates it.
    if (!std::ranges::is_sorted(cameras, {}, &Camera::Depth))
        std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

bool Camera::Sees(std::string_view layer) const {
    return Layers.empty() || std::ranges::find(Layers, layer.empty() ? "Default" : layer) != Layers.end();
}

glm::vec2 Camera::HalfExtent() const {
    const float aspect = Screen::Aspect();
    const float height = Orthographic ? OrthographicSize : std::tan(glm::radians(FieldOfView) / 2);
    // Both axes grow by the same factor: at aspect 0.5 with NarrowestAspect 1 the factor is 2,
    // which restores the width of a square view and doubles the height.
    return glm::vec2(aspect, 1) * height * std::max(NarrowestAspect / aspect, 1.0f);
}

glm::mat4 Camera::View() const {
    return glm::translate(glm::mat4_cast(glm::inverse(Owner().WorldOrientation())), -Owner().WorldPosition());
}

glm::mat4 Camera::Projection() const {
    const glm::vec2 half = HalfExtent();
    // The near plane lies at -Far, so an orthographic camera also shows what is behind it.
    if (Orthographic)
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -Far, Far);
    // In perspective half.y is a tangent, so the arctangent recovers the angle, including any
    // growth for a narrow screen.
    return glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, Near, Far);
}

glm::vec3 Camera::WorldToScreen(glm::vec3 point) const {
    const glm::vec3 seen = View() * glm::vec4(point, 1);
    // In perspective a point behind the camera has a negative z and a mirrored pixel, so z tells
    // whether the pixel is usable.
    const glm::vec2 fromCenter = glm::vec2(seen) / (HalfExtent() * (Orthographic ? 1 : seen.z));
    return {(fromCenter + 1.0f) / 2.0f * glm::vec2(Screen::Size()), seen.z};
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 pixel, float distanceAhead) const {
    const glm::vec2 fromCenter = pixel / glm::vec2(Screen::Size()) * 2.0f - 1.0f;
    const glm::vec3 seen(fromCenter * HalfExtent() * (Orthographic ? 1 : distanceAhead), distanceAhead);
    return Owner().WorldPosition() + Owner().WorldOrientation() * seen;
}

Ray Camera::ScreenToRay(glm::vec2 pixel) const {
    // At distance 0 a perspective ray starts at the camera itself, an orthographic one beside it
    // in the camera's plane.
    const glm::vec3 origin = ScreenToWorld(pixel, 0);
    return {origin, glm::normalize(ScreenToWorld(pixel, 1) - origin)};
}

void Camera::OnEnable() {
    RunGlobal<EnabledCameras>().push_back(this);
}

void Camera::OnDisable() {
    std::erase(RunGlobal<EnabledCameras>(), this);
}

} // namespace backline

#include "platform/base/Clock.h"
#include "platform/base/Global.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/LayoutRect.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"
#include "screens/worldmap/globe/WorldMapHelpers.h"
#include "ui/bindings/ViewBinding.h"
#include "ui/navigation/UICanvas.h"

// What stands on the globe. The map's camera is orthographic and unturned, so the viewer is always along -z.

namespace backline {
namespace {

/// 1 on the side that faces the viewer, falling to 0 at the horizon. `outward` points from the globe's centre.
float Visibility(glm::vec3 outward) {
    return glm::smoothstep(0.0f, 0.3f, -glm::normalize(outward).z);
}

/// The panels of the interface that are shown over the globe now.
struct GlobeCovers : std::vector<const LayoutRect*> {};

float Area(const Rect& rect) {
    const glm::vec2 size = glm::max(rect.Size(), glm::vec2(0));
    return size.x * size.y;
}

/// How much of `rect`, from 0 to 1, lies under the panels over the globe.
float Covered(const Rect& rect) {
    const float area = Area(rect);
    if (area <= 0)
        return 0;
    float covered = 0;
    for (const LayoutRect* cover : RunGlobal<GlobeCovers>()) {
        const Rect panel = cover->ScreenRect();
        covered += Area({glm::max(rect.Min, panel.Min), glm::min(rect.Max, panel.Max)});
    }
    return glm::min(covered / area, 1.0f);
}

} // namespace

/// Marks a panel of the interface that the globe's markers fade behind while it is shown.
class CoversGlobeMarkers : public Component {
    BACKLINE_TYPE(Component);

    void OnEnable() override {
        _rect = &Owner().Require<LayoutRect>();
        RunGlobal<GlobeCovers>().push_back(_rect);
    }
    void OnDisable() override { std::erase(RunGlobal<GlobeCovers>(), _rect); }

    const LayoutRect* _rect = nullptr;
};
BACKLINE_MEMBERS(CoversGlobeMarkers);

/// Puts its object at a (latitude, longitude) of the globe that is its parent.
class GlobeCoordinatesPositionBinding : public PropertyBinding<glm::vec2> {
    BACKLINE_TYPE(OneWayBinding);

    void PropertyUpdated(const glm::vec2& coordinates) override {
        Owner().SetPosition(WorldMapHelpers::GetSpherePointFromLatLon(coordinates.x, coordinates.y, 0));
    }
};
BACKLINE_MEMBERS(GlobeCoordinatesPositionBinding);

/// Lays a marker flat on the globe that is its parent, and keeps the marker's `Upright` part facing the viewer.
class WorldMapNodeAligner : public Component {
    BACKLINE_TYPE(Component);

    void LateUpdate() override {
        Object& marker = Owner();
        // Its coordinates are bound some time after it starts.
        if (marker.Position() == glm::vec3(0))
            return marker.SetScale(glm::vec3(0));
        marker.SetOrientation(glm::quatLookAtLH(-glm::normalize(marker.Position()), glm::vec3(0, 1, 0)));
        marker.SetScale(glm::vec3(Visibility(marker.WorldPosition() - marker.Parent()->WorldPosition())));
        _upright->SetOrientation(glm::inverse(marker.WorldOrientation()));
        if (_pin && _face && _label)
            FadeUnderCovers();
    }

    /// A pin that has gone under a panel fades out, rather than peek out from behind its edge with half a name.
    void FadeUnderCovers() const {
        const Rect face = _face->ScreenRect();
        const Rect label = _label->ScreenRect();
        const float covered = Covered({glm::min(face.Min, label.Min), glm::max(face.Max, label.Max)});
        const float shown = 1 - glm::smoothstep(0.1f, 0.3f, covered);
        const float step = Clock::DeltaTime() / _fadeTime;
        _pin->Alpha = glm::clamp(shown, _pin->Alpha - step, _pin->Alpha + step);
    }

    Handle<Object> _upright;
    /// What fades, and the picture and name that tell how much of it is covered; its pointer may well be.
    Handle<CanvasGroup> _pin;
    Handle<LayoutRect> _face;
    Handle<LayoutRect> _label;
    /// Seconds from shown to gone.
    float _fadeTime = 0.2f;
};
BACKLINE_MEMBERS(WorldMapNodeAligner, _upright, _pin, _face, _label, _fadeTime);

/// Dots that travel over the globe from each child of its object to the next.
class TourRoute : public Renderer {
    BACKLINE_TYPE(Renderer);

    void Draw(Painter& painter) override {
        painter.MultiplyTransform(glm::inverse(Owner().WorldMatrix()));
        if (_dot)
            ForEachDot([&](const Rect& dot) { painter.DrawSprite(*_dot, dot, _color); });
    }

    std::vector<Rect> Landmarks() const override {
        std::vector<Rect> dots;
        if (const Camera* camera = Camera::Main())
            ForEachDot([&](const Rect& dot) { dots.push_back(OnScreen(*camera, dot)); });
        return dots;
    }

    static Rect OnScreen(const Camera& camera, const Rect& dot) {
        const glm::vec2 low(camera.WorldToScreen(glm::vec3(dot.Min, 0)));
        const glm::vec2 high(camera.WorldToScreen(glm::vec3(dot.Max, 0)));
        return {glm::min(low, high), glm::max(low, high)};
    }

    /// Calls `visit` with the square, in world space, of each dot that shows: on the side that faces the viewer, and,
    /// as a pin, not under a panel.
    void ForEachDot(const std::invocable<const Rect&> auto& visit) const {
        const Camera* camera = Camera::Main();
        const auto shows = [&](const Rect& dot) { return !camera || Covered(OnScreen(*camera, dot)) < 0.5f; };
        ForEachDotOnFace([&](const Rect& dot) {
            if (shows(dot))
                visit(dot);
        });
    }

    void ForEachDotOnFace(const std::invocable<const Rect&> auto& visit) const {
        const auto stops = Owner().Children();
        for (std::size_t i = 1; i < stops.size(); ++i) {
            if (stops[i - 1]->Position() != stops[i]->Position())
                ForEachDotOfLeg(stops[i - 1]->Position(), stops[i]->Position(), visit);
        }
    }

    void ForEachDotOfLeg(glm::vec3 from, glm::vec3 to, const std::invocable<const Rect&> auto& visit) const {
        const glm::quat turn(from, to);
        const float step = glm::radians(_spacing);
        const auto drift = static_cast<float>(glm::fract(Clock::Time()));
        for (float angle = drift * step; angle < glm::angle(turn); angle += step) {
            const glm::vec3 point = Owner().LocalToWorld(glm::angleAxis(angle, glm::axis(turn)) * from);
            const float radius = _dotRadius * Visibility(point - Owner().WorldPosition());
            const glm::vec2 centre(point);
            if (radius > 0)
                visit(Rect{centre - radius, centre + radius});
        }
    }

    std::shared_ptr<Sprite> _dot;
    Color _color;
    float _dotRadius = 0.046f;
    /// Degrees between two dots.
    float _spacing = 2.6f;
};
BACKLINE_MEMBERS(TourRoute, _dot, _color, _dotRadius, _spacing);

/// Has the canvas on its object touched through the interface's camera.
class SetCameraWithTagToCanvas : public Component {
    BACKLINE_TYPE(Component);

    void Start() override { Owner().Require<Canvas>().WorldCamera = InterfaceCamera(); }
};
BACKLINE_MEMBERS(SetCameraWithTagToCanvas);

/// A designer's note of a place on the globe.
class PointOfInterest : public Component {
    BACKLINE_TYPE(Component);

    std::string _name;
    float _lat = 0;
    float _lon = 0;
};
BACKLINE_MEMBERS(PointOfInterest, _name, _lat, _lon);

} // namespace backline

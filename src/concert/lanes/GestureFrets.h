#pragma once

#include "concert/level/RhythmGameLevelInfo.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace backline {

class LineShape;
class SpriteRenderer;

/// The stretch of a lane, along its z axis, on which notes can be seen.
struct VisibleStretch {
    float Near = 0;
    /// From here to `Far`, a note fades away.
    float FadeStart = 0;
    float Far = 0;

    float AlphaAt(float z) const { return z < Near ? 0 : InverseLerp(Far, FadeStart, z); }
};

/// The view of one note. It is a child of its lane, so its points are in the lane's space.
class IGestureFret : public Component {
    BACKLINE_TYPE(Component);

public:
    glm::vec3 StartPoint() const { return Owner().Position(); }
    virtual glm::vec3 EndPoint() const { return StartPoint(); }
    Object& Self() const { return Owner(); }
    /// The song time at which its head reaches the input circle.
    float TargetTime() const { return _targetTime; }

    /// Hides what lies off the lane, as a long hold or a rewound note does.
    virtual void CropTo(const VisibleStretch& stretch);
    /// Greys it until it is next initialised.
    virtual void MarkAsMiss();

protected:
    void Reset(float targetTime);

private:
    std::vector<Handle<SpriteRenderer>> _sprites;
    Color _missTint = Color::White();
    Color _tint = Color::White();
    float _targetTime = 0;
};

class TapGestureFret : public IGestureFret {
    BACKLINE_TYPE(IGestureFret);

public:
    void Inititalize(float targetTime) { Reset(targetTime); }
};

class FlickGestureFret : public IGestureFret {
    BACKLINE_TYPE(IGestureFret);

public:
    /// Turned about its y axis to the flick's direction.
    Handle<Object> ArrowsObject;

    void Initialize(backline::GestureDirection direction, float targetTime);
    backline::GestureDirection GestureDirection() const { return _direction; }

private:
    backline::GestureDirection _direction{};
};

class HoldGestureFret : public IGestureFret {
    BACKLINE_TYPE(IGestureFret);

public:
    /// A child that marks the tail.
    Handle<Object> EndPointForHold;
    Handle<LineShape> BodyLine;
    Handle<LineShape> BodyLineOutline;
    Color MissColorForBodyLine;
    Color MissColorForOutline;
    Color OutlineColor;
    Color BodyDefaultColor;
    Color BodyHighlightColor;
    float BlinkingTime = 0.2f;
    bool PlayerInteractedWithThisGesture = false;

    void Initialize(float targetTime, float endTargetTime);
    float EndTargetTime() const { return _endTargetTime; }
    bool IsMiss() const { return _isMiss; }
    glm::vec3 EndPoint() const override { return StartPoint() + EndPointForHold->Position(); }

    /// Takes a position in the scene.
    void SetEndPosition(glm::vec3 position);
    void CropTo(const VisibleStretch& stretch) override;
    void MarkAsMiss() override;
    void StartBlinking();

private:
    void OnDisable() override { _blinking.Kill(); }

    float _endTargetTime = 0;
    bool _isMiss = false;
    Tween _blinking;
};

/// Turns the flick effect the way the flick went.
class EffectDirectionRotator : public Component {
    BACKLINE_TYPE(Component);

public:
    Handle<Object> RotationTarget;

    void SetDirection(GestureDirection direction);

private:
    void OnCreate() override { _angles = RotationTarget->Rotation(); }

    glm::vec3 _angles{0};
};

/// Clockwise from north.
constexpr float DegreesOf(GestureDirection direction) {
    return static_cast<float>(direction) * 45;
}

} // namespace backline

/*
 * Draws the notes of a lane, from their initialisation through cropping to the look of a miss.
 * Initialising resets the tint and `MarkAsMiss` changes it, but only `CropTo` puts it on the
 * sprites, so a new tint shows at the next crop. A hold also has a body of two lines, which are
 * coloured directly and clipped to the visible stretch.
 */
#include "concert/lanes/GestureFrets.h"

#include "platform/render/Shapes.h"
#include "platform/render/SpriteRenderer.h"

namespace backline {

BACKLINE_MEMBERS(IGestureFret, _sprites, _missTint);
BACKLINE_MEMBERS(TapGestureFret);
BACKLINE_MEMBERS(FlickGestureFret, ArrowsObject);
BACKLINE_MEMBERS(HoldGestureFret, EndPointForHold, BodyLine, BodyLineOutline, MissColorForBodyLine, MissColorForOutline,
                 OutlineColor, BodyDefaultColor, BodyHighlightColor, BlinkingTime);
BACKLINE_MEMBERS(EffectDirectionRotator, RotationTarget, SetDirection);

void IGestureFret::Reset(float targetTime) {
    _targetTime = targetTime;
    _tint = Color::White();
}

void IGestureFret::CropTo(const VisibleStretch& stretch) {
    // The fade multiplies the tint's own alpha. With `FadeStart` at 8 and `Far` at 10, a head at 9
    // has half of it.
    const float alpha = _tint.A * stretch.AlphaAt(StartPoint().z);
    for (const auto& sprite : _sprites) {
        sprite->Color = _tint.WithAlpha(alpha);
        sprite->SetEnabled(alpha > 0);
    }
}

void IGestureFret::MarkAsMiss() {
    _tint = _missTint;
}

void FlickGestureFret::Initialize(backline::GestureDirection direction, float targetTime) {
    Reset(targetTime);
    _direction = direction;
    const glm::vec3 angles = ArrowsObject->Rotation();
    ArrowsObject->SetRotation({angles.x, DegreesOf(direction), angles.z});
}

void HoldGestureFret::Initialize(float targetTime, float endTargetTime) {
    Reset(targetTime);
    _endTargetTime = endTargetTime;
    PlayerInteractedWithThisGesture = false;
    _isMiss = false;
    BodyLine->Color = BodyDefaultColor;
    BodyLineOutline->Color = OutlineColor;
}

void HoldGestureFret::SetEndPosition(glm::vec3 position) {
    // The tail comes in scene space, but each line keeps its end in the space of its own object.
    BodyLine->End = BodyLine->Owner().WorldToLocal(position);
    BodyLineOutline->End = BodyLineOutline->Owner().WorldToLocal(position);
    EndPointForHold->SetWorldPosition(position);
}

void HoldGestureFret::CropTo(const VisibleStretch& stretch) {
    IGestureFret::CropTo(stretch);
    const float head = StartPoint().z;
    const float from = std::max(head, stretch.Near);
    // Clips only the drawn lines. `EndPoint` reads the tail object, which stays where it is, so
    // the full length returns as the lane moves on.
    const float to = std::min(EndPoint().z, stretch.Far);
    for (LineShape* line : {BodyLine.Get(), BodyLineOutline.Get()}) {
        // The line's z counts from the head: with the head at -2 and a visible stretch from 0 to
        // 10, a longer body is drawn from 2 to 12.
        line->From.z = from - head;
        line->End.z = to - head;
        // When the whole body is off the stretch, `from` is not below `to` and the line turns
        // invisible.
        line->Alpha = from < to ? stretch.AlphaAt(from) : 0;
        line->GradientTo = line->Color.WithAlpha(line->Color.A * stretch.AlphaAt(to));
    }
}

void HoldGestureFret::MarkAsMiss() {
    IGestureFret::MarkAsMiss();
    _isMiss = true;
    // The blinking writes the body's colour too, so it has to stop first or it would paint over
    // the miss colour.
    _blinking.Kill();
    BodyLine->Color = MissColorForBodyLine;
    BodyLineOutline->Color = MissColorForOutline;
}

void HoldGestureFret::StartBlinking() {
    // Runs back and forth until `MarkAsMiss` or `OnDisable` kills it.
    _blinking.To(BodyDefaultColor, BodyHighlightColor, BlinkingTime, [this](Color color) { BodyLine->Color = color; })
        .Loop(Tween::Forever, Tween::LoopType::Yoyo);
}

void EffectDirectionRotator::SetDirection(GestureDirection direction) {
    RotationTarget->SetRotation({_angles.x, DegreesOf(direction), _angles.z});
}

} // namespace backline

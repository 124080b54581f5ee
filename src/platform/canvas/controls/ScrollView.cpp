/*
 * Scrolls content along one axis by drag, wheel or code. `_offset` is the distance from the start,
 * and `MoveTo` turns it into the content's position. Drags move the content at once and only feed
 * `_velocity`; the wheel fills `_glide`, the distance still to go. `LateUpdate` then spends both
 * over the following frames, and springs the content back if it lies past an end.
 */
#include "platform/canvas/controls/ScrollView.h"

#include "platform/base/Clock.h"
#include "platform/canvas/pointer/HitTest.h"
#include "platform/input/Fingers.h"
#include "platform/render/Painter.h"
#include "platform/scene/ContentCheck.h"

namespace backline {
namespace {

constexpr float UnitsPerNotch = 160;
/// The share of a drag that moves content which is already past its end.
constexpr float Resistance = 0.35f;
// Rates of exponential decay, per second.
constexpr float Friction = 3;
constexpr float Spring = 16;
constexpr float VelocitySmoothing = 30;

} // namespace

BACKLINE_MEMBERS(ScrollView, Horizontal, Indicator, Offset, SetOffset, ScrollToStart, _content);

void ScrollView::Check(ContentCheck& check) {
    if (!_content)
        check.Fail("a ScrollView needs its Content");
}

float ScrollView::MaxOffset() const {
    return std::max((_content->Size() + _content->Margin().Total() - Layout().ContentRect().Size())[Axis()], 0.0f);
}

void ScrollView::MoveTo(float offset) {
    _offset = offset;
    // With y up, scrolling down moves the content up, while scrolling right moves it left.
    _content->SetAnchoredPosition(Horizontal ? glm::vec2(-offset, 0) : glm::vec2(0, offset));
}

void ScrollView::SetOffset(float offset) {
    if (!_content)
        return;
    // `MaxOffset` depends on laid out sizes, which may be out of date.
    if (IsActiveAndEnabled())
        Layout().RebuildLayout();
    _velocity = _glide = 0;
    MoveTo(offset > 0 ? std::min(offset, MaxOffset()) : 0);
}

void ScrollView::CenterOn(LayoutRect& item) {
    Layout().RebuildLayout();
    const glm::vec2 center = Owner().WorldToLocal(item.Owner().LocalToWorld({item.LocalRect().Center(), 0}));
    const glm::vec2 away = center - Layout().LocalRect().Center();
    // An item below the middle has a negative `away.y` and needs a larger offset, hence the sign.
    SetOffset(_offset + (Horizontal ? away.x : -away.y));
}

void ScrollView::OnDisable() {
    Base::OnDisable();
    _dragging = false;
    _velocity = _glide = 0;
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent&) {
    _velocity = _glide = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // A drag mostly across the axis goes to a handler further up, if there is one, until it ends.
    const bool across = std::abs(event.Delta[1 - Axis()]) > std::abs(event.Delta[Axis()]);
    _outer = dynamic_cast<IDragHandler*>(across ? FindHandler<IDragHandler>(Owner().Parent()) : nullptr);
    _dragging = !_outer;
    if (_outer)
        _outer->OnBeginDrag(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_outer)
        return _outer->OnDrag(event);
    // Converting both points gives the step in the view's own units, whatever the canvas scale.
    const auto from = Layout().ScreenToLocal(event.Position - event.Delta);
    const auto to = Layout().ScreenToLocal(event.Position);
    if (!from || !to || MaxOffset() == 0)
        return;
    const float step = Horizontal ? from->x - to->x : to->y - from->y;
    _draggedThisFrame += step;
    // Past an end, a step of 10 moves the content by 3.5.
    MoveTo(_offset + (_offset < 0 || _offset > MaxOffset() ? step * Resistance : step));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    _dragging = false;
    if (const auto outer = std::exchange(_outer, nullptr))
        outer->OnEndDrag(event);
}

void ScrollView::OnWheel(glm::vec2 steps) {
    const float notches = Horizontal ? steps.x - steps.y : -steps.y;
    _velocity = 0;
    // Adds to the glide under way, but its target stays in range: at offset 100 with a maximum of
    // 200, one notch of 160 leaves a glide of 100.
    _glide = std::clamp(_offset + _glide + notches * UnitsPerNotch, 0.0f, MaxOffset()) - _offset;
}

void ScrollView::LateUpdate() {
    const float seconds = Clock::DeltaTime();
    const auto share = [&](float rate) { return Fingers::DampenFactor(rate, seconds); };
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (_dragging) {
        // A frame of no duration would divide by zero.
        if (seconds > 0)
            _velocity = std::lerp(_velocity, dragged / seconds, share(VelocitySmoothing));
        return;
    }

    const float beyond = _offset - std::clamp(_offset, 0.0f, MaxOffset());
    // Nearly at rest, it lands exactly on its target and does not creep on.
    if (std::abs(_velocity) < 8 && std::abs(_glide) < 0.5f && std::abs(beyond) < 0.5f) {
        _velocity = 0;
        return MoveTo(_offset - beyond + std::exchange(_glide, 0));
    }
    const float friction = beyond == 0 ? Friction : 2 * Spring;
    // The distance covered while the speed decays: 300 units per second at a friction of 3 coasts
    // about 100 in all.
    const float coasted = _velocity * share(friction) / friction;
    const float glided = _glide * share(Spring);
    _velocity -= _velocity * share(friction);
    _glide -= glided;
    MoveTo(_offset + coasted + glided - beyond * share(Spring));
}

void ScrollView::DrawOverlay(Painter& painter) {
    constexpr float Thickness = 6;
    constexpr float Shortest = 48;
    const float range = MaxOffset();
    if (range < 1 || Indicator.A <= 0)
        return;
    const Rect box = Layout().LocalRect();
    const float view = box.Size()[Axis()];
    // A view of 400 with 1200 more to scroll gets a bar of 400 * 400 / 1600 = 100.
    const float length = std::max(view * view / (view + range), Shortest);
    const float start = (view - length) * std::clamp(_offset / range, 0.0f, 1.0f);
    // The vertical bar is measured down from the top right corner, since offset 0 is the top.
    const Rect bar = Horizontal ? Rect{box.Min + glm::vec2(start, 0), box.Min + glm::vec2(start + length, Thickness)}
                                : Rect{box.Max - glm::vec2(Thickness, start + length), box.Max - glm::vec2(0, start)};
    painter.DrawShape(bar, {.Fill = Indicator, .Radius = glm::vec4(Thickness)});
}

} // namespace backline

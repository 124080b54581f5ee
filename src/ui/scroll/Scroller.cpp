/*
 * Turns pointer and wheel input into OnScroll deltas, and takes back through SetEdgeDelta the gap
 * that the listener finds after a move. That call can come from inside OnScroll.Invoke, so code
 * around an Invoke must expect _inertia and _lastEdgeDelta to change. A drag moves the content
 * directly; a release, the wheel and a gap feed _inertia, which LateUpdate spends.
 */
#include "ui/scroll/Scroller.h"

#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

namespace backline {
namespace {

constexpr float WheelNotchDistance = 200;
/// A longer step would carry the content past the edge that it is easing towards.
constexpr float LongestStep = 0.05f;

} // namespace

BACKLINE_MEMBERS(Scroller);

void Scroller::Init(LayoutRect& viewport, ScrollAxis axis, Feel feel) {
    _viewport = viewport;
    _axis = axis;
    _feel = feel;
    ResetScrollingCache();
}

void Scroller::SetEdgeDelta(float edgeDelta, bool immediate) {
    _lastEdgeDelta = edgeDelta;
    if (_isDragging) {
        // The further past the end, the stiffer the drag: a gap of 100 in a viewport of 400 leaves
        // 0.75, and no gap leaves 1.
        _elasticity = 1 - InverseLerp(0, _axis.Length(_viewport->Size()), std::abs(edgeDelta));
        _inertia = 0;
    } else if (!IsZeroValue(edgeDelta)) {
        if (immediate)
            OnScroll.Invoke(std::exchange(_lastEdgeDelta, 0));
        else
            _inertia = _feel.Elasticity * edgeDelta;
    }
}

void Scroller::StopScrolling() {
    _isDragging = false;
    if (!IsZeroValue(_lastEdgeDelta))
        OnScroll.Invoke(std::exchange(_lastEdgeDelta, 0));
    ResetScrollingCache();
}

void Scroller::ResetScrollingCache() {
    _lastEdgeDelta = 0;
    _inertia = 0;
    _elasticity = 1;
}

void Scroller::OnInitializePotentialDrag(const PointerEvent& event) {
    if (IDragHandler* above = HandlerAbove())
        above->OnInitializePotentialDrag(event);
}

void Scroller::OnBeginDrag(const PointerEvent& event) {
    // With no handler above, even a drag across the axis scrolls this list.
    _parentHandler = _axis.IsAcross(event.Delta) ? HandlerAbove() : nullptr;
    if (_parentHandler)
        return _parentHandler->OnBeginDrag(event);
    const auto position = Map(event);
    if (_isLocked || !position)
        return;
    ResetScrollingCache();
    _startPosition = *position;
    _lastDelta = 0;
    _isDragging = true;
}

void Scroller::OnDrag(const PointerEvent& event) {
    if (_isDragging) {
        const float delta = TakeDragDelta(event);
        // Keeps the last real movement, so that a still moment just before the release doesn't
        // lose the fling.
        if (!IsZeroValue(delta))
            _lastDelta = delta;
        OnScroll.Invoke(delta);
    } else if (_parentHandler) {
        _parentHandler->OnDrag(event);
    }
}

void Scroller::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(_isDragging, false)) {
        const float delta = TakeDragDelta(event);
        _inertia = delta + _lastDelta;
        OnScroll.Invoke(delta);
        // Past an end, the pull back replaces the fling. A zero delta brings no fresh report from
        // DynamicScrollList, so the last known gap is applied here.
        SetEdgeDelta(_lastEdgeDelta, false);
    } else if (const auto above = std::exchange(_parentHandler, nullptr)) {
        above->OnEndDrag(event);
    }
}

void Scroller::OnWheel(glm::vec2 steps) {
    // Inertia carries the content Speed / Inertia times as far as itself.
    if (!_isLocked && !_isDragging && _feel.Speed > 0)
        _inertia += (steps.y - steps.x) * WheelNotchDistance * _feel.Inertia / _feel.Speed;
}

void Scroller::LateUpdate() {
    if (_isLocked || IsZeroValue(_inertia))
        return;
    const float seconds = std::min(Clock::DeltaTime(), LongestStep);
    const float step = _inertia * seconds * _feel.Speed;
    // Decays before the event, because SetEdgeDelta may set a new _inertia during it, which must
    // stay whole.
    _inertia *= 1 - Clamp01(seconds * _feel.Inertia);
    OnScroll.Invoke(step);
}

void Scroller::OnDisable() {
    Base::OnDisable();
    _isDragging = false;
    // Drops any fling and keeps just the pull back to the edge.
    _inertia = _feel.Elasticity * _lastEdgeDelta;
}

IDragHandler* Scroller::HandlerAbove() const {
    return Owner().Parent() ? Owner().Parent()->GetInParents<IDragHandler>() : nullptr;
}

std::optional<float> Scroller::Map(const PointerEvent& event) const {
    const auto local = _viewport ? _viewport->ScreenToLocal(event.Position) : std::nullopt;
    return local ? std::optional(_axis.Along(*local)) : std::nullopt;
}

float Scroller::TakeDragDelta(const PointerEvent& event) {
    // A position that can't be mapped counts as no movement.
    const float position = Map(event).value_or(_startPosition);
    const float moved = position - std::exchange(_startPosition, position);
    return _elasticity < 1 ? moved * _elasticity * _feel.Elasticity : moved;
}

} // namespace backline

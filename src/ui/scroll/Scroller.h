#pragma once

#include "platform/canvas/pointer/PointerEvent.h"
#include "platform/canvas/pointer/TouchArea.h"
#include "ui/scroll/ScrollAxis.h"

namespace backline {

/// Turns drags and the wheel into moves of a list's content, with inertia, and a rubber band at the ends of the data.
/// A positive delta moves the content towards its tail.
class Scroller : public TouchArea, public IDragHandler, public IWheelHandler {
    BACKLINE_TYPE(TouchArea);

public:
    struct Feel {
        float Speed = 15;
        /// The share of the inertia that is lost in a second.
        float Inertia = 3;
        float Elasticity = 0.5f;
    };

    Event<float> OnScroll;

    void Init(LayoutRect& viewport, ScrollAxis axis, Feel feel);
    /// Tells it the move that would close a gap at an end: made at once, eased into, or held against a drag.
    void SetEdgeDelta(float edgeDelta, bool immediate);
    /// Closes what gap there is and comes to rest.
    void StopScrolling();
    void ResetScrollingCache();
    /// A locked scroller still hands drags across its axis to the handler above it.
    void SetLocked(bool locked) { _isLocked = locked; }

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(glm::vec2 steps) override;

private:
    void LateUpdate() override;
    void OnDisable() override;
    IDragHandler* HandlerAbove() const;
    std::optional<float> Map(const PointerEvent& event) const;
    float TakeDragDelta(const PointerEvent& event);

    Handle<LayoutRect> _viewport;
    ScrollAxis _axis;
    Feel _feel;
    float _startPosition = 0;
    float _lastDelta = 0;
    float _inertia = 0;
    /// 1 is no resistance.
    float _elasticity = 1;
    float _lastEdgeDelta = 0;
    bool _isDragging = false;
    bool _isLocked = false;
    Handle<IDragHandler> _parentHandler;
};

} // namespace backline

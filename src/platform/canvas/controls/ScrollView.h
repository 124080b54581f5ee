#pragma once

#include "platform/canvas/pointer/PointerEvent.h"
#include "platform/canvas/pointer/TouchArea.h"
#include "platform/scene/Color.h"

namespace backline {

/// Shows part of a longer `Content`, a child anchored at its top or left, and moves it by wheel, drag and inertia.
class ScrollView : public TouchArea, public IDragHandler, public IWheelHandler {
    BACKLINE_TYPE(TouchArea);

public:
    bool Horizontal = false;
    /// The colour of the thin bar that shows how much more there is.
    Color Indicator = Color::Clear();

    /// How far it has been scrolled from the start.
    float Offset() const { return _offset; }
    /// Jumps there, as far as the content allows.
    void SetOffset(float offset);
    float MaxOffset() const;
    void ScrollToStart() { SetOffset(0); }
    /// Jumps so that something inside the content is in the middle.
    void CenterOn(LayoutRect& item);

    void Check(ContentCheck& check) override;
    void DrawOverlay(Painter& painter) override;
    void OnInitializePotentialDrag(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(glm::vec2 steps) override;

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;
    int Axis() const { return Horizontal ? 0 : 1; }
    void MoveTo(float offset);

    Handle<LayoutRect> _content;
    float _offset = 0;
    float _velocity = 0;
    /// What the wheel has asked for and not yet been given.
    float _glide = 0;
    bool _dragging = false;
    float _draggedThisFrame = 0;
    /// The handler further up that was given a drag across this one's axis.
    Handle<IDragHandler> _outer;
};

} // namespace backline

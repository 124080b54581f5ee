/*
 * Pins a rectangle to the parent edge where the list starts and turns a distance into a signed
 * position.
 */
#include "ui/scroll/ScrollAxis.h"

namespace backline {

void ScrollAxis::Place(LayoutRect& rect, float distance) const {
    Anchors edge{glm::vec2(0), glm::vec2(1)};
    // For Top, both y anchors are 1 and a distance of 100 becomes a y of -100.
    edge.Min[_index] = edge.Max[_index] = _sign > 0 ? 0 : 1;
    if (!rect.HasAnchor() || rect.Anchor() != edge) {
        rect.SetAnchor(edge);
        rect.SetPivotPoint((edge.Min + edge.Max) / 2.0f);
    }
    glm::vec2 position(0);
    position[_index] = distance * _sign;
    rect.SetAnchoredPosition(position);
}

} // namespace backline

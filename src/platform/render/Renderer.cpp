/*
 * Wraps each renderer's own drawing in a scope, so that `Draw` may change the painter's state
 * freely.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Painter.h"

namespace backline {

BACKLINE_MEMBERS(Renderer, SortingLayer, SortingOrder, MaskInteraction);

void Renderer::Paint(Painter& painter) {
    const Painter::Scope scope(painter);
    painter.SetTransform(Owner().WorldMatrix());
    Draw(painter);
}

} // namespace backline

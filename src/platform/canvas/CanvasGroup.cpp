/*
 * Hands an element's alpha or effect factor to the painter before its object and the children are
 * drawn.
 */
#include "platform/canvas/CanvasGroup.h"

#include "platform/render/Painter.h"
#include "platform/scene/Prefab.h"

namespace backline {

BACKLINE_MEMBERS(CanvasGroup, Alpha, Interactable, BlocksRaycasts);
BACKLINE_MEMBERS(CanvasEffect, EffectFactor);
BACKLINE_MEMBERS(UIDissolve);
BACKLINE_MEMBERS(UIEffect);

static const ObjectShorthand shorthand("CanvasGroup", {"alpha"});

void CanvasGroup::Prepare(Painter& painter) {
    // Multiplied, so nested groups combine: 0.5 within 0.5 draws at 0.25.
    painter.MultiplyAlpha(Alpha);
}

void UIDissolve::Prepare(Painter& painter) {
    painter.SetDissolve(EffectFactor);
}

void UIEffect::Prepare(Painter& painter) {
    painter.SetDesaturation(EffectFactor);
}

} // namespace backline

#pragma once

#include "platform/canvas/CanvasElement.h"

namespace backline {

/// Fades an object with everything below it, and switches off their controls or their touches.
/// At an alpha of 0 they are neither drawn nor touched.
class CanvasGroup : public CanvasElement {
    BACKLINE_TYPE(CanvasElement);

public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    bool HidesAll() const override { return Alpha <= 0; }
    bool PassesTouches() const override { return !BlocksRaycasts; }
    void Prepare(Painter& painter) override;
};

/// An effect on an object and everything below it, from 0 (none) to 1.
class CanvasEffect : public CanvasElement {
    BACKLINE_TYPE(CanvasElement);

public:
    float EffectFactor = 0;
};

class UIDissolve : public CanvasEffect {
    BACKLINE_TYPE(CanvasEffect);

public:
    void Prepare(Painter& painter) override;
};

/// Drains the colour.
class UIEffect : public CanvasEffect {
    BACKLINE_TYPE(CanvasEffect);

public:
    void Prepare(Painter& painter) override;
};

} // namespace backline

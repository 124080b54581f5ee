/*
 * Maps progress to the share of the way covered, answering both ends itself and leaving the curves
 * between them to tweeny. A curve may leave the range of 0 to 1 on its way: OutBack passes 1
 * before it settles.
 */
#include "platform/animation/Ease.h"

#include <tweeny/easing.h>

namespace backline {

float Eased(Ease ease, float progress) {
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;

    using tweeny::easing;
    // Each tweeny curve has a type of its own, hence the generic parameter. The float ends keep
    // the result a fraction.
    const auto along = [progress](auto curve) { return curve.run(progress, 0.0f, 1.0f); };
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::Step:
        // Progress from 1 on was answered above, so 0.99 still gives 0 here.
        return 0;
    case Ease::InSine:
        return along(easing::sinusoidalIn);
    case Ease::OutSine:
        return along(easing::sinusoidalOut);
    case Ease::InOutSine:
        return along(easing::sinusoidalInOut);
    case Ease::InQuad:
        return along(easing::quadraticIn);
    case Ease::OutQuad:
        return along(easing::quadraticOut);
    case Ease::InOutQuad:
        return along(easing::quadraticInOut);
    case Ease::InCubic:
        return along(easing::cubicIn);
    case Ease::OutCubic:
        return along(easing::cubicOut);
    case Ease::InOutCubic:
        return along(easing::cubicInOut);
    case Ease::InQuart:
        return along(easing::quarticIn);
    case Ease::OutQuart:
        return along(easing::quarticOut);
    case Ease::InOutQuart:
        return along(easing::quarticInOut);
    case Ease::InBack:
        return along(easing::backIn);
    case Ease::OutBack:
        return along(easing::backOut);
    case Ease::InOutBack:
        return along(easing::backInOut);
    case Ease::OutElastic:
        return along(easing::elasticOut);
    case Ease::OutBounce:
        return along(easing::bounceOut);
    }
    // Linear gets here through its break.
    return progress;
}

} // namespace backline

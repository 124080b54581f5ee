#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace backline {

class WidgetsViewport;

/// Brings one item of a list to the middle of its viewport, or a longer one to the head edge.
class ScrollNavigation : public Component {
    BACKLINE_TYPE(Component);

public:
    static constexpr float Duration = 0.33f;

    Event<float> OnScroll;
    Event<> OnScrollStarted;
    Event<> OnScrollFinished;

    /// `refill` gives widgets to the items that show after a reset. An index without an item does nothing.
    void CenterOnIndex(WidgetsViewport& widgets, int index, bool immediate, const std::function<void()>& refill);
    /// Ends a running navigation where it stands.
    void TryFinishScrollProcess();

private:
    void OnDisable() override { TryFinishScrollProcess(); }

    Tween _travel;
    float _travelled = 0;
};

} // namespace backline

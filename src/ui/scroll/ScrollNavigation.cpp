#include "ui/scroll/ScrollNavigation.h"

#include "ui/scroll/WidgetsViewport.h"

namespace backline {

BACKLINE_MEMBERS(ScrollNavigation, OnScrollStarted, OnScrollFinished);

void ScrollNavigation::CenterOnIndex(WidgetsViewport& widgets, int index, bool immediate,
                                     const std::function<void()>& refill) {
    if (!widgets.CheckItem(index))
        return;
    TryFinishScrollProcess();
    OnScrollStarted.Invoke();

    const bool wasShown = widgets.IsItemInsideViewport(index);
    const bool liesAhead = index >= widgets.HeadIndex();
    if (!wasShown) {
        widgets.ResetToIndex(index);
        refill();
    }
    // A viewport without a size shows nothing.
    if (!widgets.IsItemInsideViewport(index))
        return OnScrollFinished.Invoke();

    const ScrollSpan item = widgets.ItemSpan(index);
    const float view = widgets.ViewLength();
    float total = item.Length() > view ? -item.Head : view / 2 - item.Center();
    if (immediate) {
        OnScroll.Invoke(total);
        return OnScrollFinished.Invoke();
    }
    if (!wasShown) {
        // A step back, so that it arrives from the side on which it lay. An end of the data may cut the step short.
        const float before = widgets.Offset();
        OnScroll.Invoke(liesAhead ? view : -item.Length());
        total -= widgets.Offset() - before;
    }
    _travelled = 0;
    const auto travel = [this](float distance) { OnScroll.Invoke(distance - std::exchange(_travelled, distance)); };
    _travel.To(0.0f, total, Duration, travel, Ease::OutQuad).OnComplete([this] { OnScrollFinished.Invoke(); });
}

void ScrollNavigation::TryFinishScrollProcess() {
    if (!_travel.IsPlaying())
        return;
    _travel.Kill();
    OnScrollFinished.Invoke();
}

} // namespace backline

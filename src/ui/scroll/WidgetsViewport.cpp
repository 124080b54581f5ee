/*
 * Keeps an unbroken run of items on the content by growing and shrinking it at both ends.
 * _shown[i] belongs to item _headIndex + i, and _filled covers the whole run. Spans are kept in
 * content distances, so Move changes just _offset and the content's place; adding _offset gives
 * viewport distances. Views come from WidgetsPool, which keeps returned ones hidden for later
 * items of the same class.
 */
#include "ui/scroll/WidgetsViewport.h"

#include "core/observable/IViewModel.h"
#include "platform/base/Exception.h"
#include "ui/views/ViewBase.h"

namespace backline {

ViewBase& WidgetsPool::GetWidget(const std::shared_ptr<IViewModel>& item) {
    // The item's own class, not the interface, so that a view is reused only for the class it was
    // made for. The item must not be null.
    const std::type_index type = typeid(*item);
    const auto idle = std::find_if(_widgets.rbegin(), _widgets.rend(),
                                   [&](const WidgetInfo& info) { return !info.IsActive && info.ItemType == type; });
    WidgetInfo& info = idle != _widgets.rend()
                           ? *idle
                           : _widgets.emplace_back(WidgetInfo{type, _provider->GetNewWidget(*item, *_rootNode)});
    info.IsActive = true;
    info.Widget->Present(item);
    return *info.Widget;
}

void WidgetsPool::ReturnWidget(ViewBase& widget) {
    const auto info = std::ranges::find(_widgets, Handle(widget), &WidgetInfo::Widget);
    if (info == _widgets.end())
        Throw(ExceptionType::InvalidOperation, "Return widget before creation");
    info->IsActive = false;
    widget.Hide();
}

void WidgetsPool::Clear() {
    for (const WidgetInfo& info : std::exchange(_widgets, {})) {
        if (info.Widget)
            _provider->ReturnWidget(*info.Widget);
    }
}

WidgetsViewport::WidgetsViewport(Settings settings, const IItemsProvider& items,
                                 std::shared_ptr<IWidgetsProvider> widgets)
    : _settings(std::move(settings)), _items(items), _pool(std::move(widgets), _settings.Content->Owner()) {
    ResetToIndex(0);
}

void WidgetsViewport::ResetToIndex(int index) {
    for (const Shown& shown : std::exchange(_shown, {}))
        _pool.ReturnWidget(*shown.Widget);
    _headIndex = index;
    // The tail starts one spacing early, so that the first item lands at 0: with a spacing of 10,
    // -10 + 10.
    _filled = {0, -_settings.Spacing};
    Move(-_offset);
}

void WidgetsViewport::Move(float delta) {
    _offset += delta;
    _settings.Axis.Place(*_settings.Content, _offset);
}

bool WidgetsViewport::TryInflate(ItemsEdge edge) {
    const bool atTail = edge == ItemsEdge::Tail;
    const float next = atTail ? _filled.Tail + _settings.Spacing : _filled.Head - _settings.Spacing;
    const bool hasRoom = atTail ? next < Visible().Tail : next > Visible().Head;
    const auto item = hasRoom ? _items.GetItemByIndex(atTail ? EndIndex() : _headIndex - 1) : nullptr;
    if (!item)
        return false;

    ViewBase& widget = _pool.GetWidget(item);
    auto& rect = widget.Owner().GetOrAdd<LayoutRect>();
    // Placed before it is measured, since the stretch across the axis can change the length.
    _settings.Axis.Place(rect, next);
    rect.RebuildLayout();
    const float length = _settings.Axis.Length(rect.Size());
    if (atTail) {
        _filled.Tail = next + length;
        _shown.push_back({widget, {next, _filled.Tail}});
    } else {
        _filled.Head = next - length;
        _shown.push_front({widget, {_filled.Head, next}});
        --_headIndex;
        // The length is known only now. With next at -10 and a length of 40, the widget moves to
        // -50.
        _settings.Axis.Place(rect, _filled.Head);
    }
    // Keeps the siblings in reading order: a new tail goes last in a list that starts at the left
    // or top, and first in one that starts at the right or bottom.
    widget.Owner().SetSiblingIndex(atTail == _settings.Axis.RunsInReadingOrder() ? std::numeric_limits<int>::max() : 0);
    return true;
}

bool WidgetsViewport::TryDeflate(ItemsEdge edge) {
    if (_shown.empty())
        return false;
    // A copy, because its entry is popped before the widget is returned.
    const Shown last = edge == ItemsEdge::Tail ? _shown.back() : _shown.front();
    if (last.Span.Overlaps(Visible()))
        return false;

    if (edge == ItemsEdge::Tail) {
        _filled.Tail = last.Span.Head - _settings.Spacing;
        _shown.pop_back();
    } else {
        _filled.Head = last.Span.Tail + _settings.Spacing;
        _shown.pop_front();
        ++_headIndex;
    }
    _pool.ReturnWidget(*last.Widget);
    return true;
}

void WidgetsViewport::ItemRectChanged() {
    // Starts as if nothing were shown, so that the first widget keeps its head and the others
    // follow.
    _filled.Tail = _filled.Head - _settings.Spacing;
    for (auto& [widget, span] : _shown) {
        auto& rect = widget->Owner().Require<LayoutRect>();
        span.Head = _filled.Tail + _settings.Spacing;
        _settings.Axis.Place(rect, span.Head);
        rect.RebuildLayout();
        span.Tail = span.Head + _settings.Axis.Length(rect.Size());
        _filled.Tail = span.Tail;
    }
}

float WidgetsViewport::GetEdgeDelta() const {
    // A head of 0 at an offset of 30 leaves a gap and gives -30; an offset of -30 leaves none and
    // gives 0.
    if (!CheckItem(_headIndex - 1))
        return std::min(-(_filled.Head + _offset), 0.0f);
    // In a view of 400, a tail of 1000 at an offset of -650 shows at 350 and gives 50.
    if (!CheckItem(EndIndex()))
        return std::max(ViewLength() - (_filled.Tail + _offset), 0.0f);
    return 0;
}

ScrollSpan WidgetsViewport::ItemSpan(int index) const {
    if (!IsItemInsideViewport(index))
        Throw(ExceptionType::OutOfRange, "Invalid relative index {} {}", index - _headIndex, _shown.size());
    const ScrollSpan span = _shown[index - _headIndex].Span;
    return {span.Head + _offset, span.Tail + _offset};
}

ScrollSpan WidgetsViewport::Visible() const {
    const ScrollSpan whole = _settings.Axis.Span(_settings.Viewport->LocalRect());
    // A head padding of 20 and an offset of -100 put the origin at -80, so a viewport from 0 to
    // 400 shows 80 to 480 of the content.
    const float origin = _settings.Axis.Span(_settings.Viewport->ContentRect()).Head + _offset;
    return {whole.Head - origin, whole.Tail - origin};
}

} // namespace backline

#pragma once

#include "ui/scroll/ScrollAxis.h"
#include "ui/scroll/ScrollProviders.h"

#include <deque>
#include <typeindex>

namespace backline {

/// Keeps the widgets that have scrolled out of view, by the class of their items.
class WidgetsPool {
public:
    WidgetsPool(std::shared_ptr<IWidgetsProvider> provider, Object& rootNode)
        : _provider(std::move(provider)), _rootNode(rootNode) {}

    /// Shows the item in the idle widget that was made last, or in a new one.
    ViewBase& GetWidget(const std::shared_ptr<IViewModel>& item);
    void ReturnWidget(ViewBase& widget);
    /// Hands every widget, shown or idle, back to the provider.
    void Clear();

private:
    struct WidgetInfo {
        std::type_index ItemType;
        Handle<ViewBase> Widget;
        bool IsActive = false;
    };

    std::shared_ptr<IWidgetsProvider> _provider;
    Handle<Object> _rootNode;
    std::vector<WidgetInfo> _widgets;
};

/// The run of items that have widgets, laid end to end on the content. Distances are from the viewport's head edge,
/// inside its padding, and in the viewport's own units, so that a scaled or animated screen changes nothing.
class WidgetsViewport {
public:
    struct Settings {
        Handle<LayoutRect> Viewport;
        Handle<LayoutRect> Content;
        ScrollAxis Axis;
        float Spacing = 0;
    };

    /// The items provider must outlive it.
    WidgetsViewport(Settings settings, const IItemsProvider& items, std::shared_ptr<IWidgetsProvider> widgets);

    /// Takes every widget away, and makes `index` the next item, at the head edge.
    void ResetToIndex(int index);
    void Move(float delta);
    /// How far the content has moved since the last reset.
    float Offset() const { return _offset; }
    /// Gives the next item at that end a widget, if there is one and it would show.
    bool TryInflate(ItemsEdge edge);
    /// Takes away the widget at that end, if it is out of view.
    bool TryDeflate(ItemsEdge edge);
    /// Measures the widgets again and closes them up behind the first.
    void ItemRectChanged();
    /// The move that closes the gap between an end of the data and the viewport's edge. When both ends of the data are
    /// shown, only the head's gap counts: a short list lifted at its head stays where it was left.
    float GetEdgeDelta() const;

    bool CheckItem(int index) const { return _items.GetItemByIndex(index) != nullptr; }
    int HeadIndex() const { return _headIndex; }
    bool IsItemInsideViewport(int index) const { return index >= _headIndex && index < EndIndex(); }
    /// Throws OutOfRange for an item without a widget.
    ScrollSpan ItemSpan(int index) const;
    float ViewLength() const { return _settings.Axis.Length(_settings.Viewport->ContentRect().Size()); }

    void Shutdown() { _pool.Clear(); }

private:
    struct Shown {
        Handle<ViewBase> Widget;
        /// On the content.
        ScrollSpan Span;
    };

    int EndIndex() const { return _headIndex + static_cast<int>(_shown.size()); }
    /// What shows of the content, the padding included.
    ScrollSpan Visible() const;

    Settings _settings;
    const IItemsProvider& _items;
    WidgetsPool _pool;
    std::deque<Shown> _shown;
    int _headIndex = 0;
    /// From the first widget's head to the last one's tail; without widgets, the tail is one spacing before the head.
    ScrollSpan _filled;
    float _offset = 0;
};

} // namespace backline

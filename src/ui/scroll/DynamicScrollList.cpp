/*
 * Joins a scroller, a navigation and a run of widgets into one list. Both sources of movement
 * raise a delta that ends in Scroll, which moves the content, swaps widgets at its ends and
 * reports the remaining gap to the scroller. The scroller may answer with another delta from
 * within that call. The handlers exist only while _widgets does, so Scroll uses it unchecked.
 */
#include "ui/scroll/DynamicScrollList.h"

#include "platform/input/Keys.h"

namespace backline {

BACKLINE_MEMBERS(DynamicScrollList, _viewportNode, _contentNode, _alignment, _spacing, _speedCoef, _inertiaCoef,
                 _elasticityCoef, RefreshAll, ItemRectChanged, ScrollToIndex);

void DynamicScrollList::Init(const IItemsProvider& itemsProvider, std::shared_ptr<IWidgetsProvider> widgetsProvider) {
    Shutdown();
    EnsureNodes();
    const ScrollAxis axis(_alignment);
    _widgets.emplace(WidgetsViewport::Settings{_viewportNode, _contentNode, axis, _spacing}, itemsProvider,
                     std::move(widgetsProvider));
    _scroller->Init(*_viewportNode, axis, {_speedCoef, _inertiaCoef, _elasticityCoef});
    Listen();

    // The first fill reads the viewport's size, so the layout has to be settled before it.
    // _filledSize then keeps LateUpdate from filling again for the same size.
    _viewportNode->RebuildLayout();
    _filledSize = _viewportNode->Size();
    RefreshViewport(ItemsEdge::Tail, true);
}

// Only adds widgets; those out of view stay until RefreshViewport takes them away.
void DynamicScrollList::RefreshAll() {
    for (const ItemsEdge edge : {ItemsEdge::Head, ItemsEdge::Tail}) {
        while (_widgets && _widgets->TryInflate(edge)) {
        }
    }
}

void DynamicScrollList::ItemRectChanged() {
    if (_widgets)
        _widgets->ItemRectChanged();
    RefreshAll();
}

void DynamicScrollList::CenterOnIndex(int index, bool immediate) {
    if (_widgets)
        _scrollNavigation->CenterOnIndex(*_widgets, index, immediate,
                                         [this] { RefreshViewport(ItemsEdge::Tail, true); });
}

void DynamicScrollList::Shutdown() {
    if (!_widgets)
        return;
    // Must precede clearing the handlers: ending a running navigation raises OnScrollFinished,
    // whose handler unlocks the scroller. Otherwise it would still be locked after the next Init.
    if (_scrollNavigation)
        _scrollNavigation->TryFinishScrollProcess();
    _handlers.Clear();
    _widgets->Shutdown();
    _widgets.reset();
}

void DynamicScrollList::LateUpdate() {
    if (!_widgets)
        return;
    if (std::exchange(_filledSize, _viewportNode->Size()) != _viewportNode->Size())
        RefreshViewport(ItemsEdge::Tail, true);
    if (Keys::WentDown(Key::Space))
        RefreshAll();
}

void DynamicScrollList::EnsureNodes() {
    if (!_viewportNode) {
        _viewportNode = Owner().GetOrAdd<LayoutRect>();
        _viewportNode->Clip = true;
    }
    if (!_contentNode)
        _contentNode = Object::Create("Content", &_viewportNode->Owner()).Add<LayoutRect>();
    _scroller = Owner().GetOrAdd<Scroller>();
    _scrollNavigation = Owner().GetOrAdd<ScrollNavigation>();
}

void DynamicScrollList::Listen() {
    _handlers += _scroller->OnScroll.Subscribe([this](float delta) { Scroll(delta, false); });
    // The scroller is locked during a navigation and runs no inertia, so a gap at an end has to be
    // closed at once.
    _handlers += _scrollNavigation->OnScroll.Subscribe([this](float delta) { Scroll(delta, true); });
    _handlers += _scrollNavigation->OnScrollStarted.Subscribe([this] {
        _scroller->StopScrolling();
        _scroller->SetLocked(true);
    });
    _handlers += _scrollNavigation->OnScrollFinished.Subscribe([this] { _scroller->SetLocked(false); });
}

void DynamicScrollList::Scroll(float delta, bool immediateEdge) {
    if (IsZeroValue(delta))
        return;
    _widgets->Move(delta);
    RefreshViewport(delta > 0 ? ItemsEdge::Head : ItemsEdge::Tail, immediateEdge);
}

void DynamicScrollList::RefreshViewport(ItemsEdge exposed, bool immediateEdge) {
    // In turns, so that a long jump passes its items through a few widgets instead of making one for each.
    while (_widgets->TryDeflate(Opposite(exposed)) || _widgets->TryInflate(exposed)) {
    }
    // Without a first item the list is empty and has no end to pull back to.
    if (_widgets->CheckItem(0))
        _scroller->SetEdgeDelta(_widgets->GetEdgeDelta(), immediateEdge);
}

} // namespace backline

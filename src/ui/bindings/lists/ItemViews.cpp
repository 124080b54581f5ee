/*
 * Makes, discards and recycles the views of list items; the pool hands them out in the order of
 * their return and makes one only when none is left.
 */
#include "ui/bindings/lists/ItemViews.h"

#include "platform/base/Ranges.h"

namespace backline {

ViewBase& MakeItemView(const Prefab& itemTemplate, Object& parent) {
    const auto prepare = [](Object& item) {
        item.SetActive(false);
        if (!item.Get<ViewBase>())
            item.Add<ItemView>();
    };
    return itemTemplate.Instantiate(&parent, prepare).Require<ViewBase>();
}

void DiscardItemView(ViewBase& view) {
    view.Owner().Destroy();
    view.SetDataContext(nullptr);
}

ViewBase& ItemsObjectPool::Rent(const Prefab& itemTemplate, Object& parent) {
    while (!_waiting.empty()) {
        ViewBase* view = _waiting.front().Get();
        _waiting.pop_front();
        // A waiting view may have been destroyed meanwhile, so dead handles are dropped on the
        // way.
        if (view && !view->Owner().IsDestroyed())
            return *view;
    }
    return MakeItemView(itemTemplate, parent);
}

void ItemsObjectPool::Return(ViewBase& view) {
    view.Hide();
    // Queued twice, a view would be rented out for two items.
    if (!Contains(_waiting, Handle(view)))
        _waiting.emplace_back(view);
}

} // namespace backline

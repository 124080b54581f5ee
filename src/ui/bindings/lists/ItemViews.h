#pragma once

#include "platform/scene/Prefab.h"
#include "ui/views/ViewBase.h"

#include <deque>

namespace backline {

/// An instance of an item template, inactive until its view has been given an item. A template without a view of its
/// own gets an `ItemView`.
ViewBase& MakeItemView(const Prefab& itemTemplate, Object& parent);
/// Destroys the view's object but leaves its item alone, which the list owns and may still be showing elsewhere.
void DiscardItemView(ViewBase& view);

/// Item views that wait, inactive, among their parent's children.
class ItemsObjectPool {
public:
    /// The one that has waited longest, or a new one. It is still inactive.
    ViewBase& Rent(const Prefab& itemTemplate, Object& parent);
    void Return(ViewBase& view);

private:
    std::deque<Handle<ViewBase>> _waiting;
};

} // namespace backline

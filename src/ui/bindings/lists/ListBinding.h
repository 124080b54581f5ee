#pragma once

#include "platform/reactive/Routine.h"
#include "ui/bindings/ViewBinding.h"
#include "ui/bindings/lists/BoundList.h"
#include "ui/bindings/lists/ItemViews.h"

namespace backline {

/// A binding that shows a list's items through a template, which the content build checks against their class.
class ItemsBinding : public ViewBinding {
    BACKLINE_TYPE(ViewBinding);

public:
    std::shared_ptr<Prefab> ItemTemplate;

    void SetItems(const BoundList::Pointer& list);
    void Bind(BindingSet& set) override;
    void Check(ContentCheck& check) override;

protected:
    const BoundList& Items() const { return _items; }
    /// Another list, or none, was bound.
    virtual void OnItemsChanged() = 0;
    virtual void OnCollectionChanged(const CollectionChange& change) = 0;

private:
    BoundList _items;
};

/// Mirrors a list as the children of its object, reusing them. A newly bound list shows at once. A change is applied
/// from the next frame on, and drops what is left of the one before; an addition replaces all that shows.
class ListBinding : public ItemsBinding {
    BACKLINE_TYPE(ItemsBinding);

protected:
    using Item = std::shared_ptr<IViewModel>;

    void OnItemsChanged() override;
    void OnCollectionChanged(const CollectionChange& change) override;

    // Positions count every child of the object, shown or pooled.
    void AddItem(int index, const Item& item);
    void RemoveItem(int index, const Item& item);
    void ResetItem();

private:
    Routine Apply(CollectionChange change, std::vector<Item> newItems, std::vector<Item> oldItems);

    /// True makes all the items of an addition in one frame, false one a frame.
    bool _delayViewShowUntilAllCreated = false;
    ItemsObjectPool _pool;
    Subscription _itemCreation;
};

/// A mirror without a path or a pool, for code that hands it a list. It follows every change at once.
class ListView : public Component {
    BACKLINE_TYPE(Component);

public:
    std::shared_ptr<Prefab> ItemTemplate;

    void SetItems(const BoundList::Pointer& list);

private:
    void OnCollectionChanged(const CollectionChange& change);
    void AddItems(ViewModelSpan items);

    BoundList _items;
};

} // namespace backline

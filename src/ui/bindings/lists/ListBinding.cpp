/*
 * Keeps the children of an object in step with an observable list. `SetItems` follows a list: a
 * new one is shown as a whole, and its later changes arrive in `OnCollectionChanged`.
 * `ListBinding` applies them in a routine a frame later and recycles views through its pool, while
 * `ListView` applies them at once and makes and destroys views. Both find a view by its position
 * among the children and then compare its item, so a change whose position does not match what
 * shows is passed over.
 */
#include "ui/bindings/lists/ListBinding.h"

namespace backline {
namespace {

using Kind = CollectionChange::Kind;

/// Children that were destroyed in this frame do not count.
Object* ChildAt(const Object& parent, int index) {
    for (const auto& child : parent.Children()) {
        // The index only counts down at living children. With the first of three destroyed, index
        // 1 skips it, falls to 0 at the second and returns the third. A negative index finds
        // nothing.
        if (!child->IsDestroyed() && index-- == 0)
            return child.get();
    }
    return nullptr;
}

/// Null unless the child at that position shows the item.
ViewBase* ViewShowing(const Object& parent, int index, const std::shared_ptr<IViewModel>& item) {
    const Object* child = ChildAt(parent, index);
    auto* view = child ? child->Get<ViewBase>() : nullptr;
    return view && view->DataContext() == item ? view : nullptr;
}

// Uses just the first old and the first new item, so the change has to carry one of each.
void ReplaceItem(const Object& parent, const CollectionChange& change) {
    if (ViewBase* view = ViewShowing(parent, change.OldIndex, change.OldItems.front()))
        view->Present(change.NewItems.front());
}

void MoveItem(const Object& parent, const CollectionChange& change) {
    Object* moved = ChildAt(parent, change.OldIndex);
    // Destroyed children still take up sibling places, so the place is read from the child that
    // stands there. With one destroyed child in front, position 2 is sibling index 3.
    if (const Object* displaced = ChildAt(parent, change.NewIndex); moved && displaced)
        moved->SetSiblingIndex(displaced->SiblingIndex());
}

} // namespace

BACKLINE_MEMBERS(ItemsBinding, ItemTemplate);
BACKLINE_MEMBERS(ListBinding, _delayViewShowUntilAllCreated);
BACKLINE_MEMBERS(ListView, ItemTemplate);

void ItemsBinding::SetItems(const BoundList::Pointer& list) {
    // Binding the same list again changes nothing, so the views are not rebuilt.
    if (_items.Follow(list, [this](const CollectionChange& change) { OnCollectionChanged(change); }))
        OnItemsChanged();
}

void ItemsBinding::Bind(BindingSet& set) {
    set.OneWay<BoundList::Pointer>(WrappedPath(), [this](const BoundList::Pointer& list) { SetItems(list); });
}

void ItemsBinding::Check(ContentCheck& check) {
    Base::Check(check);
    CheckItemTemplate(check, ItemTemplate);
}

void ListBinding::OnItemsChanged() {
    // A change still waiting belongs to the list before, and would put its items among those of
    // the new one.
    _itemCreation.Dispose();
    ResetItem();
    for (int i = 0; i < Items().Count(); ++i)
        AddItem(i, Items().At(i));
}

void ListBinding::OnCollectionChanged(const CollectionChange& change) {
    // The items are copied here, while the notification is still running, because the routine
    // outlives it.
    _itemCreation = StartRoutine(Apply(change, {change.NewItems.begin(), change.NewItems.end()},
                                       {change.OldItems.begin(), change.OldItems.end()}));
}

Routine ListBinding::Apply(CollectionChange change, std::vector<Item> newItems, std::vector<Item> oldItems) {
    // The notification's own spans are gone by the next frame.
    change.NewItems = newItems;
    // The spans are set inside the routine because its parameters live in its own frame, and so
    // last across every wait.
    change.OldItems = oldItems;
    co_await WaitForFrame();

    switch (change.Action) {
    case Kind::Add:
        ResetItem();
        // The reset has cleared the children, so `i` is the place among the added items, not their
        // place in the list.
        for (int i = 0; i < std::ssize(newItems); ++i) {
            AddItem(i, newItems[i]);
            if (!_delayViewShowUntilAllCreated)
                co_await WaitForFrame();
        }
        break;
    case Kind::Remove:
        // The index stays the same for each item, because a removed view moves to the end and the
        // next one steps into its place. Taking B and C out of A, B, C, D looks at position 1 both
        // times.
        for (const Item& item : oldItems)
            RemoveItem(change.OldIndex, item);
        break;
    case Kind::Replace:
        ReplaceItem(Owner(), change);
        break;
    case Kind::Move:
        MoveItem(Owner(), change);
        break;
    case Kind::Reset:
        ResetItem();
        break;
    }
}

void ListBinding::AddItem(int index, const Item& item) {
    ViewBase& view = _pool.Rent(*ItemTemplate, Owner());
    // Pooled views stay among the children, wherever they were left, so a rented one must first be
    // moved to its place.
    view.Owner().SetSiblingIndex(index);
    view.Owner().Name = std::to_string(index);
    view.Present(item);
}

void ListBinding::RemoveItem(int index, const Item& item) {
    if (ViewBase* view = ViewShowing(Owner(), index, item)) {
        _pool.Return(*view);
        // Out of the way, so that the positions of the others go on matching the list's.
        view->Owner().SetSiblingIndex(std::numeric_limits<int>::max());
    }
}

void ListBinding::ResetItem() {
    // From the front, so that a refilled list gives each view the position that it had, and nothing jumps.
    for (const auto& child : Owner().Children()) {
        // Inactive children are skipped, as they wait in the pool already.
        if (auto* view = child->IsActiveSelf() ? child->Get<ViewBase>() : nullptr)
            _pool.Return(*view);
    }
}

void ListView::SetItems(const BoundList::Pointer& list) {
    if (_items.Follow(list, [this](const CollectionChange& change) { OnCollectionChanged(change); }))
        AddItems(_items.Items());
}

void ListView::OnCollectionChanged(const CollectionChange& change) {
    switch (change.Action) {
    case Kind::Add:
        return AddItems(change.NewItems);
    case Kind::Remove:
        for (const auto& item : change.OldItems) {
            // The index stays the same here too, since a discarded view is destroyed and `ChildAt`
            // no longer counts it.
            if (ViewBase* view = ViewShowing(Owner(), change.OldIndex, item))
                DiscardItemView(*view);
        }
        return;
    case Kind::Replace:
        return ReplaceItem(Owner(), change);
    case Kind::Move:
        return MoveItem(Owner(), change);
    case Kind::Reset:
        for (const auto& child : Owner().Children()) {
            if (auto* view = child->Get<ViewBase>())
                DiscardItemView(*view);
        }
    }
}

void ListView::AddItems(ViewModelSpan items) {
    for (const auto& item : items)
        MakeItemView(*ItemTemplate, Owner()).Present(item);
}

/// Shows the list's element at `Index`. While there is none, what shows stays.
class ListElementBinding : public ItemsBinding {
    BACKLINE_TYPE(ItemsBinding);

public:
    int Index = 0;

private:
    void OnItemsChanged() override {
        const auto item = Items().At(Index);
        // Most changes to a list leave this element alone, and the view is then not presented
        // again.
        if (!item || (_itemView && _itemView->DataContext() == item))
            return;
        // Made at the first item and kept for later ones, which are presented in the same view.
        if (!_itemView)
            _itemView = MakeItemView(*ItemTemplate, Owner());
        _itemView->Present(item);
    }

    // The kind of change does not matter, because any of them can put another item at `Index`.
    // When the first of two items is removed, index 0 gives the second.
    void OnCollectionChanged(const CollectionChange&) override { OnItemsChanged(); }

    Handle<ViewBase> _itemView;
};
BACKLINE_MEMBERS(ListElementBinding, Index);

} // namespace backline

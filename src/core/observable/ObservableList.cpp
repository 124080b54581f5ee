/*
 * Changes the list and tells its listeners what changed. Each change checks its indices and the
 * reentrancy guard before it touches `_items`, so a refused call leaves the list as it was.
 * `Announce` then raises the property events, and the collection event last, when the list already
 * has its new content. The item spans in a change view the method's own copies or its caller's
 * arguments, so a listener must copy whatever it wants to keep after the call.
 */
#include "core/observable/ObservableList.h"

#include "platform/base/Exception.h"

namespace backline {
namespace {

// Both ends are allowed. Callers pass `Count() - 1` to name an existing item and `Count()` to name
// a gap, so on an empty list the first form rejects 0 and the second accepts it.
void CheckIndex(int index, int last) {
    if (index < 0 || index > last)
        Throw(ExceptionType::OutOfRange, "ArgumentOutOfRangeException:{}", index);
}

} // namespace

BACKLINE_MEMBERS(IViewModel);
BACKLINE_MEMBERS(ObservableListBase, Count);

// Compares addresses, not contents. When an item is in the list twice, the first place wins, and
// `Remove` takes out only that one.
int ObservableListBase::IndexOf(const IViewModel* item) const {
    const auto place = std::ranges::find(_items, item, &std::shared_ptr<IViewModel>::get);
    return place == _items.end() ? -1 : static_cast<int>(place - _items.begin());
}

bool ObservableListBase::Remove(const IViewModel* item) {
    const int index = IndexOf(item);
    if (index >= 0)
        RemoveAt(index);
    return index >= 0;
}

void ObservableListBase::RemoveRange(int index, int count) {
    CheckIndex(index, Count() - 1);
    // With 5 items and index 3, count may be 0 to 2.
    CheckIndex(count, Count() - index);
    CheckReentrancy();
    const auto first = _items.begin() + index;
    // Copied before the erase, because the announcement still has to show the removed items and
    // keep them alive.
    const ItemList removed(first, first + count);
    _items.erase(first, first + count);
    Announce({.Action = CollectionChange::Kind::Remove, .OldItems = removed, .OldIndex = index});
}

void ObservableListBase::Move(int oldIndex, int newIndex) {
    const ItemList moved{ItemAt(oldIndex)};
    CheckIndex(newIndex, Count() - 1);
    CheckReentrancy();
    _items.erase(_items.begin() + oldIndex);
    // `newIndex` is the place after the removal: moving 0 to 2 in A, B, C leaves B, C, then gives
    // B, C, A.
    _items.insert(_items.begin() + newIndex, moved[0]);
    Announce({CollectionChange::Kind::Move, moved, moved, newIndex, oldIndex});
}

void ObservableListBase::Clear() {
    CheckReentrancy();
    _items.clear();
    // A default change is a `Reset` without items or indices.
    Announce({});
}

const std::shared_ptr<IViewModel>& ObservableListBase::ItemAt(int index) const {
    CheckIndex(index, Count() - 1);
    return _items[index];
}

void ObservableListBase::InsertItems(int index, const ItemList& items) {
    CheckIndex(index, Count());
    CheckReentrancy();
    _items.insert(_items.begin() + index, items.begin(), items.end());
    Announce({.Action = CollectionChange::Kind::Add, .NewItems = items, .NewIndex = index});
}

void ObservableListBase::SetItem(int index, std::shared_ptr<IViewModel> item) {
    const ItemList replaced{ItemAt(index)};
    CheckReentrancy();
    // Copied, not moved, because the announcement still views `item`.
    _items[index] = item;
    Announce({CollectionChange::Kind::Replace, {&item, 1}, replaced, index, index});
}

void ObservableListBase::Refill(const ItemList& items) {
    CheckReentrancy();
    _items.clear();
    InsertItems(0, items);
}

// A second listener would be told of the two changes in the wrong order.
void ObservableListBase::CheckReentrancy() const {
    if (_busyCount > 0 && CollectionChanged.ListenerCount() > 1)
        Throw(ExceptionType::InvalidOperation, "The list cannot change while it announces a change");
}

void ObservableListBase::Announce(const CollectionChange& change) {
    // Replacing and moving keep the size, so only the other kinds announce "Count".
    if (change.Action != CollectionChange::Kind::Replace && change.Action != CollectionChange::Kind::Move)
        PropertyChanged.Invoke("Count");
    PropertyChanged.Invoke("Item[]");

    // The destructor lowers the count even when a listener throws; otherwise the list would stay
    // busy. Nested changes raise it above 1.
    struct Busy {
        int& Count;
        ~Busy() { --Count; }
    } const busy{++_busyCount};
    CollectionChanged.Invoke(change);
}

} // namespace backline

#pragma once

#include "core/observable/ObservableList.h"

namespace backline {

/// The list that a component shows, and its subscription to that list's changes. No list counts as an empty one.
class BoundList {
public:
    using Pointer = std::shared_ptr<ObservableListBase>;

    /// False when it follows that list already.
    bool Follow(const Pointer& list, Event<CollectionChange>::Callback onChange) {
        if (list == _list)
            return false;
        _changes = list ? list->CollectionChanged.Subscribe(std::move(onChange)) : Subscription();
        _list = list;
        return true;
    }

    bool IsBound() const { return _list != nullptr; }
    ViewModelSpan Items() const { return _list ? _list->Items() : ViewModelSpan(); }
    int Count() const { return _list ? _list->Count() : 0; }
    /// Null outside the list.
    std::shared_ptr<IViewModel> At(int index) const { return index >= 0 && index < Count() ? Items()[index] : nullptr; }

private:
    Pointer _list;
    Subscription _changes;
};

} // namespace backline

#pragma once

#include "core/observable/IViewModel.h"

#include <ranges>
#include <span>

namespace backline {

using ViewModelSpan = std::span<const std::shared_ptr<IViewModel>>;

struct CollectionChange {
    enum class Kind { Add, Remove, Replace, Move, Reset };

    Kind Action = Kind::Reset;
    ViewModelSpan NewItems;
    ViewModelSpan OldItems;
    int NewIndex = -1;
    int OldIndex = -1;
};

/// A list of view models as bindings see it: they bind a `std::shared_ptr<ObservableListBase>`, or its "Count".
/// A wrong index throws OutOfRange. A change from inside a notification throws InvalidOperation, unless only one
/// listener is subscribed.
class ObservableListBase : public ObservableObject {
    BACKLINE_TYPE(ObservableObject);

public:
    Event<CollectionChange> CollectionChanged;

    ViewModelSpan Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    /// -1 when it is not in the list.
    int IndexOf(const IViewModel* item) const;
    bool Contains(const IViewModel* item) const { return IndexOf(item) >= 0; }

    bool Remove(const IViewModel* item);
    void RemoveAt(int index) { RemoveRange(index, 1); }
    void RemoveRange(int index, int count);
    void Move(int oldIndex, int newIndex);
    void Clear();

protected:
    using ItemList = std::vector<std::shared_ptr<IViewModel>>;

    const std::shared_ptr<IViewModel>& ItemAt(int index) const;
    void InsertItems(int index, const ItemList& items);
    void SetItem(int index, std::shared_ptr<IViewModel> item);
    /// Announces only the new items, as one addition at 0.
    void Refill(const ItemList& items);

private:
    void CheckReentrancy() const;
    void Announce(const CollectionChange& change);

    ItemList _items;
    int _busyCount = 0;
};

template <class TSource = IViewModel>
class ObservableList : public ObservableListBase {
public:
    using Item = TSource;
    using Pointer = std::shared_ptr<TSource>;

    Pointer operator[](int index) const { return std::static_pointer_cast<TSource>(ItemAt(index)); }
    /// A copy, so the list may change while it is walked.
    std::vector<Pointer> ToVector() const {
        std::vector<Pointer> items;
        for (const auto& item : Items())
            items.push_back(std::static_pointer_cast<TSource>(item));
        return items;
    }

    void Add(Pointer item) { Insert(Count(), std::move(item)); }
    void Insert(int index, Pointer item) { InsertItems(index, {std::move(item)}); }
    void AddRange(const std::vector<Pointer>& items) { InsertRange(Count(), items); }
    void InsertRange(int index, const std::vector<Pointer>& items) { InsertItems(index, {items.begin(), items.end()}); }
    void Replace(int index, Pointer item) { SetItem(index, std::move(item)); }

    /// From view models: a reset, then one addition. From records: a new item for each, announced as one addition.
    template <std::ranges::input_range Range>
    void Set(Range&& source) {
        ItemList items;
        if constexpr (std::convertible_to<std::ranges::range_value_t<Range>, Pointer>) {
            std::ranges::copy(source, std::back_inserter(items));
            Clear();
        } else {
            static_assert(ISettable<TSource, std::ranges::range_value_t<Range>>);
            for (auto&& data : source) {
                const auto item = MakeViewModel<TSource>();
                item->Set(data);
                items.push_back(item);
            }
        }
        Refill(items);
    }
};

} // namespace backline

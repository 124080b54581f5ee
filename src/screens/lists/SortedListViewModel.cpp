/*
 * Keeps a drop-down and a genre filter in step with the form that derives from it. A choice in
 * either is checked for a real change, passed to the form's hook and followed by MarkAsDirty;
 * Refresh then writes the resulting values to the properties.
 */
#include "screens/lists/SortedListViewModel.h"

#include "model/contracts/Navigation.h"

namespace backline {

BACKLINE_MEMBERS(SortedListViewModel, GenreName, GenreFilter, DropDown, OpenGenreFilter);

void SortedListViewModel::OpenGenreFilter() {
    Resolve<IPopups>().Open(PopupType::GenreFilterPopup,
                            GenreFilterState{Guard([this](GenreChoice filter) { ChooseFilter(filter); })});
}

int SortedListViewModel::Order() const {
    const int stored = StoredOrder();
    return stored >= 0 && stored < std::ssize(_orderKeys) ? stored : 0;
}

void SortedListViewModel::Initialize(const UserReadGuard&) {
    DropDown->Init(_orderKeys);
    DropDown->SelectedIndex.Set(Order());
}

void SortedListViewModel::Refresh(const UserReadGuard&) {
    // Two forms may share one stored order.
    DropDown->SelectedIndex.Set(Order());
    GenreName.Set(GenreFilterName(_filter));
    GenreFilter.Set(GenreFilterIndex(_filter));
}

void SortedListViewModel::OnEnable() {
    auto& selected = DropDown->SelectedIndex;
    _orderListener = selected.ValueChanged.Subscribe([this, &selected] { ChooseOrder(selected.Value()); });
}

void SortedListViewModel::ChooseOrder(int order) {
    // Refresh writes Order() into the observed property, so a change raised by that ends here and
    // is not stored again.
    if (order == Order())
        return;
    OrderChanged(order);
    MarkAsDirty();
}

void SortedListViewModel::ChooseFilter(GenreChoice filter) {
    // The new filter is in place before FilterChanged runs, so IsListed already goes by it there.
    if (std::exchange(_filter, filter) == filter)
        return;
    FilterChanged(filter);
    MarkAsDirty();
}

} // namespace backline

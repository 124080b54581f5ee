#pragma once

#include "concert/cards/GenreFilter.h"
#include "screens/lists/DropDownViewModel.h"

namespace backline {

/// A form that lists things in an order that the device remembers, narrowed to a genre family for as long as it is
/// open. Widgets/ListControls shows both choices.
class SortedListViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    StringProperty GenreName;
    /// The family's value plus one; 0 for all genres.
    IntProperty GenreFilter;
    std::shared_ptr<DropDownViewModel> DropDown = MakeViewModel<DropDownViewModel>();

    void OpenGenreFilter();

protected:
    /// The names of the orders, by their index. They must outlive the form.
    explicit SortedListViewModel(std::span<const std::string_view> orderKeys) : _orderKeys(orderKeys) {}

    /// The index of the chosen order: the first, when what is stored names none.
    int Order() const;
    bool IsListed(SongSubGenre genre) const { return PassesGenreFilter(genre, _filter); }

    virtual int StoredOrder() const = 0;
    /// These two hear only of real changes. `OrderChanged` stores the order.
    virtual void OrderChanged(int order) = 0;
    virtual void FilterChanged(GenreChoice filter) = 0;

    void Initialize(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;
    void OnDisable() override { _orderListener.Dispose(); }
    void OnEnable() override;

private:
    void ChooseOrder(int order);
    void ChooseFilter(GenreChoice filter);

    std::span<const std::string_view> _orderKeys;
    GenreChoice _filter;
    Subscription _orderListener;
};

} // namespace backline

/*
 * Holds the view models for the repeated parts of the gacha store: its tabs and its offer buttons.
 * Each is filled from a plain Data record, which carries what to show together with the callback
 * for a click, so neither needs to know the store that lists it.
 */
#pragma once

#include "model/data/GachaData.h"
#include "ui/tutorial/TutorialViewModel.h"

namespace backline {

/// A tab of the gacha store.
class GachaCategoryViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    struct Data {
        // Held by value, so a tab does not depend on the lifetime of the list it was made from.
        GachaCategory Category;
        std::function<void(const GachaCategory&)> Callback;
    };

    StringProperty TemplateName;
    IntProperty CategoryId;
    BoolProperty IsSelected;
    BoolProperty HasTickets;
    std::shared_ptr<TutorialViewModel> GachaFTUETutorial = MakeViewModel<TutorialViewModel>();

    void Set(const Data& data);
    // The store calls this on each tab at every refresh, so the tab that loses the selection is
    // told as well.
    void SetIsSelected(bool isSelected) { IsSelected.Set(isSelected); }
    void OnCategoryClicked() const;

protected:
    void Subscribe(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;

private:
    Data _data;
};

/// One offer of a gacha: so many draws for so many tickets.
class PurchaseButtonViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    struct Data {
        int Cost = 0;
        int ReducedCost = 0;
        int ItemCount = 0;
        int ItemIntId = 0;
        std::string CurrencyImageName;
        int ButtonImageIndex = 0;
        // Receives the whole record, from which the store reads both costs and the id of the offer
        // to draw.
        std::function<void(const Data&)> Callback;
    };

    IntProperty Cost;
    IntProperty ReducedCost;
    IntProperty ButtonImageIndex;
    IntProperty ItemIntId;
    StringProperty ItemCount;
    StringProperty CurrencyImageName;
    StringProperty TagText;
    BoolProperty HasReducedCost;
    std::shared_ptr<TutorialViewModel> GachaFTUETutorial = MakeViewModel<TutorialViewModel>();

    void Set(const Data& data);
    void OnClicked() const;
    /// Truncated in single precision: 10 reduced to 8 gives 19.
    int GetSalePercentage() const;

private:
    Data _data;
};

} // namespace backline

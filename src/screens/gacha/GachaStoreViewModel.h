#pragma once

#include "screens/gacha/GachaStoreItems.h"
#include "ui/resourcebar/ResourceBarViewModel.h"

namespace backline {

/// Where tickets are spent on draws: a tab for each gacha, and the offers of the chosen one.
class GachaStoreViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    ObservableList<GachaCategoryViewModel> GachaCategories;
    ObservableList<PurchaseButtonViewModel> PurchaseButtons;
    StringProperty PromoTemplateName;
    StringProperty GachaTicketImageName;
    std::shared_ptr<GachaResourceBarViewModel> GachaResourceDetails = MakeViewModel<GachaResourceBarViewModel>();
    std::shared_ptr<TutorialViewModel> GachaFTUETutorial = MakeViewModel<TutorialViewModel>();

    void OnCategoryClicked(const GachaCategory& category);
    void OnPurchaseButtonClicked(const PurchaseButtonViewModel::Data& offer) const;
    void OnInfoClicked() const;

protected:
    void Initialize(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;

private:
    void Select(const UserReadGuard& user, const GachaCategory& category);
    std::vector<PurchaseButtonViewModel::Data> Offers();
    int TicketsHeld(const UserReadGuard& user) const;

    /// None when no gacha is enabled.
    std::optional<GachaCategory> _selected;
};

} // namespace backline

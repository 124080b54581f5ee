/*
 * Runs the gacha store: it lists the enabled gachas as tabs, keeps one of them selected and shows
 * that one's offers. Initialize builds the tabs once and selects the first; a click on another tab
 * goes through Select and marks the view model dirty, and Refresh then rebuilds what depends on
 * the selection. Clicks on tabs and offers come back through the callbacks stored in their
 * records. The selection is shared by nearly all of it, and is empty when there is nothing to
 * sell.
 */
#include "screens/gacha/GachaStoreViewModel.h"

#include "backend/telemetry/ShopEvents.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "platform/base/Ranges.h"
#include "screens/gacha/OpenGachaViewModel.h"
#include "ui/views/View.h"

namespace backline {

struct GachaInfoState {
    std::string GachaInfoDescriptionLocId;
};

/// States a gacha's odds. The content build holds the text to the server's drop table.
class GachaInfoPopupViewModel : public UiViewModelWithState<GachaInfoState> {
    BACKLINE_TYPE(UiViewModel);

public:
    StringProperty Description;

protected:
    void Initialize(const UserReadGuard&) override {
        Title.SetLocalized("gacha_info_title");
        Description.SetLocalized(CurrentState.GachaInfoDescriptionLocId);
    }
};
BACKLINE_MEMBERS(GachaInfoPopupViewModel, Description);
BACKLINE_VIEW(GachaInfoPopupView, View<GachaInfoPopupViewModel>);

BACKLINE_MEMBERS(GachaStoreViewModel, GachaCategories, PurchaseButtons, PromoTemplateName, GachaTicketImageName,
                 GachaResourceDetails, GachaFTUETutorial, OnInfoClicked);
BACKLINE_VIEW(GachaStoreView, View<GachaStoreViewModel>);

void GachaStoreViewModel::OnCategoryClicked(const GachaCategory& category) {
    // A second click on the open tab must not report a category change or rebuild the offers.
    if (_selected && _selected->Id == category.Id)
        return;
    Select(AppModel::ReadUser(), category);
    MarkAsDirty();
}

void GachaStoreViewModel::OnPurchaseButtonClicked(const PurchaseButtonViewModel::Data& offer) const {
    // The lower of the two costs decides: with a cost of 10 reduced to 8, holding 8 tickets is
    // enough. The selection can be read here because offers are built only while there is one.
    if (TicketsHeld(AppModel::ReadUser()) >= std::min(offer.Cost, offer.ReducedCost))
        Resolve<IPopups>().Open(PopupType::OpenGachaPopup, OpenGachaState{offer.ItemIntId, _selected->Id});
    else
        Resolve<IDialog>().Show(Localize("gacha_insufficient_tickets_title"),
                                Localize("gacha_insufficient_tickets_message"), DialogButtons::OK, {}, false);
}

void GachaStoreViewModel::OnInfoClicked() const {
    if (_selected)
        Resolve<IPopups>().Open(PopupType::GachaInfoPopup, GachaInfoState{_selected->InfoLocId});
}

void GachaStoreViewModel::Initialize(const UserReadGuard& user) {
    const auto onClicked = Guard([this](const GachaCategory& category) { OnCategoryClicked(category); });
    std::vector<GachaCategoryViewModel::Data> tabs;
    for (const GachaCategory& category : StaticData::Instance().GachaCategories) {
        if (category.Enabled)
            tabs.push_back({category, onClicked});
    }
    // Highest priority first. The sort is stable, so tabs of equal priority keep the order of the
    // static data: priorities 1, 3, 3 become 3, 3, 1.
    std::ranges::stable_sort(tabs, std::greater(), [](const auto& tab) { return tab.Category.Priority; });
    GachaCategories.Set(tabs);

    // This must follow the sort, so that the selected gacha is the leftmost in the list. With no
    // tabs the selection stays empty and Refresh changes nothing.
    if (!tabs.empty())
        Select(user, tabs.front().Category);
    RunCmd<SendGachaScreenEnteredEvent>();
}

void GachaStoreViewModel::Refresh(const UserReadGuard&) {
    if (!_selected)
        return;
    GachaResourceDetails->Set(&*_selected);
    for (const auto& tab : GachaCategories.ToVector())
        tab->SetIsSelected(tab->CategoryId.Value() == _selected->Id);
    PromoTemplateName.Set(_selected->PromoPrefabName);
    GachaTicketImageName.Set(_selected->TicketImage);
    PurchaseButtons.Set(Offers());
}

void GachaStoreViewModel::Select(const UserReadGuard& user, const GachaCategory& category) {
    // The selection is stored first because TicketsHeld looks up the ticket of the selected gacha;
    // the other way round, the event would report the count for the previous one, or throw on the
    // first call.
    _selected = category;
    RunCmd<SendGachaCategoryChangedEvent>(category.Id, category.TicketId, TicketsHeld(user));
}

std::vector<PurchaseButtonViewModel::Data> GachaStoreViewModel::Offers() {
    using Offer = PurchaseButtonViewModel::Data;
    const auto onClicked = Guard([this](const Offer& offer) { OnPurchaseButtonClicked(offer); });
    std::vector<Offer> offers;
    // The category lists only ids, so the settings are filtered by them; an id without a setting
    // yields no offer.
    for (const GachaSetting& setting : StaticData::Instance().GachaSettings) {
        if (Contains(_selected->GachaSettingsList, setting.Id))
            offers.push_back({setting.TicketCost, setting.ReducedTicketCost, setting.GachaCount, setting.Id,
                              _selected->TicketImage, setting.ButtonImageIndex, onClicked});
    }
    // Ordered by the full cost, not the reduced one: an offer of 10 reduced to 5 still comes after
    // one of 8.
    std::ranges::stable_sort(offers, {}, &Offer::Cost);
    return offers;
}

int GachaStoreViewModel::TicketsHeld(const UserReadGuard& user) const {
    // Throws if nothing is selected, so callers must make sure of a selection first.
    return user.Inventory().GachaTicketAmount(_selected.value().TicketId);
}

} // namespace backline

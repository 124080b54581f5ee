/*
 * Turns the store front into the rows of the bank. Each refresh starts new `Shelves`, adds the
 * deals one at a time and publishes the rows, and the row and slot view models then fill the child
 * that matches their type. The set of purchases in progress belongs to `BankViewModel` and is
 * shared with the deals by pointer, so it outlasts the rows that are rebuilt.
 */
#include "screens/shop/BankViewModel.h"

#include "core/localization/ILocalizer.h"
#include "model/user/Inventory.h"
#include "model/user/UserGuards.h"
#include "platform/base/Log.h"
#include "ui/views/View.h"

namespace backline {
namespace {

constexpr Logger Log{"BankViewModel"};

/// Sorts the deals of the store front into rows.
class Shelves {
public:
    Shelves(const UserReadGuard& user, PurchasesInProgress inProgress)
        : _user(user), _inProgress(std::move(inProgress)) {}

    /// Throws for a deal that could not be shown.
    void Add(const StoreDeal& deal) {
        const StoreItemType type = deal.CustomData.DealType();
        if (type == StoreItemType::MiniDeal) {
            AddMiniDeal(deal);
        } else if (type == StoreItemType::SpecialDeal) {
            // `DealDetails::Of` may throw, and does so before anything is added to the row list.
            _specials.push_back({type, deal, DealDetails::Of(deal, _user.Inventory()), {}, _inProgress});
        } else if (_user.Billing().StarterPackIsAvailable()) {
            // A trial fill of a throwaway view model: a deal that it rejects throws here, where
            // `Refresh` can skip that deal alone, and not while the finished rows are being set.
            MakeViewModel<StoreOfferInnerViewModel>()->Set(deal);
            _starters.push_back({type, deal});
        }
    }

    std::vector<StoreItemData> Rows() const {
        std::vector<StoreItemData> rows = _starters;
        rows.insert(rows.end(), _specials.begin(), _specials.end());
        // An even slot opens a row and the odd one after it completes the pair. Three small deals
        // make four slots with the advertisement, hence two rows; two deals leave the second row
        // with a single slot.
        for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
            if (slot % 2 == 0)
                rows.push_back({StoreItemType::MiniDeal});
            rows.back().MiniDeals.push_back(_slots[slot]);
        }
        return rows;
    }

private:
    void AddMiniDeal(StoreDeal deal) {
        const CatalogItem* item = _user.Inventory().CatalogItems().Find(deal.Item.ItemId);
        if (!item)
            Throw(ExceptionType::General, "Product is not defined on playfab");
        const std::string title = Resolve<ILocalizer>().GetOrFallBack(item->DisplayName, "");
        // Set before `DealDetails::Of`, which then uses this item and does not look it up again.
        deal.ItemInfo = {*item, title};
        DealDetails details = DealDetails::Of(deal, _user.Inventory());
        // The fallback is an empty title, so a name without a translation selects the plain type.
        const auto type = title.empty() ? MiniDealType::MiniDeal : MiniDealType::MiniDealWithLocalizedTitle;
        // Added last, so a deal that throws leaves no gap that would shift the pairs.
        _slots.push_back({type, std::move(deal), std::move(details), _inProgress});
    }

    const UserReadGuard& _user;
    PurchasesInProgress _inProgress;
    std::vector<StoreItemData> _starters;
    std::vector<StoreItemData> _specials;
    // The advertisement takes slot 0, so the first small row exists even without small deals.
    std::vector<MiniDealSwitchData> _slots{{MiniDealType::AdForDiamond}};
};

} // namespace

BACKLINE_MEMBERS(MiniDealSwitchViewModel, Type, AdForDiamond, MiniDeal, MiniDealWithLocalizedTitle);
BACKLINE_MEMBERS(StoreItemViewModel, Type, SpecialDeal, StarterDeal, MiniDeals);
BACKLINE_MEMBERS(BankViewModel, StoreItems);
BACKLINE_VIEW(BankView, View<BankViewModel>);

void MiniDealSwitchViewModel::Set(const MiniDealSwitchData& data) {
    Type.Set(static_cast<int>(data.Type));
    // Called for every type, because the child starts as shown and has to be told when the slot
    // holds a deal.
    AdForDiamond->SetShown(data.Type == MiniDealType::AdForDiamond);
    if (data.Type == MiniDealType::MiniDeal)
        MiniDeal->Set(data.StoreDeal.value(), data.Details, data.InProgress);
    else if (data.Type == MiniDealType::MiniDealWithLocalizedTitle)
        MiniDealWithLocalizedTitle->Set(data.StoreDeal.value(), data.Details, data.InProgress);
}

void StoreItemViewModel::Set(const StoreItemData& data) {
    Type.Set(static_cast<int>(data.ItemType));
    switch (data.ItemType) {
    case StoreItemType::SpecialDeal:
        return SpecialDeal->Set(data.SpecialDeal.value(), data.Details, data.InProgress);
    case StoreItemType::MiniDeal:
        return MiniDeals.Set(data.MiniDeals);
    case StoreItemType::Starter:
        return StarterDeal->Set(data.SpecialDeal.value());
    }
}

void BankViewModel::Subscribe(const UserReadGuard& user) {
    Subscriber.Enable(user.Billing().ObserveProperties());
}

void BankViewModel::Refresh(const UserReadGuard& user) {
    Shelves shelves(user, _inProgress);
    for (const StoreDeal& deal : user.Billing().GetStoreFront()) {
        // Caught per deal, so one bad entry does not empty the whole bank.
        try {
            shelves.Add(deal);
        } catch (const std::exception& fault) {
            Log.Error("Cannot offer {}: {}", deal.Item.ItemId, fault.what());
        }
    }
    StoreItems.Set(shelves.Rows());
}

} // namespace backline

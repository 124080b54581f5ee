/*
 * Lists the performers the player owns as mini cards, ordered by the chosen sorting and narrowed
 * by genre. `Initialize` reports the whole collection to telemetry, and `Refresh` then rebuilds
 * the cards from the inventory: it sorts first, drops the genres that are not listed and replaces
 * the list in one go. The order and the filter come from the base class, and the overrides at the
 * end save the order locally and report both choices. A click on a card opens the details form for
 * that performer.
 */
#include "backend/telemetry/CollectionEvents.h"
#include "concert/cards/PerformerCards.h"
#include "model/band/PerformerShardHelpers.h"
#include "model/contracts/ILocalSettings.h"
#include "model/contracts/Navigation.h"
#include "model/user/Inventory.h"
#include "model/user/UserGuards.h"
#include "screens/lists/SortedListViewModel.h"
#include "ui/navigation/CollectionStates.h"
#include "ui/tutorial/TutorialViewModel.h"
#include "ui/views/View.h"

namespace backline {
namespace {

// The values double as positions in `OrderKeys` and as the number kept in local settings. Moving
// an enumerator would therefore mismatch the dropdown and change what a saved order means.
enum class SortingMethod { ByDefault, ByLevel, ByPower };
BACKLINE_ENUM(SortingMethod, ByDefault, ByLevel, ByPower)

constexpr std::string_view OrderKeys[] = {"forms-performersCollection-dropdown-Normal",
                                          "forms-performersCollection-dropdown-Level",
                                          "forms-performersCollection-dropdown-Power"};

/// The highest is listed first.
std::pair<int, int> Rank(const Performer& performer, SortingMethod method) {
    // The figure that the method ignores becomes 0, so it cannot break a tie. With level 5 and
    // power 300 against level 4 and power 900, `ByDefault` compares {5, 300} with {4, 900} and
    // puts the first ahead, while `ByPower` compares {0, 300} with {0, 900} and puts the second
    // ahead.
    return {method == SortingMethod::ByPower ? 0 : performer.Level(),
            method == SortingMethod::ByLevel ? 0 : performer.TotalPower()};
}

void OnPerformerMiniCardClicked(const PerformerPtr& performer) {
    Resolve<IForms>().Open(FormType::PerformerDetailsForm,
                           PerformerDetailsState{performer->Id(), PerformerLevelUpScene::Inventory});
}

} // namespace

/// Every performer whom the player owns.
class PerformersCollectionViewModel : public SortedListViewModel {
    BACKLINE_TYPE(SortedListViewModel);

public:
    ObservableList<PerformerMiniCardViewModel> Performers;
    std::shared_ptr<TutorialViewModel> PerformerUpgradeTutorial = MakeViewModel<TutorialViewModel>();

    PerformersCollectionViewModel() : SortedListViewModel(OrderKeys) {}

private:
    void Initialize(const UserReadGuard& user) override {
        // Built here and not in `Refresh`, so a new order or filter does not send the collection
        // again.
        std::vector<TelemetryPerformerInCollectionInfo> owned;
        for (const PerformerPtr& performer : user.Inventory().Performers()) {
            const int shards = PerformerShardHelpers::GetPerformerShardCount(user.Inventory(), performer->Id());
            owned.push_back({.Id = performer->Id(), .ShardsAmount = shards, .Level = performer->Level()});
        }
        RunCmd<SendPerformerCollectionViewEventCmd>(owned);
        Base::Initialize(user);
    }

    void Subscribe(const UserReadGuard& user) override {
        Subscriber.Enable(user.Inventory().ObserveProperties(InventoryMember::Performers));
    }

    void Refresh(const UserReadGuard& user) override {
        Base::Refresh(user);
        const auto& inventory = user.Inventory();
        const auto method = static_cast<SortingMethod>(Order());
        auto performers = inventory.Performers();
        // Stable, so performers of equal rank keep their inventory order and do not swap places
        // between refreshes.
        std::ranges::stable_sort(performers, std::greater{},
                                 [method](const PerformerPtr& performer) { return Rank(*performer, method); });

        std::vector<PerformerMiniCardViewModel::Data> cards;
        for (const PerformerPtr& performer : performers) {
            // The shard check runs for listed performers only, and its result goes on the card.
            if (IsListed(performer->PerformerGenre()))
                cards.push_back(
                    {performer, OnPerformerMiniCardClicked,
                     PerformerShardHelpers::PerformerHasEnoughShardsForLevelUp(inventory, performer->Id())});
        }
        Performers.Set(cards);
    }

    int StoredOrder() const override { return Resolve<ILocalSettings>().PerformersCollectionSortingMethod(); }

    void OrderChanged(int order) override {
        Resolve<ILocalSettings>().SetPerformersCollectionSortingMethod(order);
        // Telemetry gets the enumerator's name, while the settings keep its number.
        RunCmd<SendPerformerSortEventCmd>(EnumName(static_cast<SortingMethod>(order)));
    }

    void FilterChanged(GenreChoice filter) override { RunCmd<SendPerformerFilterEventCmd>(filter); }
};
BACKLINE_MEMBERS(PerformersCollectionViewModel, Performers, PerformerUpgradeTutorial);
BACKLINE_VIEW(PerformersCollectionView, View<PerformersCollectionViewModel>);

} // namespace backline

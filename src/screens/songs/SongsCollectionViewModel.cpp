/*
 * Lets the player browse the owned songs and, in sell mode, mark some of them for sale. Refresh
 * copies the inventory's songs into the list, and Subscribe ties that to changes of the
 * inventory's songs. A click on a card goes one of two ways, depending on IsSellMode: it opens the
 * song's details or toggles its mark. Sell turns the marks into item instance ids for the command.
 */
#include "screens/songs/SongsCollectionViewModel.h"

#include "backend/collection/CollectionCmds.h"
#include "backend/telemetry/CollectionEvents.h"
#include "model/contracts/Navigation.h"
#include "model/user/Inventory.h"
#include "model/user/UserGuards.h"
#include "screens/songs/SongDetailsViewModel.h"
#include "ui/views/View.h"

namespace backline {
namespace {

/// Only developers reach the sale, so its messages are not translated.
void ShowMessage(const std::string& text) {
    Resolve<IDialog>().Show("Message", text, DialogButtons::OK);
}

} // namespace

BACKLINE_MEMBERS(SongsCollectionViewModel, IsSellMode, EnableSellMode, SellMode, Cancel, Sell);
BACKLINE_VIEW(SongsCollectionView, View<SongsCollectionViewModel>);

// Takes the marks off by hand, since leaving sell mode does not clear them by itself.
void SongsCollectionViewModel::Cancel() {
    IsSellMode.Set(false);
    for (const auto& card : Songs.ToVector())
        card->SetSelected(false);
}

void SongsCollectionViewModel::Sell() {
    const auto ids = MarkedSongs();
    // With nothing marked, sell mode stays on, so the player can go on choosing.
    if (ids.empty())
        return ShowMessage("You need to choose at least 1 song!");
    IsSellMode.Set(false);
    RunCmd<SellSongCmd>(ids);
}

void SongsCollectionViewModel::Initialize(const UserReadGuard& user) {
    Base::Initialize(user);
    std::vector<TelemetryLevelInfo> owned;
    // Reported from here and not from Refresh, so a change to the songs does not count as another
    // view.
    for (const SongPtr& song : user.Inventory().Songs())
        owned.push_back({song->Id(), song->Level()});
    RunCmd<SendSongLibraryViewEventCmd>(owned);
}

void SongsCollectionViewModel::Subscribe(const UserReadGuard& user) {
    Subscriber.Enable(user.Inventory().ObserveProperties(InventoryMember::Songs));
}

void SongsCollectionViewModel::Refresh(const UserReadGuard& user) {
    Base::Refresh(user);
    EnableSellMode.Set(CurrentState.EnableSellMode);
    ShowSongs(user.Inventory().Songs());
}

void SongsCollectionViewModel::OrderChanged(int order) {
    Base::OrderChanged(order);
    // The order must be a value of SortingMethod: 1, for instance, is reported by the name of
    // ByLevel.
    RunCmd<SendSongSortEventCmd>(EnumName(static_cast<SortingMethod>(order)));
}

void SongsCollectionViewModel::OnSongMiniCardClicked(const SongPtr& song) {
    if (!IsSellMode.Value())
        Resolve<IForms>().OpenWithPrevious(FormType::SongDetailsForm, SongDetailsState{song->ItemInstanceId()});
    else if (!ToggleMark(*song))
        ShowMessage(Format("You can not sell over {0} songs!", MarkLimit()));
}

} // namespace backline

/*
 * Turns songs into sorted and filtered cards and keeps track of the ones the player marks.
 * ShowSongs applies the current order and genre filter and ties each card's click to
 * OnSongMiniCardClicked. The marks are kept on the cards themselves, so ToggleMark and MarkedSongs
 * walk the cards instead of a separate list. The chosen order is stored in the local settings.
 */
#include "screens/songs/SongListViewModel.h"

#include "backend/telemetry/CollectionEvents.h"
#include "model/contracts/ILocalSettings.h"
#include "model/data/StaticData.h"

namespace backline {
namespace {

// ShowSongs casts the chosen order straight to the sorting method, so these entries must keep to
// the order of that enum's values.
constexpr std::string_view OrderKeys[] = {
    "forms-songsCollection-dropdown-Normal", "forms-songsCollection-dropdown-Level",
    "forms-songsCollection-dropdown-Power", "forms-songsCollection-dropdown-Genre"};

/// The highest is listed first.
int Rank(const Song& song, SongSortingMethod method) {
    // Equal ranks leave the songs in the order they came in, because the sort is stable.
    if (method == SongSortingMethod::ByDefault)
        return 0;
    // Any method besides the default and the genre ranks by level.
    return method == SongSortingMethod::ByGenre ? static_cast<int>(song.Genre()) : song.Level();
}

} // namespace

BACKLINE_MEMBERS(SongListViewModel, Songs);

SongListViewModel::SongListViewModel() : SortedListViewModel(OrderKeys) {}

int SongListViewModel::MarkLimit() {
    return StaticData::Instance().SellSongSetting.Limit;
}

void SongListViewModel::ShowSongs(std::vector<SongPtr> songs) {
    const auto method = static_cast<SortingMethod>(Order());
    // Levels 3, 5, 3 become 5, 3, 3, with the two equal songs in their former order.
    std::ranges::stable_sort(songs, std::greater{}, [method](const SongPtr& song) { return Rank(*song, method); });

    const auto onClick = Guard([this](const SongPtr& song) { OnSongMiniCardClicked(song); });
    std::vector<SongMiniCardViewModel::Data> cards;
    for (const SongPtr& song : songs) {
        if (IsListed(song->Genre()))
            cards.push_back({song, onClick});
    }
    Songs.Set(cards);
}

bool SongListViewModel::ToggleMark(const Song& song) {
    for (const auto& card : Songs.ToVector()) {
        if (card->ItemInstanceId() != song.ItemInstanceId())
            continue;
        const bool wasMarked = card->SelectedIcon.Value();
        // The limit applies to new marks alone. With a limit of 10 and 10 marked, an eleventh is
        // refused, but a marked card can still be cleared.
        if (!wasMarked && std::ssize(MarkedSongs()) >= MarkLimit())
            return false;
        card->SetSelected(!wasMarked);
    }
    // Also reached when no card shows the song, in which case nothing has changed.
    return true;
}

std::vector<std::string> SongListViewModel::MarkedSongs() const {
    std::vector<std::string> ids;
    // A song that the genre filter left out has no card, so it is not counted here.
    for (const auto& card : Songs.ToVector()) {
        if (card->SelectedIcon.Value())
            ids.push_back(card->ItemInstanceId());
    }
    return ids;
}

void SongListViewModel::OrderChanged(int order) {
    Resolve<ILocalSettings>().SetSongsCollectionSortingMethod(order);
}

int SongListViewModel::StoredOrder() const {
    return Resolve<ILocalSettings>().SongsCollectionSortingMethod();
}

void SongListViewModel::FilterChanged(GenreChoice filter) {
    RunCmd<SendSongFilterEventCmd>(filter);
}

} // namespace backline

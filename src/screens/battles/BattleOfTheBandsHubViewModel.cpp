/*
 * Runs the battle hub, from choosing the current schedule to opening the loadout form. Initialize
 * builds a card for each scheduled battle and selects the first. Selecting a battle starts reads
 * of its boards and tier scores, whose answers go into the user model's caches and count
 * _pendingReads down. At zero the lists are marked stale, and the next Refresh rebuilds them from
 * the caches. Clicks on tabs and boards change the state and ask for a Refresh, without new reads.
 */
#include "screens/battles/BattleOfTheBandsHubViewModel.h"

#include "concert/loadout/BandLoadoutState.h"
#include "core/localization/ILocalizer.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/user/Account.h"
#include "model/user/AppModel.h"
#include "model/user/BattleOfTheBands.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Ranges.h"
#include "ui/resourcebar/Formatters.h"
#include "ui/views/View.h"

namespace backline {
namespace {

constexpr Logger Log{"BattleOfTheBandsHubViewModel"};
constexpr int CountdownPeriodMilliseconds = 1000;

using Entries = std::vector<LeaderboardEntry>;

} // namespace

BACKLINE_MEMBERS(BattleOfTheBandsHubViewModel, CurrencyType, CurrencyCost, BattleList, LeaderboardList, RewardTierList,
                 TimeRemaining, TimeRemainingProgress, SelectedBattleDifficulty, SelectedBattleSong, SelectedTab,
                 SelectedLeaderboardType, CanPlay, ShowFirstPlayHint, OnLeaderboardsClicked, OnRewardsClicked,
                 OnPlayerLeaderboardClicked, OnTop10LeaderboardClicked, OnPlayClicked);
BACKLINE_VIEW(BattleOfTheBandsHubView, View<BattleOfTheBandsHubViewModel>);

void BattleOfTheBandsHubViewModel::Initialize(const UserReadGuard& user) {
    // Needed before the first LoadPlayerEntry below, and later to tell the player's own row from
    // the others.
    _playerId = user.Account().UserId;
    const StaticData& data = StaticData::Instance();
    const auto schedule = std::ranges::find_if(data.BattleOfTheBandsScheduleDataList, [](const auto& candidate) {
        return candidate.IsCurrent(AppModel::ServerTime());
    });
    // Without a current schedule nothing is selected, Refresh returns at once and the countdown
    // does not start.
    if (schedule == data.BattleOfTheBandsScheduleDataList.end())
        return;
    _schedule = *schedule;
    // Set before the reads begin, so that ClearCaches knows this visit has caches to clear.
    _ownsCaches = true;

    // A click comes long after Initialize, so the callback takes a read guard of its own.
    const auto select =
        Guard([this](const BattleOfTheBandsScoringData& battle) { OnBattleSelected(AppModel::ReadUser(), battle); });
    std::vector<BattleItemViewModel::Data> cards;
    for (const BattleOfTheBandsScoringData& battle : data.BattleOfTheBandsScoringDataList) {
        if (!Contains(_schedule.ScoringDatas, battle.Id))
            continue;
        cards.push_back({battle, select});
        if (!user.BattleOfTheBands().GetCachedPlayerScoreInfo(battle.Id))
            LoadPlayerEntry(battle);
    }
    if (cards.empty())
        return;
    // The list must be filled before the selection, since OnBattleSelected looks through it for
    // the card to highlight and copies the song and difficulty from there.
    BattleList.Set(cards);
    OnBattleSelected(user, cards.front().BattleData);
    StartNormalize(CountdownPeriodMilliseconds);
}

void BattleOfTheBandsHubViewModel::Refresh(const UserReadGuard& user) {
    if (!_selected)
        return;
    // The first try is paid in energy, and a battle that already has progress is paid in gems.
    const bool isRetry = user.BattleOfTheBands().HasBattleProgress(_selected->Id);
    CurrencyType.Set(static_cast<int>(isRetry ? ItemType::Gem : ItemType::Energy));
    CurrencyCost.Set(isRetry ? _selected->HardCurrencyRetryCost : _selected->EnergyCost);
    SelectedTab.Set(static_cast<int>(_tab));
    SelectedLeaderboardType.Set(static_cast<int>(_leaderboardType));
    ShowFirstPlayHint.Set(!isRetry && _leaderboardType == LeaderboardType::PlayerLeaderboard);
    // Taking the flag down here keeps a mere change of tab or price from rebuilding both lists.
    if (std::exchange(_listsAreStale, false))
        RebuildLists(user);
}

void BattleOfTheBandsHubViewModel::RebuildLists(const UserReadGuard& user) {
    const auto toRow = [this](const LeaderboardEntry& entry) {
        return LeaderboardEntryViewModel::Data{entry.Position, entry.PlayerName, entry.Score,
                                               entry.PlayerId == _playerId};
    };
    // The key is the board's enum value, the same one under which LoadPage stores the page.
    const Entries page =
        user.BattleOfTheBands().GetCachedLeaderboardEntries(_selected->Id, static_cast<int>(_leaderboardType));
    LeaderboardList.Set(page | std::views::transform(toRow));
    RewardTierList.Set(RewardTierEntryViewModel::TiersOf(user, *_selected));
}

void BattleOfTheBandsHubViewModel::OnNormalize(const UserReadGuard&) {
    const std::int64_t now = AppModel::ServerTime().UnixSeconds();
    // Negative once the battle is over. Play is then barred and the time is shown from an empty
    // span.
    const std::chrono::seconds left(_schedule.EndTimeUTC - now);
    CanPlay.Set(left.count() > 0);
    TimeRemaining.Set(TimerHelper::FormatTime(CanPlay.Value() ? left + OffsetSpan : TimeSpan{}, Resolve<ILocalizer>()));

    const auto length = static_cast<float>(_schedule.EndTimeUTC - _schedule.StartTimeUTC);
    // The share of the schedule that has passed. From 1000 to 5000, a time of 2000 gives 0.25, and
    // 6000 gives 1.25, which is clamped to 1.
    TimeRemainingProgress.Set(Clamp01(static_cast<float>(now - _schedule.StartTimeUTC) / length));
}

void BattleOfTheBandsHubViewModel::OnBattleSelected(const UserReadGuard& user,
                                                    const BattleOfTheBandsScoringData& battle) {
    Log.Info("OnBattleSelected | id: {0}", battle.Id);
    // A second click on the selected card must not start the reads again.
    if (_selected && _selected->Id == battle.Id)
        return;
    _selected = battle;
    for (const auto& card : BattleList.ToVector()) {
        card->IsSelected.Set(card->BattleId.Value() == battle.Id);
        if (card->IsSelected.Value()) {
            SelectedBattleSong.Set(card->SongName.Value());
            SelectedBattleDifficulty.Set(card->Difficulty.Value());
        }
    }
    // The price must not wait for the boards.
    MarkAsDirty();

    // Has to be set before the loads, because a cached board or tier set calls CountLoaded at
    // once. The total must match what the loads count: one for each board and one for each
    // threshold.
    _pendingReads = static_cast<int>(LeaderboardType::Max) + static_cast<int>(battle.RewardTierThresholds.size());
    LoadPage(user, LeaderboardType::PlayerLeaderboard);
    LoadPage(user, LeaderboardType::Top10);
    LoadTierScores(user);
}

// Asks for a single entry around the player, and an empty answer is stored as no entry. The
// notification is what refreshes the card. While reads are pending the lists are not requested
// here, since CountLoaded will do it.
void BattleOfTheBandsHubViewModel::LoadPlayerEntry(const BattleOfTheBandsScoringData& battle) {
    const auto cache = [this, battleId = battle.Id](const Entries& entries) {
        const auto user = AppModel::WriteUser();
        user.BattleOfTheBands().CachePlayerScoreInfo(battleId,
                                                     entries.empty() ? std::nullopt : std::optional(entries.front()));
        user.BattleOfTheBands().NotifyAboutChanges(BattleOfTheBandsMember::PlayerBattleScoreCache);
        // The tiers mark the player's, and may have been built without knowing it.
        if (_selected && _selected->Id == battleId && _pendingReads <= 0)
            RequestLists();
    };
    // The empty failure handler means that a failed read shows no message.
    Resolve<ILeaderboardManager>().GetLeaderboardAroundPlayer(battle.LeaderboardId, 1, _playerId, Guard(cache), {});
}

void BattleOfTheBandsHubViewModel::LoadPage(const UserReadGuard& user, LeaderboardType type) {
    const int battleId = _selected->Id;
    const int key = static_cast<int>(type);
    // An empty page does not pass for a cached one, so it is requested again.
    if (!user.BattleOfTheBands().GetCachedLeaderboardEntries(battleId, key).empty())
        return CountLoaded(1);

    // The battle's id is captured by value: another battle may be selected by the time the answer
    // comes, and the page must be stored under the one it was asked for.
    const auto success = Guard([this, battleId, key](const Entries& entries) {
        AppModel::WriteUser().BattleOfTheBands().CacheLeaderboardEntries(battleId, key, entries);
        CountLoaded(1);
    });
    // A failure counts as well, or the lists would wait for this board forever.
    const auto fail = Guard([this](const std::string&) {
        CountLoaded(1);
        Resolve<IDialog>().Show(Localize("BB_Leaderboard_Error_Title"), Localize("BB_Leaderboard_Error_Message"),
                                DialogButtons::Confirm, {}, false);
    });
    auto& boards = Resolve<ILeaderboardManager>();
    if (type == LeaderboardType::PlayerLeaderboard)
        boards.GetLeaderboardAroundPlayer(_selected->LeaderboardId, MaxLeaderboardEntries, _playerId, success, fail);
    else
        boards.GetLeaderboardFromPosition(_selected->LeaderboardId, 0, MaxLeaderboardEntries, success, fail);
}

void BattleOfTheBandsHubViewModel::LoadTierScores(const UserReadGuard& user) {
    const int battleId = _selected->Id;
    // A hit skips the whole loop below, so it has to count for every threshold at once.
    if (user.BattleOfTheBands().LeaderboardRewardTierCache.contains(battleId))
        return CountLoaded(static_cast<int>(_selected->RewardTierThresholds.size()));

    // Asks for the one entry at each tier's last rank: rank 10 is position 9, where TiersOf looks
    // it up. A board with no entry there answers with nothing, and the tier's target score stays
    // 0.
    const auto success = Guard([this, battleId](const Entries& entries) {
        if (!entries.empty())
            AppModel::WriteUser().BattleOfTheBands().CacheRewardTierInfo(battleId, entries[0].Position,
                                                                         entries[0].Score);
        CountLoaded(1);
    });
    const auto fail = Guard([this](const std::string&) { CountLoaded(1); });
    for (const int rank : _selected->RewardTierThresholds)
        Resolve<ILeaderboardManager>().GetLeaderboardFromPosition(_selected->LeaderboardId, rank - 1, 1, success, fail);
}

void BattleOfTheBandsHubViewModel::CountLoaded(int count) {
    _pendingReads -= count;
    if (_pendingReads <= 0)
        RequestLists();
}

// Both steps are needed: MarkAsDirty alone brings a Refresh that leaves the lists as they are.
void BattleOfTheBandsHubViewModel::RequestLists() {
    _listsAreStale = true;
    MarkAsDirty();
}

void BattleOfTheBandsHubViewModel::ClearCaches() {
    // Only once: by the time a closed form has faded out, the caches may be the next visit's.
    if (std::exchange(_ownsCaches, false))
        AppModel::WriteUser().BattleOfTheBands().ClearLeaderboardCache();
}

void BattleOfTheBandsHubViewModel::OnLeaderboardsClicked() {
    Log.Info("OnLeaderboardsClicked");
    // Both tabs' lists are built together, so changing tabs needs no RequestLists.
    _tab = DetailTab::Leaderboard;
    MarkAsDirty();
}

void BattleOfTheBandsHubViewModel::OnRewardsClicked() {
    Log.Info("OnRewardsClicked");
    _tab = DetailTab::RewardTiers;
    MarkAsDirty();
}

void BattleOfTheBandsHubViewModel::OnPlayerLeaderboardClicked() {
    Log.Info("OnPlayerLeaderboardClicked");
    ShowLeaderboard(LeaderboardType::PlayerLeaderboard);
}

void BattleOfTheBandsHubViewModel::OnTop10LeaderboardClicked() {
    Log.Info("OnTop10LeaderboardClicked");
    ShowLeaderboard(LeaderboardType::Top10);
}

void BattleOfTheBandsHubViewModel::ShowLeaderboard(LeaderboardType type) {
    // exchange returns the former board, so choosing the one already shown does nothing. Both
    // pages are read on selection, which leaves only the rows to rebuild.
    if (std::exchange(_leaderboardType, type) != type)
        RequestLists();
}

void BattleOfTheBandsHubViewModel::OnPlayClicked() {
    Log.Info("OnPlayClicked");
    // OnNormalize sets CanPlay, and Initialize starts it after selecting a battle, so _selected is
    // filled here.
    if (CanPlay.Value()) {
        Resolve<IForms>().Open(FormType::BandLoadoutForm,
                               BandLoadoutState{.BattleId = _selected->Id, .IsBattleOfTheBands = true});
    }
}

} // namespace backline

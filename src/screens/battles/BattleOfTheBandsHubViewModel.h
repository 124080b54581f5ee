#pragma once

#include "screens/battles/BattleItems.h"

namespace backline {

/// The running event: its battles, their leaderboards and their reward tiers. Each board is read once a visit.
class BattleOfTheBandsHubViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    enum class DetailTab { Leaderboard, RewardTiers };
    /// Also the key of the cached pages.
    enum class LeaderboardType { PlayerLeaderboard, Top10, Max };

    static constexpr int MaxLeaderboardEntries = 10;
    /// Keeps the countdown from showing 0 during the event's last second.
    static constexpr std::chrono::seconds OffsetSpan{1};

    IntProperty CurrencyType;
    IntProperty CurrencyCost;
    ObservableList<BattleItemViewModel> BattleList;
    ObservableList<LeaderboardEntryViewModel> LeaderboardList;
    ObservableList<RewardTierEntryViewModel> RewardTierList;
    StringProperty TimeRemaining;
    /// The share of the event that has passed.
    FloatProperty TimeRemainingProgress;
    IntProperty SelectedBattleDifficulty;
    StringProperty SelectedBattleSong;
    IntProperty SelectedTab;
    IntProperty SelectedLeaderboardType;
    /// False without an event, and once it has ended.
    BoolProperty CanPlay;
    /// The board around the player is showing, and the player is not on it yet.
    BoolProperty ShowFirstPlayHint;

    void OnLeaderboardsClicked();
    void OnRewardsClicked();
    void OnPlayerLeaderboardClicked();
    void OnTop10LeaderboardClicked();
    void OnPlayClicked();
    void OnBattleSelected(const UserReadGuard& user, const BattleOfTheBandsScoringData& battle);

protected:
    void Initialize(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;
    void OnNormalize(const UserReadGuard&) override;
    void IsClosing() override { ClearCaches(); }
    /// Starting a battle takes the form away without closing it, and is just when the ranks go stale.
    void OnDispose() override { ClearCaches(); }

private:
    void LoadPlayerEntry(const BattleOfTheBandsScoringData& battle);
    void LoadPage(const UserReadGuard& user, LeaderboardType type);
    void LoadTierScores(const UserReadGuard& user);
    void CountLoaded(int count);
    void ClearCaches();

    void ShowLeaderboard(LeaderboardType type);
    void RequestLists();
    void RebuildLists(const UserReadGuard& user);

    std::string _playerId;
    BattleOfTheBandsScheduleData _schedule;
    std::optional<BattleOfTheBandsScoringData> _selected;
    DetailTab _tab = DetailTab::Leaderboard;
    LeaderboardType _leaderboardType = LeaderboardType::PlayerLeaderboard;
    /// Of the selected battle. A late answer for an earlier one takes it below 0, and only rebuilds the lists again.
    int _pendingReads = 0;
    bool _listsAreStale = false;
    bool _ownsCaches = false;
};

} // namespace backline

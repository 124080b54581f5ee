/*
 * Fills the view models of the battle screen: battle cards, leaderboard rows and reward tiers.
 * Positions in the data count from 0 while ranks on screen count from 1, so the code adds or takes
 * off 1 wherever it crosses between them. A card reads the player's cached entry again on each
 * Refresh, while rows and tiers are set from ready-made Data, which TiersOf builds for the tiers.
 */
#include "screens/battles/BattleItems.h"

#include "concert/rewards/RewardsHelper.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "model/user/BattleOfTheBands.h"
#include "model/user/Inventory.h"
#include "platform/base/Log.h"

namespace backline {
namespace {

constexpr Logger Log{"RewardTierEntryViewModel"};
constexpr char NoRank[] = "---";

/// A player who has not entered is reported at the top of the board, without a score.
bool IsRanked(int position, int score) {
    // Position counts from 0. A score of 0 at position 0 or 1 is unranked, at position 2 it is
    // ranked, and any other score is ranked wherever it stands.
    return score != 0 || position > 1;
}

} // namespace

BACKLINE_MEMBERS(BattleItemViewModel, IsSelected, SongName, BattleId, Difficulty, SongImage, RewardTier, Score,
                 ShowRewardTierEarned, OnClicked);
BACKLINE_MEMBERS(LeaderboardEntryViewModel, Score, PlayerType, RowType, PlayerInfo);
BACKLINE_MEMBERS(RewardTierEntryViewModel, TierNumber, TierInfo, RewardTierImage, RewardTierScore, IsPlayerTier,
                 ShowTargetScore, Rewards);

void BattleItemViewModel::Set(const Data& data) {
    // Kept whole, because OnClicked hands the battle back to the callback and Refresh needs its
    // thresholds.
    _data = data;
    BattleId.Set(data.BattleData.Id);

    const StaticData& staticData = StaticData::Instance();
    if (const auto* concert = FindById(staticData.BattleOfTheBandsPerformances, data.BattleData.PerformanceId)) {
        SongName.SetLocalized(staticData.SongDetailsById.at(concert->SongId).NameKey);
        SongImage.Set(concert->SongId);
        Difficulty.Set(static_cast<int>(concert->Difficulty));
    }
}

void BattleItemViewModel::Subscribe(const UserReadGuard& user) {
    // The hub announces this member once it has cached the player's entry, which lets a card shown
    // before the answer catch up.
    Subscriber.Enable(user.BattleOfTheBands().ObserveProperties(BattleOfTheBandsMember::PlayerBattleScoreCache));
}

void BattleItemViewModel::Refresh(const UserReadGuard& user) {
    const auto entry = user.BattleOfTheBands().GetCachedPlayerScoreInfo(BattleId.Value()).value_or(LeaderboardEntry{});
    // A threshold is the last rank of its tier, so the tier is 1 plus the thresholds that lie
    // before the player's rank. With thresholds 10 and 50, position 9 is rank 10 and tier 1, while
    // position 50 is rank 51 and tier 3.
    const auto isMissed = [rank = entry.Position + 1](int threshold) { return threshold < rank; };
    Score.Set(entry.Score);
    RewardTier.Set(1 + static_cast<int>(std::ranges::count_if(_data.BattleData.RewardTierThresholds, isMissed)));
    ShowRewardTierEarned.Set(IsRanked(entry.Position, entry.Score));
}

void LeaderboardEntryViewModel::Set(const Data& data) {
    const bool isRanked = IsRanked(data.PlayerPosition, data.PlayerScore);
    PlayerType.Set(data.IsLocalPlayer ? 0 : 1);
    RowType.Set(data.PlayerPosition % 2);
    PlayerInfo.Set((isRanked ? Format("{0}.", data.PlayerPosition + 1) : NoRank) + " " + data.PlayerName);
    Score.Set(data.PlayerScore);
}

std::vector<RewardTierEntryViewModel::Data>
RewardTierEntryViewModel::TiersOf(const UserReadGuard& user, const BattleOfTheBandsScoringData& battle) {
    std::vector<Data> tiers;
    const auto& containers = battle.RewardTierContainerIds;
    // Must come first: below, containers.size() - 1 would wrap around and back() would have no
    // element.
    if (containers.empty())
        return tiers;

    const auto& battles = user.BattleOfTheBands();
    const auto player = battles.GetCachedPlayerScoreInfo(battle.Id).value_or(LeaderboardEntry{});
    const auto addTier = [&](IntRange ranks, const std::string& container) {
        const auto [firstRank, lastRank] = ranks;
        const int playerRank = player.Position + 1;
        // The size before the push is the new tier's index. The target score is looked up at
        // position lastRank - 1 and stays 0 until it is cached.
        tiers.push_back({battle.Id, static_cast<int>(tiers.size()), ranks, container,
                         RewardsHelper::ToContentsViewModel(user.Inventory().StackedChestContentByItemId(container),
                                                            user.Inventory().ChestCurrencyByItemId(container)),
                         battles.GetRewardTierLeaderboardEntry(battle.Id, lastRank - 1).value_or(0),
                         player.Score > 0 && firstRank <= playerRank && playerRank <= lastRank});
    };
    int firstRank = 1;
    // Thresholds have to ascend. 10 and 50 give the ranks 1-10 and 11-50, then 51 and up for the
    // open tier. When containers run short, the last one serves the remaining tiers.
    for (const int lastRank : battle.RewardTierThresholds) {
        addTier({firstRank, lastRank}, containers[std::min(tiers.size(), containers.size() - 1)]);
        firstRank = lastRank + 1;
    }
    addTier({firstRank, OpenEnd}, containers.back());
    return tiers;
}

void RewardTierEntryViewModel::Set(const Data& data) {
    const auto [firstRank, lastRank] = data.TierRange;
    const bool hasEnd = lastRank != OpenEnd;
    TierNumber.Set(Localize("BB_RewardTier", data.TierIndex + 1));
    ShowTargetScore.Set(hasEnd);
    // The open tier's end is the largest int, so dashes are shown in its place.
    TierInfo.Set(Localize("BB_RewardTierRange", firstRank, hasEnd ? FormatValue(lastRank) : NoRank));
    RewardTierImage.Set(data.TierIndex + 1);
    Log.Info("Refreshing {0} reward view for battle {1}", data.TierIndex, data.BattleId);
    Rewards.Set(data.Rewards);
    RewardTierScore.Set(data.TierScore);
    IsPlayerTier.Set(data.IsPlayerTier);
}

} // namespace backline

#pragma once

#include "concert/rewards/RewardViewModel.h"
#include "model/contracts/ValueTypes.h"
#include "model/data/BattleData.h"

#include <limits>

namespace backline {

/// The card of one battle, with the player's standing in it.
class BattleItemViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    struct Data {
        BattleOfTheBandsScoringData BattleData;
        std::function<void(const BattleOfTheBandsScoringData&)> OnSelectedCallback;
    };

    BoolProperty IsSelected;
    StringProperty SongName;
    IntProperty BattleId;
    IntProperty Difficulty;
    IntProperty SongImage;
    /// Counted from 1.
    IntProperty RewardTier;
    IntProperty Score;
    BoolProperty ShowRewardTierEarned;

    void Set(const Data& data);
    void OnClicked() { _data.OnSelectedCallback(_data.BattleData); }

protected:
    void Subscribe(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;

private:
    Data _data;
};

class LeaderboardEntryViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    struct Data {
        /// Counted from 0.
        int PlayerPosition = 0;
        std::string PlayerName;
        int PlayerScore = 0;
        bool IsLocalPlayer = false;
    };

    IntProperty Score;
    /// 0 for the local player, 1 for anyone else.
    IntProperty PlayerType;
    /// Alternates between 0 and 1.
    IntProperty RowType;
    /// The rank and the name.
    StringProperty PlayerInfo;

    void Set(const Data& data);
};

class RewardTierEntryViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    /// The last rank of the tier that takes everyone else.
    static constexpr int OpenEnd = std::numeric_limits<int>::max();

    struct Data {
        int BattleId = 0;
        int TierIndex = 0;
        /// Ranks, counted from 1.
        IntRange TierRange;
        std::string RewardContainerId;
        std::vector<RewardData> Rewards;
        int TierScore = 0;
        bool IsPlayerTier = false;
    };

    /// One for each threshold, and an open-ended one after them.
    static std::vector<Data> TiersOf(const UserReadGuard& user, const BattleOfTheBandsScoringData& battle);

    StringProperty TierNumber;
    StringProperty TierInfo;
    IntProperty RewardTierImage;
    /// The score of its last rank.
    IntProperty RewardTierScore;
    BoolProperty IsPlayerTier;
    BoolProperty ShowTargetScore;
    ObservableList<RewardViewModel> Rewards;

    void Set(const Data& data);
};

} // namespace backline

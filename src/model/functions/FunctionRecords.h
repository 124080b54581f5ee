#pragma once

#include "model/functions/RewardedItem.h"
#include "platform/base/Json.h"

#include <map>
#include <vector>

// What the game's backend functions take and answer, for the commands and the server alike. Times are Unix seconds.

namespace backline {

/// Why a function refused. Each has a text, "PU_ServerError_" and its number.
enum class FunctionCode {
    Failed = 1000,
    /// A start that cannot be paid, in energy or, for a battle's retry, in gems.
    NotEnoughEnergy = 1016,
    InvalidInput = 1100,
    CannotPay = 1101,
    NotNow = 1102,
};

/// Names a concert, a battle or a collectable.
struct IdInput {
    int Id = 0;

    void MapJson(JsonMap& json) { json("id", Id); }
};

/// The result of a concert or a battle.
struct ScoreInput {
    int Id = 0;
    int Score = 0;

    void MapJson(JsonMap& json) { json("id", Id)("score", Score); }
};

struct GachaInput {
    int GachaId = 0;
    int GachaCategoryId = 0;

    void MapJson(JsonMap& json) { json("GachaId", GachaId)("CategoryId", GachaCategoryId); }
};

struct SellSongInput {
    std::vector<std::string> InstanceIds;

    void MapJson(JsonMap& json) { json("ids", InstanceIds); }
};

struct UseShardsInput {
    int PerformerId = 0;
    /// Amounts by shard id.
    std::map<int, int> Shards;

    void MapJson(JsonMap& json) { json("p", PerformerId)("s", Shards); }
};

struct StarPieceInput {
    int MapNodeId = 0;

    void MapJson(JsonMap& json) { json("m", MapNodeId); }
};

struct ServerTimeOutput {
    std::int64_t UnixTime = 0;

    void MapJson(JsonMap& json) { json("dt", UnixTime); }
};

struct StartOutput {
    /// The moment to which the energy that is left refers.
    std::int64_t LastModificationTime = 0;

    void MapJson(JsonMap& json) { json("lm", LastModificationTime); }
};

struct RewardsOutput {
    std::vector<RewardedItem> Rewards;

    void MapJson(JsonMap& json) { json("rewards", Rewards); }
};

struct DailyChestOutput {
    std::int64_t LastDailyChestOpenedTime = 0;
    std::vector<RewardedItem> Rewards;

    void MapJson(JsonMap& json) { json("lastChestOpenedTime", LastDailyChestOpenedTime)("rewards", Rewards); }
};

struct BattleResultOutput {
    /// The score that reaches the next tier, and that tier's last rank. Both are 0 in the top tier.
    int NextRewardTierScore = 0;
    int NextRewardTier = 0;
    /// The player's best in this event.
    int LeaderboardScore = 0;

    void MapJson(JsonMap& json) { json("nrts", NextRewardTierScore)("nrt", NextRewardTier)("ls", LeaderboardScore); }
};

} // namespace backline

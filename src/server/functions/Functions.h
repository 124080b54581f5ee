#pragma once

#include "server/calls/Call.h"

/// The game's backend functions, under the names that clients call. Each may throw FunctionRefusal at any point: what
/// it had changed by then is dropped.
namespace backline::server::Functions {

StartOutput StartPerformance(Call& call, const IdInput& input);
EmptyRecord ResumePerformance(Call& call, const IdInput& input);
RewardsOutput SubmitPerformanceResult(Call& call, const ScoreInput& input);
StartOutput StartBattleOfTheBandsPerformance(Call& call, const IdInput& input);
BattleResultOutput SubmitBattleOfTheBandsResult(Call& call, const ScoreInput& input);

DailyChestOutput OpenDailyChest(Call& call, const EmptyRecord& input);
RewardsOutput OpenGachas(Call& call, const GachaInput& input);

EmptyRecord SellSong(Call& call, const SellSongInput& input);
EmptyRecord UpgradeSongLibrary(Call& call, const EmptyRecord& input);
EmptyRecord UsePerformerShards(Call& call, const UseShardsInput& input);
EmptyRecord UnlockCollectable(Call& call, const IdInput& input);
EmptyRecord AddStarCollectablePiece(Call& call, const StarPieceInput& input);

/// The record that an input names. Refuses the input when there is none.
template <class Record>
Record& Known(Record* record) {
    Require(record != nullptr, FunctionCode::InvalidInput);
    return *record;
}

} // namespace backline::server::Functions

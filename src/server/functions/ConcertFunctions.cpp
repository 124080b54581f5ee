/*
 * Runs concerts and band battles in two steps: a start that charges the player and a submission
 * that records the score. A concert turns its score into stars and pays a chest for newly earned
 * ones, while a battle keeps the best score and tells the client what the next reward tier takes.
 * Both submissions first confirm with the tables that what was paid for is held, since the charge
 * was made by an earlier call.
 */
#include "model/leaderboards/Rivals.h"
#include "model/rules/ItemIds.h"
#include "model/rules/PerformanceProgressHelper.h"
#include "server/battles/BattleEvents.h"
#include "server/functions/Functions.h"

namespace backline::server {

using enum FunctionCode;

StartOutput Functions::StartPerformance(Call& call, const IdInput& input) {
    const auto& concert = Known(call.Data.Static.PerformanceById.Find(input.Id));
    Require(call.Owned().TryPay(CurrencyCode::Energy, concert.EnergyCost), NotEnoughEnergy);
    return {call.Caller.EnergyTime};
}

EmptyRecord Functions::ResumePerformance(Call& call, const IdInput& input) {
    const auto& concert = Known(call.Data.Static.PerformanceById.Find(input.Id));
    Require(call.Owned().TryPay(CurrencyCode::Gems, concert.HardCurrencyRetryCost), CannotPay);
    return {};
}

RewardsOutput Functions::SubmitPerformanceResult(Call& call, const ScoreInput& input) {
    // The start has taken the energy.
    call.Tables.HoldsWhatWasPaidFor();
    const auto& concert = Known(call.Data.Static.PerformanceById.Find(input.Id));
    Require(input.Score >= 0, InvalidInput);

    RewardsOutput output;
    const int stars = PerformanceProgressHelper::GetStarCount(concert, input.Score);
    // Starts from the stars already held, so a chest is paid once: going from 1 star to 3 pays
    // chests 1 and 2, counted from 0. A result that is no better pays nothing.
    for (int star = StarRules::StarsOfPerformance(call.Caller.Progress, concert.Id); star < stars; ++star) {
        call.Caller.Progress[concert.Id].StarCount = star + 1;
        // A star beyond the end of the chest list is still recorded, but pays nothing.
        if (star < std::ssize(concert.ChestItemIds))
            call.Owned().Grant(concert.ChestItemIds[star], 1, output.Rewards);
    }
    return output;
}

StartOutput Functions::StartBattleOfTheBandsPerformance(Call& call, const IdInput& input) {
    const auto& battle = Known(FindById(call.Data.Static.BattleOfTheBandsScoringDataList, input.Id));

    // An entry of an event that has ended still makes this a retry: the game has offered it for gems.
    const bool isRetry = call.Caller.Battles.contains(battle.Id);
    Require(isRetry ? call.Owned().TryPay(CurrencyCode::Gems, battle.HardCurrencyRetryCost)
                    : call.Owned().TryPay(CurrencyCode::Energy, battle.EnergyCost),
            NotEnoughEnergy);
    BattleEvents::Enter(call.Data.Static, call.Caller, battle.Id, call.Now);
    return {call.Caller.EnergyTime};
}

BattleResultOutput Functions::SubmitBattleOfTheBandsResult(Call& call, const ScoreInput& input) {
    call.Tables.HoldsWhatWasPaidFor();
    const auto& battle = Known(FindById(call.Data.Static.BattleOfTheBandsScoringDataList, input.Id));
    Require(input.Score >= 0, InvalidInput);

    // A reference into the caller's entry, so the next line stores the new best. A lower score
    // leaves it as it was.
    int& best = BattleEvents::Enter(call.Data.Static, call.Caller, battle.Id, call.Now).BestScore;
    best = std::max(best, input.Score);

    BattleResultOutput output{.LeaderboardScore = best};
    // Tier 0 is the top, with nothing left to aim for. From tier 2 the next goal is the threshold
    // at index 1.
    if (const std::size_t tier = Rivals::TierOf(battle, best); tier > 0) {
        output.NextRewardTier = battle.RewardTierThresholds[tier - 1];
        // A threshold counts places from 1, while ScoreAt counts from 0. For a threshold of 10 the
        // rival to beat is number 9; if that one has 5000, the goal is 5001.
        output.NextRewardTierScore = Rivals::ScoreAt(output.NextRewardTier - 1) + 1;
    }
    return output;
}

} // namespace backline::server

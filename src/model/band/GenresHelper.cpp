/*
 * Adjusts a performer's power by whether the crowd likes or dislikes the genre, and sums the
 * adjusted power over a band. Each performer's share is rounded before it is added.
 */
#include "model/band/GenresHelper.h"

#include "platform/base/Numbers.h"
#include "platform/base/Ranges.h"

namespace backline::GenresHelper {

PowerBonus PerformerPowerBonusForCrowdInfo(const Performer& performer, const CrowdInfo& crowdInfo) {
    // A total power of 250 and a factor of 0.1 give 25.
    const auto share = [&](float factor) { return RoundToInt(factor * static_cast<float>(performer.TotalPower())); };
    // Tested before the good genres, so a genre in both lists costs power.
    if (Contains(crowdInfo.BadGenres, performer.PerformerGenre()))
        return {Match::Negative, -share(crowdInfo.Penalty)};
    if (Contains(crowdInfo.GoodGenres, performer.PerformerGenre()))
        return {Match::Positive, share(crowdInfo.Bonus)};
    return {};
}

int TotalBandPower(const std::vector<PerformerPtr>& performers, const CrowdInfo& crowdInfo) {
    int power = 0;
    for (const PerformerPtr& performer : performers)
        power += performer->TotalPower() + PerformerPowerBonusForCrowdInfo(*performer, crowdInfo).Bonus;
    return power;
}

} // namespace backline::GenresHelper

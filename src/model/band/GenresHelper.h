#pragma once

#include "model/band/Performer.h"
#include "model/data/ConcertData.h"

/// What a crowd's taste does to a band's power. Without a crowd it does nothing.
namespace backline::GenresHelper {

enum class Match { VeryNegative, Negative, Neutral, Positive, VeryPositive };
BACKLINE_ENUM(Match, VeryNegative, Negative, Neutral, Positive, VeryPositive)

struct PowerBonus {
    GenresHelper::Match Match = Match::Neutral;
    /// Negative for a penalty.
    int Bonus = 0;

    bool operator==(const PowerBonus&) const = default;
};

PowerBonus PerformerPowerBonusForCrowdInfo(const Performer& performer, const CrowdInfo& crowdInfo = {});
int TotalBandPower(const std::vector<PerformerPtr>& performers, const CrowdInfo& crowdInfo = {});

} // namespace backline::GenresHelper

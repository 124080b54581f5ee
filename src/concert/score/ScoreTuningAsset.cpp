/*
 * Registers the tuning's fields as members of the asset.
 */
#include "concert/score/ScoreTuningAsset.h"

#include "platform/base/Fields.h"

namespace backline {

BACKLINE_MEMBERS(ScoreTuningAsset, BandPowerLimit, ExcessPowerMultiplier, SkillBonuses);

} // namespace backline

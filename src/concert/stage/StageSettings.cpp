/*
 * Lists the member fields of the two shared settings assets.
 */
#include "concert/stage/StageSettings.h"

namespace backline {

BACKLINE_MEMBERS(StageSettings, StagePlacementSettings);
BACKLINE_MEMBERS(PerformerAssetsMap, Performers);

} // namespace backline

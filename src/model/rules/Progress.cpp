/*
 * Maps saved concert and battle results to JSON and adds up stars. The sums nest: a node adds its
 * groups, a group its concerts, and a concert reads the saved progress.
 */
#include "model/rules/Progress.h"

#include "model/data/StaticData.h"
#include "platform/base/Json.h"

namespace backline {

void PerformanceProgress::MapJson(JsonMap& json) {
    // The key is part of the saved format: under another name, existing saves would no longer
    // match it.
    json("s", StarCount);
}

void BattleOfTheBandsProgress::MapJson(JsonMap& json) {
    json("s", Score);
}

int StarRules::StarsOfPerformance(const PerformanceProgressById& progress, int performanceId) {
    const auto saved = progress.find(performanceId);
    // A concert with no saved progress counts as 0 stars, so sums need no entry for unplayed ones.
    return saved == progress.end() ? 0 : saved->second.StarCount;
}

int StarRules::StarsOfGroup(const StaticData& data, const PerformanceProgressById& progress, int groupId) {
    int stars = 0;
    for (const int performanceId : data.PerformanceGroupsById.at(groupId).PerformanceIds())
        stars += StarsOfPerformance(progress, performanceId);
    return stars;
}

int StarRules::StarsOfNode(const StaticData& data, const PerformanceProgressById& progress, const SagaMapNode& node) {
    int stars = 0;
    for (const int groupId : node.PerformanceGroups)
        stars += StarsOfGroup(data, progress, groupId);
    return stars;
}

} // namespace backline

/*
 * Keeps the best star count of each performance and remembers which stars and unlocks the screens
 * have shown. The operations here don't notify; the caller does that with NotifyAboutChanges.
 */
#include "model/user/SagaMap.h"

#include "model/data/StaticData.h"
#include "model/user/SagaMapHelpers.h"

namespace backline {

void SagaMapWrapper::SavePerformanceProgress(int performanceId, int newStarCount) {
    // Only a strictly higher count replaces the saved one: with 2 saved, 3 is stored, while 2 or 1
    // changes nothing.
    if (newStarCount > StarRules::StarsOfPerformance(PerformancesProgress, performanceId))
        PerformancesProgress[performanceId] = {newStarCount};
}

void SagaMapWrapper::MarkStarsSeen(int nodeId) {
    SeenStarCountsPerNode[nodeId] = SagaMapHelpers::GetStarCountForNode(*this, nodeId);
}

void SagaMapWrapper::MarkStarsSeenForAllNodes() {
    SeenStarCountsPerNode.clear();
    for (const SagaMapNode& node : MapNodes)
        MarkStarsSeen(node.Id);
}

void SagaMapWrapper::MarkAllUnlockedGroupsSeen(const UserReadGuard& user) {
    // Starting from empty also forgets a group that has become locked again, so its next unlock
    // counts as unseen.
    SeenGroupUnlocks.clear();
    for (const SagaMapPerformanceGroup& group : StaticData::Instance().SagaMapPerformanceGroups) {
        if (!SagaMapHelpers::IsGroupLocked(user, group.Id))
            SeenGroupUnlocks.insert(group.Id);
    }
}

void SagaMapWrapper::MarkAllUnlockedNodesSeen(const UserReadGuard& user) {
    SeenNodeUnlocks.clear();
    for (const SagaMapNode& node : MapNodes) {
        if (!SagaMapHelpers::IsNodeLocked(user, node.Id))
            SeenNodeUnlocks.insert(node.Id);
    }
}

} // namespace backline

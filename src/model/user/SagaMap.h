#pragma once

#include "model/data/ConcertData.h"
#include "model/data/SagaMapData.h"
#include "model/rules/Progress.h"
#include "model/user/ObservableProperties.h"

#include <set>

namespace backline {

class UserReadGuard;

enum class SagaMapMember {
    MapNodes,
    Performances,
    PerformancesProgress,
    HighScore,
    SeenStarCountsPerNode,
    SeenNodeUnlocks,
    SeenGroupUnlocks,
};

/// The world map and how far the player has come on it. `SagaMapHelpers` has its rules.
class SagaMapReadWrapper : public ObservableProperties<SagaMapMember> {
public:
    std::vector<SagaMapNode> MapNodes;
    std::vector<PerformanceDescription> Performances;
    PerformanceProgressById PerformancesProgress;
    /// By concert id.
    std::map<int, int> HighScore;

    /// What the screens have already celebrated. It lasts only for the run.
    std::map<int, int> SeenStarCountsPerNode;
    std::set<int> SeenNodeUnlocks;
    std::set<int> SeenGroupUnlocks;
};

class SagaMapWrapper : public SagaMapReadWrapper {
public:
    using ObservableProperties::NotifyAboutChanges;

    /// Progress never goes down, and no stars make no record.
    void SavePerformanceProgress(int performanceId, int newStarCount);
    void MarkStarsSeen(int nodeId);
    void MarkStarsSeenForAllNodes();
    void MarkAllUnlockedGroupsSeen(const UserReadGuard& user);
    void MarkAllUnlockedNodesSeen(const UserReadGuard& user);
};

} // namespace backline

#pragma once

#include "model/user/SagaMap.h"

namespace backline {

/// One difficulty of a concert group, as the screens show it.
struct PerformanceSummary {
    int EarnedStars = 0;
    int MaxStars = 0;
    PerformanceDifficulty Difficulty{};
    int PerformanceId = 0;
    bool IsLocked = false;

    bool operator==(const PerformanceSummary&) const = default;
};

/// The stars and locks of the world map. An id that the static data lacks throws KeyNotFound, unless said otherwise.
namespace SagaMapHelpers {

/// Null for an unknown node.
const SagaMapNode* GetNodeById(const SagaMapReadWrapper& sagaMap, int nodeId);
const SagaMapNode& RequireNode(const SagaMapReadWrapper& sagaMap, int nodeId);
std::optional<int> GetHighScore(const SagaMapReadWrapper& sagaMap, int performanceId);

int GetStarCountForPerformance(const SagaMapReadWrapper& sagaMap, int performanceId);
int GetStarCountForGroup(const SagaMapReadWrapper& sagaMap, int groupId);
int GetStarCountForNode(const SagaMapReadWrapper& sagaMap, int nodeId);
/// The most that can be earned there.
int GetTotalStarsForNode(const SagaMapReadWrapper& sagaMap, int nodeId);

std::vector<int> GetPerformanceIdsFromGroup(int groupId);
std::vector<int> GetPerformanceIdsFromNode(const SagaMapReadWrapper& sagaMap, int nodeId);
/// The song of its easiest concert.
std::optional<int> GetSongIdForGroup(int groupId);

/// A node opens with enough stars in the one before it and, for a premium tour, with the purchase as well.
bool IsNodeLocked(const UserReadGuard& user, int nodeId);
/// In an open node the first group is open, and its first star opens the rest. A group on no node is locked.
bool IsGroupLocked(const UserReadGuard& user, int groupId);
bool IsNodeUnlockUnseen(const UserReadGuard& user, int nodeId);
bool IsGroupUnlockUnseen(const UserReadGuard& user, int groupId);

/// Always three, the easiest first; a difficulty that the group lacks is locked.
std::vector<PerformanceSummary> GetPerformanceSummariesForGroup(const UserReadGuard& user, int groupId);

} // namespace SagaMapHelpers
} // namespace backline

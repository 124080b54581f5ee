/*
 * Works out stars and locks afresh on each call from the saved progress, the map's nodes and the
 * static data; it keeps no state. Locks build on star counts: a group asks whether its node is
 * locked, and a node asks for the stars of the one before it. The unseen checks join a lock with
 * the sets that SagaMapWrapper fills.
 */
#include "model/user/SagaMapHelpers.h"

#include "model/data/StaticData.h"
#include "model/user/Billing.h"
#include "model/user/UserGuards.h"
#include "platform/base/Ranges.h"

namespace backline::SagaMapHelpers {
namespace {

int MaxStars(int performanceId) {
    // Each threshold is worth one star, so a performance with three thresholds yields at most 3.
    return static_cast<int>(StaticData::Instance().PerformanceById.at(performanceId).StarThresholds.size());
}

} // namespace

const SagaMapNode* GetNodeById(const SagaMapReadWrapper& sagaMap, int nodeId) {
    return FindById(sagaMap.MapNodes, nodeId);
}

const SagaMapNode& RequireNode(const SagaMapReadWrapper& sagaMap, int nodeId) {
    const SagaMapNode* node = GetNodeById(sagaMap, nodeId);
    if (!node)
        Throw(ExceptionType::KeyNotFound, "The map has no node {}", nodeId);
    return *node;
}

std::optional<int> GetHighScore(const SagaMapReadWrapper& sagaMap, int performanceId) {
    const auto saved = sagaMap.HighScore.find(performanceId);
    // No value means that no score was saved, which a caller can tell from a saved score of 0.
    return saved == sagaMap.HighScore.end() ? std::nullopt : std::optional(saved->second);
}

int GetStarCountForPerformance(const SagaMapReadWrapper& sagaMap, int performanceId) {
    return StarRules::StarsOfPerformance(sagaMap.PerformancesProgress, performanceId);
}

int GetStarCountForGroup(const SagaMapReadWrapper& sagaMap, int groupId) {
    return StarRules::StarsOfGroup(StaticData::Instance(), sagaMap.PerformancesProgress, groupId);
}

int GetStarCountForNode(const SagaMapReadWrapper& sagaMap, int nodeId) {
    return StarRules::StarsOfNode(StaticData::Instance(), sagaMap.PerformancesProgress, RequireNode(sagaMap, nodeId));
}

// Adds up the thresholds of every performance in the node's groups, whatever has been earned: two
// groups of three performances with three thresholds each make 18.
int GetTotalStarsForNode(const SagaMapReadWrapper& sagaMap, int nodeId) {
    int stars = 0;
    for (const int performanceId : GetPerformanceIdsFromNode(sagaMap, nodeId))
        stars += MaxStars(performanceId);
    return stars;
}

std::vector<int> GetPerformanceIdsFromGroup(int groupId) {
    return StaticData::Instance().PerformanceGroupsById.at(groupId).PerformanceIds();
}

std::vector<int> GetPerformanceIdsFromNode(const SagaMapReadWrapper& sagaMap, int nodeId) {
    std::vector<int> ids;
    for (const int groupId : RequireNode(sagaMap, nodeId).PerformanceGroups)
        std::ranges::copy(GetPerformanceIdsFromGroup(groupId), std::back_inserter(ids));
    return ids;
}

std::optional<int> GetSongIdForGroup(int groupId) {
    const auto ids = GetPerformanceIdsFromGroup(groupId);
    if (ids.empty())
        return std::nullopt;
    return StaticData::Instance().PerformanceById.at(ids.front()).SongId;
}

bool IsNodeLocked(const UserReadGuard& user, int nodeId) {
    const SagaMapReadWrapper& sagaMap = user.SagaMap();
    const SagaMapNode& node = RequireNode(sagaMap, nodeId);
    // The purchase comes first: without it, no number of stars opens a premium tour. An empty
    // purchase id marks a node that needs none.
    if (!node.PlayfabPurchaseId.empty() && !user.Billing().IsTourPurchased(node.PlayfabPurchaseId))
        return true;

    // The node before is found by UnlockOrder, not by its place in the list: order 5 looks for
    // order 4. If there is none, stars don't hold the node back. With a requirement of 10, 9 stars
    // there keep it locked and 10 open it.
    const auto previous = std::ranges::find(sagaMap.MapNodes, node.UnlockOrder - 1, &SagaMapNode::UnlockOrder);
    return previous != sagaMap.MapNodes.end() &&
           GetStarCountForNode(sagaMap, previous->Id) < node.StarUnlockRequirement;
}

bool IsGroupLocked(const UserReadGuard& user, int groupId) {
    const SagaMapReadWrapper& sagaMap = user.SagaMap();
    const auto node = std::ranges::find_if(
        sagaMap.MapNodes, [&](const SagaMapNode& candidate) { return Contains(candidate.PerformanceGroups, groupId); });
    if (node == sagaMap.MapNodes.end() || IsNodeLocked(user, node->Id))
        return true;

    // The list can't be empty here, since the search found groupId in it.
    const int firstGroup = node->PerformanceGroups.front();
    return groupId != firstGroup && GetStarCountForGroup(sagaMap, firstGroup) < 1;
}

bool IsNodeUnlockUnseen(const UserReadGuard& user, int nodeId) {
    // The set lookup goes first, which saves working out the lock for a node already seen.
    return !user.SagaMap().SeenNodeUnlocks.contains(nodeId) && !IsNodeLocked(user, nodeId);
}

bool IsGroupUnlockUnseen(const UserReadGuard& user, int groupId) {
    return !user.SagaMap().SeenGroupUnlocks.contains(groupId) && !IsGroupLocked(user, groupId);
}

std::vector<PerformanceSummary> GetPerformanceSummariesForGroup(const UserReadGuard& user, int groupId) {
    const SagaMapPerformanceGroup& group = StaticData::Instance().PerformanceGroupsById.at(groupId);
    // The lock belongs to the group, so one answer serves all its difficulties.
    const bool isLocked = IsGroupLocked(user, groupId);

    std::vector<PerformanceSummary> summaries;
    for (const auto& [name, difficulty] : EnumEntries<PerformanceDifficulty>) {
        if (const auto id = group.PerformanceId(difficulty))
            summaries.push_back(
                {GetStarCountForPerformance(user.SagaMap(), *id), MaxStars(*id), difficulty, *id, isLocked});
        else
            summaries.push_back({.Difficulty = difficulty, .IsLocked = true});
    }
    return summaries;
}

} // namespace backline::SagaMapHelpers

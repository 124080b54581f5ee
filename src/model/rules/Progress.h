#pragma once

#include <map>

namespace backline {

class JsonMap;
struct SagaMapNode;
struct StaticData;

/// The best that was ever reached in one concert.
struct PerformanceProgress {
    int StarCount = 0;

    bool operator==(const PerformanceProgress&) const = default;
    void MapJson(JsonMap& json);
};
using PerformanceProgressById = std::map<int, PerformanceProgress>;

/// The saved result of one battle.
struct BattleOfTheBandsProgress {
    int Score = 0;

    bool operator==(const BattleOfTheBandsProgress&) const = default;
    void MapJson(JsonMap& json);
};
using BattleProgressById = std::map<int, BattleOfTheBandsProgress>;

namespace StarRules {

int StarsOfPerformance(const PerformanceProgressById& progress, int performanceId);
/// Throws KeyNotFound for an unknown group.
int StarsOfGroup(const StaticData& data, const PerformanceProgressById& progress, int groupId);
int StarsOfNode(const StaticData& data, const PerformanceProgressById& progress, const SagaMapNode& node);

} // namespace StarRules
} // namespace backline

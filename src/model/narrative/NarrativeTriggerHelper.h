#pragma once

#include "model/data/Enums.h"
#include "model/data/NarrativeData.h"

/// Matches what happens in the game against the story's triggers, and queues the segments of those that fire.
namespace backline {
class UserReadGuard;
}

namespace backline::NarrativeTriggerHelper {

/// A concert's details are showing.
void HandlePerformanceEnterTrigger(const UserReadGuard& user, int performanceId);
/// A concert's result has been accepted.
void HandlePerformanceEndTrigger(int performanceId);
/// Catches up on the segments of finished concerts that the player never saw.
void ValidateCompletedPerformances();
void HandleFtueTrigger(const std::string& triggerId, TutorialName tutorial, int step);
/// Fires a trigger of any type.
void HandleDebugTrigger(const std::string& triggerId);

std::vector<NarrativeTrigger> GetNarrativeTriggerListForTriggerType(TriggerType type);

} // namespace backline::NarrativeTriggerHelper

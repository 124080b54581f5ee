/*
 * Turns events of the game into requests to queue story segments. Performance events select
 * triggers by type and by the performance's id, while the tutorial and debug handlers are given a
 * trigger id and check that it is listed. Whether a segment is then queued is decided by
 * RequestQueueNarrativeCmd.
 */
#include "model/narrative/NarrativeTriggerHelper.h"

#include "core/helpers/CollectionExtensions.h"
#include "model/data/StaticData.h"
#include "model/narrative/NarrativeCmds.h"
#include "model/user/AppModel.h"
#include "model/user/SagaMap.h"
#include "platform/base/Ranges.h"

namespace backline::NarrativeTriggerHelper {
namespace {

// Runs one request for each match, in list order, so a performance can queue several segments. The
// caller's guard is passed along so that the commands need not take their own.
void FireAll(const UserReadGuard& user, TriggerType type, int triggerData) {
    for (const NarrativeTrigger& trigger : GetNarrativeTriggerListForTriggerType(type)) {
        if (trigger.TriggerData == triggerData)
            RunCmd<RequestQueueNarrativeCmd>(user, trigger.TriggerId);
    }
}

bool HasTrigger(const std::vector<NarrativeTrigger>& triggers, const std::string& triggerId) {
    return Contains(triggers, triggerId, &NarrativeTrigger::TriggerId);
}

} // namespace

void HandlePerformanceEnterTrigger(const UserReadGuard& user, int performanceId) {
    FireAll(user, TriggerType::WorldMapEnterVenue, performanceId);
}

void HandlePerformanceEndTrigger(int performanceId) {
    FireAll(AppModel::ReadUser(), TriggerType::PerformanceComplete, performanceId);
}

// Fires the completion triggers again for the performances with recorded progress. No tutorial is
// passed, so segments already seen are not queued a second time.
void ValidateCompletedPerformances() {
    const auto user = AppModel::ReadUser();
    for (const auto& [performanceId, progress] : user.SagaMap().PerformancesProgress)
        FireAll(user, TriggerType::PerformanceComplete, performanceId);
}

void HandleFtueTrigger(const std::string& triggerId, TutorialName tutorial, int step) {
    // Only triggers of the tutorial type are accepted, and an unlisted id is ignored. Passing the
    // tutorial makes the command queue the segment even if it has been seen.
    if (HasTrigger(GetNarrativeTriggerListForTriggerType(TriggerType::FtueTriggered), triggerId))
        RunCmd<RequestQueueNarrativeCmd>(triggerId, tutorial, step);
}

void HandleDebugTrigger(const std::string& triggerId) {
    // Searches the triggers of all types, unlike the tutorial handler, but a seen segment stays
    // out of the queue.
    if (HasTrigger(StaticData::Instance().NarrativeTriggers, triggerId))
        RunCmd<RequestQueueNarrativeCmd>(triggerId);
}

std::vector<NarrativeTrigger> GetNarrativeTriggerListForTriggerType(TriggerType type) {
    // A type without triggers gives an empty list, so FireAll has nothing to run and HasTrigger
    // answers false.
    return GetValueOrDefault(StaticData::Instance().NarrativeTriggerListByTriggerType, type);
}

} // namespace backline::NarrativeTriggerHelper

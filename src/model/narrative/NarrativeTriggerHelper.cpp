#include "model/narrative/NarrativeTriggerHelper.h"

#include "core/helpers/CollectionExtensions.h"
#include "model/data/StaticData.h"
#include "model/narrative/NarrativeCmds.h"
#include "model/user/AppModel.h"
#include "model/user/SagaMap.h"
#include "platform/base/Ranges.h"

namespace backline::NarrativeTriggerHelper {
namespace {

void FireAll(TriggerType type, int triggerData) {
    for (const NarrativeTrigger& trigger : GetNarrativeTriggerListForTriggerType(type)) {
        if (trigger.TriggerData == triggerData)
            RunCmd<RequestQueueNarrativeCmd>(trigger.TriggerId);
    }
}

bool HasTrigger(const std::vector<NarrativeTrigger>& triggers, const std::string& triggerId) {
    return Contains(triggers, triggerId, &NarrativeTrigger::TriggerId);
}

} // namespace

void HandlePerformanceEnterTrigger(int performanceId) {
    FireAll(TriggerType::WorldMapEnterVenue, performanceId);
}

void HandlePerformanceEndTrigger(int performanceId) {
    FireAll(TriggerType::PerformanceComplete, performanceId);
}

void ValidateCompletedPerformances() {
    const PerformanceProgressById finished = AppModel::ReadUser().SagaMap().PerformancesProgress;
    for (const auto& [performanceId, progress] : finished)
        HandlePerformanceEndTrigger(performanceId);
}

void HandleFtueTrigger(const std::string& triggerId, TutorialName tutorial, int step) {
    if (HasTrigger(GetNarrativeTriggerListForTriggerType(TriggerType::FtueTriggered), triggerId))
        RunCmd<RequestQueueNarrativeCmd>(triggerId, tutorial, step);
}

void HandleDebugTrigger(const std::string& triggerId) {
    if (HasTrigger(StaticData::Instance().NarrativeTriggers, triggerId))
        RunCmd<RequestQueueNarrativeCmd>(triggerId);
}

std::vector<NarrativeTrigger> GetNarrativeTriggerListForTriggerType(TriggerType type) {
    return GetValueOrDefault(StaticData::Instance().NarrativeTriggerListByTriggerType, type);
}

} // namespace backline::NarrativeTriggerHelper

/*
 * Passes questions and changes about completed segments on to the local settings, which are
 * resolved on each call, and notifies nobody itself.
 */
#include "model/user/Narrative.h"

#include "model/contracts/ILocalSettings.h"
#include "platform/base/ServiceContainer.h"

namespace backline {

bool NarrativeReadWrapper::IsNarrativeSegmentCompleted(int segmentId) const {
    return Resolve<ILocalSettings>().IsNarrativeSegmentComplete(segmentId);
}

void NarrativeWrapper::SaveCompletedNarrativeSegments(const std::set<int>& segmentIds) {
    auto& settings = Resolve<ILocalSettings>();
    // Works on a copy and writes the union back: 1 and 2 stored, with 2 and 5 given, become 1, 2
    // and 5.
    std::set<int> completed = settings.CompletedNarrativeSegments();
    completed.insert(segmentIds.begin(), segmentIds.end());
    settings.SetCompletedNarrativeSegments(completed);
}

void NarrativeWrapper::MarkNarrativeSegmentAsComplete(int segmentId) {
    Resolve<ILocalSettings>().MarkNarrativeSegmentAsComplete(segmentId);
}

void NarrativeWrapper::UnmarkNarrativeSegmentAsComplete(int segmentId) {
    Resolve<ILocalSettings>().UnmarkNarrativeSegmentAsComplete(segmentId);
}

void NarrativeWrapper::ResetNarrativeProgress() {
    // Overwrites with an empty set, where SaveCompletedNarrativeSegments could only add.
    Resolve<ILocalSettings>().SetCompletedNarrativeSegments({});
}

} // namespace backline

/*
 * Changes the player's tutorial and narrative progress on request, partly through commands and
 * partly by writing straight to the user model. What an operation acts on comes from the fields of
 * the two structs, read when it is called. The icon test goes furthest: it puts a segment into the
 * loaded static data, takes away its completion mark and then queues it by its trigger id.
 */
#include "tools/debug/options/StoryCheats.h"

#include "backend/engagement/NarrativeProgressCmds.h"
#include "model/data/StaticData.h"
#include "model/narrative/NarrativeCmds.h"
#include "model/narrative/NarrativeTriggerHelper.h"
#include "model/tutorial/TutorialCmds.h"
#include "model/user/AppModel.h"
#include "model/user/Narrative.h"
#include "model/user/Tutorial.h"

namespace backline {
namespace {

/// The static data is read-only to the game. What is added here lasts until it is next loaded.
NarrativeDialogSegment& InjectSegment(const std::string& triggerId) {
    auto& segments = const_cast<StaticData&>(StaticData::Instance()).NarrativeSegmentByTriggerId;
    // A second call finds the segment already there, so the caller gets the same entry back and
    // may have to overwrite what the last run left in it.
    if (!segments.contains(triggerId))
        segments.Add(triggerId, {.TriggerId = triggerId, .AppLocation = AppLocations::Any});
    return const_cast<NarrativeDialogSegment&>(segments.at(triggerId));
}

} // namespace

void TutorialCheats::ResetTutorialToSpecificStep() const {
    AppModel::WriteUser().Tutorial().SetTutorialToStep(TutorialName, TutorialStep);
}

void TutorialCheats::MarkALLTutorialsAsComplete() {
    // Goes by the enum's listed entries, so a tutorial added to them is covered without a change
    // here.
    for (const auto& tutorial : EnumEntries<backline::TutorialName>)
        RunCmd<MarkTutorialAsCompleteCmd>(tutorial.Value);
}

void TutorialCheats::MarkWholeTutorialAsComplete() const {
    RunCmd<MarkTutorialAsCompleteCmd>(WholeTutorialName);
}

void TutorialCheats::ResetWholeTutorial() const {
    // Both records have to go back: without the mark but with an old step, the tutorial would be
    // neither finished nor at its beginning.
    RunCmd<UnmarkTutorialAsCompleteCmd>(WholeTutorialName);
    AppModel::WriteUser().Tutorial().SetTutorialToStep(WholeTutorialName, 0);
}

void TutorialCheats::ActivateTutorials() {
    AppModel::WriteUser().Tutorial().IsEnabled = true;
}

void TutorialCheats::StartTestTutorial() const {
    AppModel::WriteUser().Tutorial().ForcePlayTutorial(TutorialToTest);
}

void NarrativeCheats::SendNarrativeTriggerEvent() const {
    NarrativeTriggerHelper::HandleDebugTrigger(NarrativeEventTrigger);
}

void NarrativeCheats::ResetNarrativeTriggers() {
    RunCmd<ResetNarrativeSegmentsCmd>();
}

void NarrativeCheats::ResetSelectedNarrativeTrigger() const {
    // The command wants the segment's own id and not the trigger's, hence the lookup. A trigger
    // that no segment has is passed over without a message.
    if (const auto* segment = StaticData::Instance().NarrativeSegmentByTriggerId.Find(NarrativeEventTrigger))
        RunCmd<UnmarkNarrativeSegmentAsCompletedCmd>(segment->SegmentId);
}

void NarrativeCheats::TestIconInjection() const {
    const std::string left(EnumName(LeftAvatar));
    const std::string right(EnumName(RightAvatar));
    NarrativeDialogSegment& segment = InjectSegment("IconographyTest");
    // The list is replaced as a whole, so a repeated test shows the avatars chosen now and not
    // those of the run before.
    segment.DialogMessageList = {{left, right, FocusedCharacter::Left, "N_Debug_IconInjection"},
                                 {left, right, FocusedCharacter::Right, "N_Flashback1_setting"},
                                 {left, right, FocusedCharacter::None, "N_Flashback1_date"}};
    // Unmarked before it is queued, so that an earlier run of the test does not count as having
    // seen it.
    AppModel::WriteUser().Narrative().UnmarkNarrativeSegmentAsComplete(segment.SegmentId);
    RunCmd<RequestQueueNarrativeCmd>(segment.TriggerId);
}

} // namespace backline

/*
 * Plays a story segment as a dialogue, one line at a time. `ShowCharacterDialogSegment` turns the
 * segment into a state of ready lines and pushes a view for it. The view model keeps an index into
 * those lines, which a tap moves on and `Refresh` turns into a name, portraits and text. Going
 * past the last line closes the view, and closing is what records the segment, and the tutorial
 * step tied to it, as completed.
 */
#include "ui/story/MultiCharacterDialogs.h"

#include "backend/engagement/NarrativeProgressCmds.h"
#include "backend/telemetry/NarrativeEvents.h"
#include "model/tutorial/TutorialCmds.h"
#include "ui/views/View.h"

namespace backline {
namespace {

MultiCharacterDialogMessageData ToLine(const NarrativeDialogMessage& message) {
    // A line with no focused character keeps this id, so its name is looked up under
    // "N_Character_None".
    std::string speaker(MultiCharacterDialogs::NoneCharacterId);
    if (message.FocusedCharacter != FocusedCharacter::None)
        speaker = message.FocusedCharacter == FocusedCharacter::Left ? message.LeftCharacter : message.RightCharacter;
    return {{message.DialogStringId, true},
            speaker,
            message.LeftCharacter,
            message.RightCharacter,
            message.FocusedCharacter};
}

} // namespace

BACKLINE_MEMBERS(MultiCharacterDialogSegmentViewModel, CharacterName, LeftAvatarName, RightAvatarName,
                 IsLeftAvatarActive, IsRightAvatarActive, ContinueAfterMinTimeElapsed, ContinueDialog);
BACKLINE_MEMBERS(MultiCharacterDialogs, DialogViewPrefab);
BACKLINE_VIEW(MultiCharacterDialogSegmentView, View<MultiCharacterDialogSegmentViewModel>);

void MultiCharacterDialogSegmentViewModel::ContinueAfterMinTimeElapsed() {
    if (TakeTap())
        ContinueDialog();
}

void MultiCharacterDialogSegmentViewModel::ContinueDialog() {
    // The index moves before the test: with three lines, the tap on the last takes it from 2 to 3
    // and closes the view.
    if (++_currentMessageDataIndex >= CurrentState.DialogList.size())
        return Close();
    // Clears the old line's readiness before the next is shown, or the first tap on the new line
    // could already ask to go on.
    AwaitNextText();
    MarkAsDirty();
}

void MultiCharacterDialogSegmentViewModel::Refresh(const UserReadGuard&) {
    if (CurrentState.DialogList.empty()) {
        // Completing writes the player's data, which must not happen under the refresh's read guard.
        Disposable += Scheduler::NextFrame([this] { Close(); });
    }
    // Also stops the empty list here (0 >= 0), since there is no line to read while the close
    // waits for the next frame.
    if (_currentMessageDataIndex >= CurrentState.DialogList.size())
        return;
    const auto& line = CurrentState.DialogList[_currentMessageDataIndex];
    CharacterName.SetLocalized("N_Character_" + line.CharacterNameId);
    ShowText(line);
    LeftAvatarName.Set(line.LeftAvatarId);
    RightAvatarName.Set(line.RightAvatarId);
    IsLeftAvatarActive.Set(line.ActiveAvatar == FocusedCharacter::Left);
    IsRightAvatarActive.Set(line.ActiveAvatar == FocusedCharacter::Right);
    RunCmd<SendNarrativeDialogShowEventCmd>(CurrentState.SegmentId, line.ContentLocalizationKey, line.LeftAvatarId,
                                            line.RightAvatarId, line.ActiveAvatar);
}

void MultiCharacterDialogSegmentViewModel::IsClosing() {
    if (const auto& step = CurrentState.AssociatedTutorialInfo)
        RunCmd<MarkTutorialStepAsCompletedCmd>(step->Name, step->Step);
    RunCmd<MarkNarrativeSegmentAsCompletedCmd>(CurrentState.SegmentId,
                                               static_cast<int>(CurrentState.DialogList.size()));
}

void MultiCharacterDialogs::ShowCharacterDialogSegment(const NarrativeDialogSegment& segment,
                                                       std::optional<TutorialName> tutorialName, int tutorialStep) {
    MultiCharacterDialogSegmentState state{segment.SegmentId};
    std::ranges::transform(segment.DialogMessageList, std::back_inserter(state.DialogList), ToLine);
    // A step number without a tutorial name is ignored, and closing then completes no step.
    if (tutorialName)
        state.AssociatedTutorialInfo = {*tutorialName, tutorialStep};

    ViewBase* view = Push(DialogViewPrefab, "for dialogues", std::move(state));
    // Without a view nothing was shown, so no start event is sent.
    if (!view)
        return;
    RunCmd<SendNarrativeSegmentStartEventCmd>(segment.SegmentId, segment.TriggerId, segment.Priority,
                                              segment.AppLocation);
    // Closing and going back end alike: the layer lets go of the view first, and only then do
    // listeners hear of it.
    view->ClosedCallback = view->GoBackCallback = [this](IView& closed) {
        Forget(closed);
        DialogClosedEvent.Invoke();
    };
}

void MultiCharacterDialogs::CloseAll() {
    if (DestroyAll())
        DialogClosedEvent.Invoke();
}

} // namespace backline

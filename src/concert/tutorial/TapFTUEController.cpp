/*
 * Runs a tap lesson as a list of steps. After a delay StartTapFTUE enters the first step; each
 * play fires the countdown and then one side's timeline, whose calls open and close the window in
 * which a tap counts. A tap in the window, or the timeline's end, leads to OnTimelineFinish, which
 * plays the step again or, once its repeats are used up, lets ExecuteStep go on to the next. The
 * callbacks share the expecting, great and perfect flags. After the last step the tutorial's
 * current step is marked as completed.
 */
#include "concert/tutorial/TapFTUEController.h"

#include "core/localization/ILocalizer.h"
#include "model/data/StaticData.h"
#include "model/tutorial/TutorialCmds.h"
#include "model/user/AppModel.h"
#include "model/user/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/base/ServiceContainer.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/ContentCheck.h"

namespace backline {
namespace {

using enum TapFtueSide;

constexpr std::string_view DescriptionKey = "ftue-tap-Description1";
constexpr std::string_view ClosingKey = "ftue-tap-Description2";
constexpr std::string_view TapNowKey = "ftue-tap-hint-TapNow";
constexpr std::string_view TryAgainKey = "ftue-tap-hint-TapTryAgain";
constexpr std::string_view GreatKey = "ftue-tap-hint-TapGreat";
constexpr std::string_view PerfectKey = "ftue-tap-hint-TapComplete";
constexpr std::string_view CompletedKey = "ftue-tap-hint-Completed";
constexpr double SecondsToEnjoyATap = 1;

std::string TextOf(std::string_view key) {
    return ServiceContainer::Instance().Resolve<ILocalizer>().Get(key);
}

const General& Delays() {
    return StaticData::Instance().GeneralSettings;
}

} // namespace

BACKLINE_MEMBERS(TapFTUEController, TutorialName, Steps, _mainMessage, _hints, _rightTimeLineDirector,
                 _leftTimelineDirector, _rightTimeLineObjects, _leftTimelineObjects, _continueBtn, _countDownAnimator,
                 _rightTapEffectAnimator, _leftTapEffectAnimator, StartTapFTUE, OnRightTimelinePause,
                 OnLeftTimelinePause, EnableGreatTap, EnablePerfectTap, MissTap, OnRightHitZoneTap, OnLeftHitZoneTap,
                 OnRightTimelineStop, OnLeftTimelineStop, OnEffectFinish);
BACKLINE_MEMBERS(TapFtueCountdown, _startNumber, _number, OnAnimationStart, OnSequenceFinished);

void TapFTUEController::Check(ContentCheck& check) {
    for (const auto key : {DescriptionKey, ClosingKey, TapNowKey, TryAgainKey, GreatKey, PerfectKey, CompletedKey})
        check.RequireText(key);
}

void TapFTUEController::OnCreate() {
    if (_continueBtn)
        _continueBtn->SetActive(false);
    for (const auto* objects : {&_rightTimeLineObjects, &_leftTimelineObjects}) {
        for (const auto& object : *objects)
            object->SetActive(true);
    }
    _rightTimeLineDirector->Stop();
    _leftTimelineDirector->Rewind();
}

void TapFTUEController::Start() {
    _mainMessage->SetValue(TextOf(DescriptionKey));
    Own(Scheduler::Timer(Delays().FtueFlashBackStartDelay, [this] { StartTapFTUE(nullptr); }));
}

void TapFTUEController::StartTapFTUE(Handle<Object> button) {
    if (button && button->IsActiveInHierarchy())
        button->SetActive(false);
    if (Steps.empty())
        Steps = {{Right}, {Left}, {Right}};
    _currentStepIdx = 0;
    ExecuteStep(CurrentStep());
}

void TapFTUEController::ExecuteStep(TapFtueStep& step) {
    // The exchange tells whether the step was already running, so the repeats are set on entry
    // only. With Repeats 1 the first call sets CurrentRepeats to 1 and plays; a completed play
    // lowers it to 0, and the second call moves on.
    if (!std::exchange(step.IsExecuting, true))
        step.CurrentRepeats = step.Repeats;
    _mainMessage->SetValue(TextOf(DescriptionKey) + '\n' + fmt::format("{0}/{1}", _currentStepIdx + 1, Steps.size()));
    _hints->SetValue("");
    if (step.CurrentRepeats < 1)
        ExecuteNextStep();
    else
        PlayCurrentStep();
}

void TapFTUEController::PlayCurrentStep() {
    _countDownAnimator->SetTrigger("countdown");
    if (const TapFtueSide side = CurrentStep().Side; side != Both)
        Own(Scheduler::Timer(Delays().FtueFlashBackTimelineStartDelay, [this, side] { DirectorOf(side).Play(); }));
}

void TapFTUEController::ExecuteNextStep() {
    CurrentStep().IsExecuting = false;
    // Returns before the index grows, so CurrentStep stays valid for timers and timeline calls
    // that come after the last step; Steps.at would throw on an index past the end.
    if (_currentStepIdx + 1 == Steps.size())
        return AllStepsCompleted();
    ++_currentStepIdx;
    ExecuteStep(CurrentStep());
}

void TapFTUEController::WaitForTap(TapFtueSide side) {
    // Only the first step waits, and only until its first timely tap: any later play runs through
    // without a stop.
    if (_currentStepIdx > 0 || CurrentStep().Completed)
        return;
    DirectorOf(side).Pause();
    ShowHint(TapNowKey);
}

// Opens the window of one side and shuts that of the other; Both opens neither.
void TapFTUEController::Expect(TapFtueSide side) {
    _expectingRightTap = side == Right;
    _expectingLeftTap = side == Left;
}

void TapFTUEController::EnableGreatTap(TapFtueSide side) {
    Expect(side);
    _greatTap = true;
}

// The great flag may still be set from earlier in the same play; OnTapComplete lets perfect win.
void TapFTUEController::EnablePerfectTap(TapFtueSide side) {
    Expect(side);
    _perfectTap = true;
}

void TapFTUEController::MissTap() {
    _expectingRightTap = _expectingLeftTap = false;
    _greatTap = _perfectTap = false;
    // Once a step has been completed, a miss in a later repeat brings no call to try again.
    if (!CurrentStep().Completed)
        ShowHint(TryAgainKey);
}

void TapFTUEController::OnRightHitZoneTap() {
    // Taking the flag closes the window, so a second tap does nothing until the timeline opens it
    // again.
    if (std::exchange(_expectingRightTap, false))
        OnTapComplete(Right);
}

void TapFTUEController::OnLeftHitZoneTap() {
    if (std::exchange(_expectingLeftTap, false))
        OnTapComplete(Left);
}

void TapFTUEController::OnTapComplete(TapFtueSide side) {
    (side == Right ? _rightTapEffectAnimator : _leftTapEffectAnimator)->SetTrigger("playEffect");
    // The timeline must not run on to its end, for that would call OnTimelineFinish besides the
    // timer below and count one play twice.
    DirectorOf(side).Rewind();
    if (_perfectTap || _greatTap)
        ShowHint(_perfectTap ? PerfectKey : GreatKey);
    _greatTap = _perfectTap = false;
    CurrentStep().Completed = true;
    Own(Scheduler::Timer(SecondsToEnjoyATap, [this] { OnTimelineFinish(); }));
}

void TapFTUEController::OnTimelineFinish() {
    // A play without a timely tap does not lower the repeats, so ExecuteStep plays the same step
    // again.
    if (CurrentStep().Completed)
        CurrentStep().RepeatFinished();
    ExecuteStep(CurrentStep());
}

void TapFTUEController::AllStepsCompleted() {
    _mainMessage->SetValue(TextOf(ClosingKey));
    ShowHint(CompletedKey);
    Own(Scheduler::Timer(Delays().FtueFlashBackFinishDelay, [this] {
        const int step = AppModel::ReadUser().Tutorial().GetCurrentStep(TutorialName);
        RunCmd<MarkTutorialStepAsCompletedCmd>(TutorialName, step);
    }));
}

void TapFTUEController::ShowHint(std::string_view key) const {
    _hints->SetValue(TextOf(key));
}

TimelinePlayer& TapFTUEController::DirectorOf(TapFtueSide side) const {
    // Every side but Right gives the left timeline, Both included, which is why PlayCurrentStep
    // rules Both out first.
    return side == Right ? *_rightTimeLineDirector : *_leftTimelineDirector;
}

void TapFtueCountdown::Show(int number) {
    // Kept so that OnSequenceFinished can count down from it: a start number of 3 shows 3, then 2,
    // then 1.
    _currentNumber = number;
    _number->SetValue(std::to_string(number));
}

} // namespace backline

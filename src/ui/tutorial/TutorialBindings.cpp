/*
 * Connects a screen's tutorial objects to the tutorial view model at their path. One binding sends
 * it the tutorial's name; the other follows CurrentStep and up to two optional conditions. Each
 * value that arrives is stored and leads to ActivateTimeline, which schedules Enter, runs Exit or
 * does nothing. Completion travels the other way, as commands that the view model turns into
 * changes of the player's progress.
 */
#include "ui/tutorial/TutorialBindings.h"

#include "platform/animation/TimelinePlayer.h"
#include "platform/base/Log.h"
#include "platform/reactive/Scheduler.h"

namespace backline {
namespace {

constexpr Logger Log{"TutorialStepBinding"};

} // namespace

BACKLINE_MEMBERS(InitializeTutorialBinding, TutorialName);
BACKLINE_MEMBERS(TutorialStepBinding, DelayInMilliseconds, Step, IsFinalStep, EntryTimeline, ExitTimeline,
                 EnterConditionProperty, SuppressFirstUpdateForEnterCondition, IntConditionProperty, TargetInt,
                 MarkAsCompleted, MarkTutorialAsCompleted, ExitConditionPropertyUpdated);

void InitializeTutorialBinding::Bind(BindingSet& set) {
    // The name crosses as text, and the view model parses it back into the enum.
    set.ToSource(WrappedPath() + ".SetTutorialName", _named);
}

void InitializeTutorialBinding::OnEnable() {
    OwnWhileEnabled(Scheduler::AfterFrames(10, [this] { _named.Invoke(StringName()); }));
}

// The view model's command completes whatever step it holds as current, not this binding's Step,
// so a call for another step has to stop here. With Step 2 and current step 3, a late tap changes
// nothing.
void TutorialStepBinding::MarkAsCompleted() {
    if (Step != _currentStep)
        return;
    Log.Debug("[{}]. Tutorial step: {} marked as completed", Owner().Name, Step);
    _markAsCompleted.Invoke();
    if (IsFinalStep) {
        MarkTutorialAsCompleted();
        Log.Debug("[{}]. Tutorial step: {} was final step, marked tutorial as done", Owner().Name, Step);
        // A completed tutorial is no longer armed, so its view model never reports the step after the last.
        _currentStep = Step + 1;
        // With Step 3 as the final one, _currentStep is now 4, so this call takes the Exit branch.
        ActivateTimeline();
    }
}

void TutorialStepBinding::ExitConditionPropertyUpdated(bool value) {
    if (value)
        MarkAsCompleted();
}

template <class T>
void TutorialStepBinding::BindCondition(BindingSet& set, std::string path, T& condition, FirstUpdate first) {
    // The value is stored before the check, which reads the fields and not the argument. The
    // captured reference is to a field of this same binding.
    const auto updated = [this, &condition](const T& value) {
        condition = value;
        ActivateTimeline();
    };
    set.OneWay<T>(std::move(path), updated, first);
}

void TutorialStepBinding::Bind(BindingSet& set) {
    set.Command(WrappedPath() + ".MarkCurrentStepAsCompleted", _markAsCompleted);
    set.Command(WrappedPath() + ".MarkTutorialAsCompleted", _markTutorialAsDone);
    // An empty path binds nothing, and ActivateTimeline then counts that condition as met. With
    // the first update suppressed, _enterConditionMet stays false until a later update reports
    // true.
    if (!EnterConditionProperty.empty()) {
        BindCondition(set, Wrap(EnterConditionProperty), _enterConditionMet,
                      SuppressFirstUpdateForEnterCondition ? FirstUpdate::Suppress : FirstUpdate::Deliver);
    }
    if (!IntConditionProperty.empty())
        BindCondition(set, Wrap(IntConditionProperty), _intReferenceValue, FirstUpdate::Deliver);
    BindCondition(set, WrappedPath() + ".CurrentStep", _currentStep, FirstUpdate::Deliver);
}

// For Step 2, current step 1 does nothing, 2 starts the delay if both conditions hold, and 3 exits
// whatever the conditions say. The initial -1 is below Step 0 too, so a condition that reports
// before the step is known starts nothing.
void TutorialStepBinding::ActivateTimeline() {
    const bool conditionsHold = (EnterConditionProperty.empty() || _enterConditionMet) &&
                                (IntConditionProperty.empty() || _intReferenceValue == TargetInt);
    if (_currentStep == Step && conditionsHold)
        _delayedActivation = Scheduler::Timer(DelayInMilliseconds / 1000, [this] { Enter(); });
    else if (_currentStep > Step)
        Exit();
}

void TutorialStepBinding::Enter() {
    Log.Info("Activating enter timeline for step {} (cur: {}). Go name: {}", Step, _currentStep, Owner().Name);
    if (EntryTimeline)
        EntryTimeline->Play();
    // Set even without an EntryTimeline, so that such a step still plays its exit.
    _wasActivated = true;
}

void TutorialStepBinding::Exit() {
    // Also for a step that was done before its delay ran out: its entry would come with no exit to follow.
    _delayedActivation.Dispose();
    // The order matters: a step that was never entered returns before _wasDeactivated is raised.
    if (!_wasActivated || std::exchange(_wasDeactivated, true))
        return;
    Log.Info("Activating exit timeline for step {} (cur: {}). Go name: {}", Step, _currentStep, Owner().Name);
    if (ExitTimeline)
        ExitTimeline->Play();
}

} // namespace backline

#pragma once

#include "model/data/Enums.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

class TimelinePlayer;

/// Tells the `TutorialViewModel` at its path which tutorial it follows, ten frames after the screen is shown.
class InitializeTutorialBinding : public ViewBinding {
    BACKLINE_TYPE(ViewBinding);

public:
    backline::TutorialName TutorialName{};

    std::string StringName() const { return std::string(EnumName(TutorialName)); }
    void Bind(BindingSet& set) override;

protected:
    void OnEnable() override;

private:
    Event<std::string> _named;
};

/// One step of the tutorial at its path. It plays its entry when the step is current and its conditions hold, and its
/// exit, once, when the progress has moved past it.
class TutorialStepBinding : public ViewBinding {
    BACKLINE_TYPE(ViewBinding);

public:
    float DelayInMilliseconds = 0;
    int Step = 0;
    /// Completing it completes the tutorial.
    bool IsFinalStep = false;
    Handle<TimelinePlayer> EntryTimeline;
    Handle<TimelinePlayer> ExitTimeline;
    /// The path of a flag that must be true as well.
    std::string EnterConditionProperty;
    bool SuppressFirstUpdateForEnterCondition = true;
    /// The path of a number that must equal `TargetInt` as well.
    std::string IntConditionProperty;
    int TargetInt = 0;

    /// Does nothing unless the step is current.
    void MarkAsCompleted();
    void MarkTutorialAsCompleted() const { _markTutorialAsDone.Invoke(); }
    void ExitConditionPropertyUpdated(bool value);
    void Bind(BindingSet& set) override;

private:
    template <class T>
    void BindCondition(BindingSet& set, std::string path, T& condition, FirstUpdate first);
    void ActivateTimeline();
    void Enter();
    void Exit();

    Event<> _markAsCompleted;
    Event<> _markTutorialAsDone;
    int _currentStep = -1;
    bool _enterConditionMet = false;
    int _intReferenceValue = 0;
    bool _wasActivated = false;
    bool _wasDeactivated = false;
    Subscription _delayedActivation;
};

} // namespace backline

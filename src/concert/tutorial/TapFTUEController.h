#pragma once

#include "model/data/Enums.h"
#include "platform/scene/Component.h"

namespace backline {

class Animator;
class Text;
class TimelinePlayer;

enum class TapFtueSide { Right, Left, Both };
BACKLINE_ENUM(TapFtueSide, Right, Left, Both)

struct TapFtueStep {
    TapFtueSide Side{};
    /// How many plays it needs once it is completed.
    int Repeats = 1;
    /// Set by the first tap in time, and never cleared.
    bool Completed = false;
    int CurrentRepeats = 0;
    bool IsExecuting = false;

    void RepeatFinished() { --CurrentRepeats; }
    void MapFields(FieldMap& fields) { fields("Side", Side)("Repeats", Repeats); }
};

/// Teaches a new player to tap in time. Each side has a timeline in which a note comes down and which calls the
/// operations below; a step is played again until its note has been tapped.
class TapFTUEController : public Component {
    BACKLINE_TYPE(Component);

public:
    /// Its current step is completed at the end.
    backline::TutorialName TutorialName{};
    /// When empty: right, left, right.
    std::vector<TapFtueStep> Steps;

    /// Hides the button that started it, if one did.
    void StartTapFTUE(Handle<Object> button);
    /// The note has arrived. In the first step it waits there for the tap.
    void OnRightTimelinePause() { WaitForTap(TapFtueSide::Right); }
    void OnLeftTimelinePause() { WaitForTap(TapFtueSide::Left); }
    void EnableGreatTap(TapFtueSide side);
    void EnablePerfectTap(TapFtueSide side);
    void MissTap();
    void OnRightHitZoneTap();
    void OnLeftHitZoneTap();
    /// For the end of a timeline, and not for its being stopped, which a tap does.
    void OnRightTimelineStop() { OnTimelineFinish(); }
    void OnLeftTimelineStop() { OnTimelineFinish(); }
    void OnEffectFinish() {}

    void Check(ContentCheck& check) override;

private:
    void OnCreate() override;
    void Start() override;

    void ExecuteStep(TapFtueStep& step);
    void PlayCurrentStep();
    void ExecuteNextStep();
    void WaitForTap(TapFtueSide side);
    void Expect(TapFtueSide side);
    void OnTapComplete(TapFtueSide side);
    void OnTimelineFinish();
    void AllStepsCompleted();
    void ShowHint(std::string_view key) const;
    TapFtueStep& CurrentStep() { return Steps.at(_currentStepIdx); }
    TimelinePlayer& DirectorOf(TapFtueSide side) const;

    Handle<Text> _mainMessage;
    Handle<Text> _hints;
    Handle<TimelinePlayer> _rightTimeLineDirector;
    Handle<TimelinePlayer> _leftTimelineDirector;
    std::vector<Handle<Object>> _rightTimeLineObjects;
    std::vector<Handle<Object>> _leftTimelineObjects;
    Handle<Object> _continueBtn;
    Handle<Animator> _countDownAnimator;
    Handle<Animator> _rightTapEffectAnimator;
    Handle<Animator> _leftTapEffectAnimator;

    std::size_t _currentStepIdx = 0;
    bool _expectingRightTap = false;
    bool _expectingLeftTap = false;
    bool _greatTap = false;
    bool _perfectTap = false;
};

/// The number that the tutorial's countdown shows; its animation calls the two operations.
class TapFtueCountdown : public Component {
    BACKLINE_TYPE(Component);

public:
    void OnAnimationStart() { Show(_startNumber); }
    void OnSequenceFinished() { Show(_currentNumber - 1); }

private:
    void Show(int number);

    int _startNumber = 0;
    Handle<Text> _number;
    int _currentNumber = 0;
};

} // namespace backline

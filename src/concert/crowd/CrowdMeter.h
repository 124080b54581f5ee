#pragma once

#include "model/contracts/RhythmGameHitType.h"
#include "model/data/ConcertData.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Prefab.h"

namespace backline {

class Slider;

/// The crowd's patience, shown on the slider of its object. Level 0 is the very bottom, and level i the band up to
/// threshold i.
class CrowdMeter : public Component {
    BACKLINE_TYPE(Component);

public:
    /// Answers whether the concert did fail. If not, the meter runs on and asks again.
    using FailCallback = std::function<bool()>;

    /// Throws MissingArgument when the static data has no tuning for the difficulty.
    void Initialize(PerformanceDifficulty difficulty, bool isNoFailMode, FailCallback songFailCallback);
    void Restart();
    /// Moves at most one level. After a fail it does nothing until `Restart`.
    void HandleHit(RhythmGameHitType hitType, RhythmGameGesture gestureType);

    float Value() const { return _targetValue; }
    int Level() const { return _currentThresholdIndex; }

private:
    struct LevelEvent {
        std::shared_ptr<Event<>> Do = std::make_shared<Event<>>();

        void MapFields(FieldMap& fields) { fields("Do", *Do); }
    };
    /// By level, from 0; the list may end early.
    using LevelEvents = std::vector<LevelEvent>;

    void OnCreate() override;
    void CreateDividers();
    void UpdateCrowdMeter(float target, float updateDuration);
    void StepTo(int level, const LevelEvents& entered);
    void RaiseForLevel(const LevelEvents& events) const;
    float Threshold(int level) const;
    int TopLevel() const { return static_cast<int>(_tuning->LevelTuningThresholds.size()) - 1; }

    std::shared_ptr<Prefab> _dividerTemplate;
    float _meterUpdateDuration = 0.5f;
    Event<int> _crowdMeterInitializedEvent;
    LevelEvents _meterLevelActiveEvents;
    LevelEvents _crowdMeterThresholdIncreasedEvent;
    LevelEvents _crowdMeterThresholdDecreasedEvent;

    Handle<Slider> _progressSlider;
    std::optional<CrowdMeterTuning> _tuning;
    bool _noFailModeActive = false;
    FailCallback _songFailCallback;
    float _targetValue = 0;
    int _currentThresholdIndex = 0;
    bool _isFailTriggered = false;
    Tween _meterTween;
};

} // namespace backline

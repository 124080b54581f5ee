/*
 * Keeps a running score of the crowd's mood, moved by hits and misses, and splits it into levels
 * by the thresholds of the chosen difficulty. Initialize picks the tuning, scales the slider and
 * restarts the meter; from then on HandleHit changes the target, steps the level, animates the
 * slider and may report a fail. The target changes at once and the slider follows by tween, so
 * game logic reads the target and not the bar.
 */
#include "concert/crowd/CrowdMeter.h"

#include "model/data/StaticData.h"
#include "platform/canvas/LayoutRect.h"
#include "platform/canvas/controls/Slider.h"

namespace backline {
namespace {

float PointsOf(const CrowdMeterTuning& tuning, RhythmGameHitType grade) {
    // The order has to match the numeric values of the grades, since the grade is used as the
    // index. A grade past the end makes at() throw.
    const std::array byGrade{tuning.MissPoints, tuning.GreatHitPoints, tuning.PerfectHitPoints,
                             tuning.PerfectPlusHitPoints};
    return byGrade.at(static_cast<std::size_t>(grade));
}

float MultiplierOf(const CrowdMeterTuning& tuning, RhythmGameGesture gesture) {
    if (gesture == RhythmGameGesture::Hold)
        return tuning.HoldGestureMultiplier;
    return gesture == RhythmGameGesture::Flick ? tuning.FlickGestureMultiplier : tuning.TapGestureMultiplier;
}

} // namespace

BACKLINE_MEMBERS(CrowdMeter, _dividerTemplate, _meterUpdateDuration, _crowdMeterInitializedEvent,
                 _meterLevelActiveEvents, _crowdMeterThresholdIncreasedEvent, _crowdMeterThresholdDecreasedEvent);

void CrowdMeter::OnCreate() {
    _progressSlider = Owner().Require<Slider>();
}

void CrowdMeter::Initialize(PerformanceDifficulty difficulty, bool isNoFailMode, FailCallback songFailCallback) {
    const auto& tunings = StaticData::Instance().CrowdMeterTuning;
    const auto tuning = std::ranges::find(tunings, difficulty, &CrowdMeterTuning::Difficulty);
    if (tuning == tunings.end())
        Throw(ExceptionType::MissingArgument, "crowdMeterTuning: Difficult tuning not found for: {0}",
              EnumName(difficulty));
    _tuning = *tuning;
    _noFailModeActive = isNoFailMode;
    _songFailCallback = std::move(songFailCallback);

    // The whole top level shows as a full bar.
    _progressSlider->SetMinValue(0);
    _progressSlider->SetMaxValue(Threshold(TopLevel() - 1));
    CreateDividers();
    Restart();
}

void CrowdMeter::CreateDividers() {
    // Threshold TopLevel() - 1 is the bar's end and needs no divider. With five thresholds the top
    // level is 4, so dividers stand at thresholds 1 and 2.
    for (int level = 1; level <= TopLevel() - 2; ++level) {
        // Anchored rather than offset, since the meter may not have been laid out yet.
        const float share = Threshold(level) / Threshold(TopLevel() - 1);
        Object& divider = _dividerTemplate->Instantiate(&Owner());
        divider.Require<LayoutRect>().SetAnchor({{0, share}, {1, share}});
        divider.SetActive(true);
    }
}

void CrowdMeter::Restart() {
    if (!_tuning)
        return;
    _isFailTriggered = false;
    _targetValue = static_cast<float>(_tuning->StartingPoints);
    // Takes the first level whose threshold lies above the start. Thresholds of 0, 10 and 20 with
    // 15 starting points give level 2.
    for (int level = 0; level <= TopLevel(); ++level) {
        if (_targetValue < Threshold(level)) {
            _currentThresholdIndex = level;
            break;
        }
    }
    RaiseForLevel(_meterLevelActiveEvents);
    UpdateCrowdMeter(_targetValue, _meterUpdateDuration);
    _crowdMeterInitializedEvent.Invoke(Level());
}

void CrowdMeter::HandleHit(RhythmGameHitType hitType, RhythmGameGesture gestureType) {
    if (_isFailTriggered || !_tuning)
        return;
    // The level before the hit supplies the multipliers, even if the hit then changes the level.
    // For 4 points, a gesture multiplier of 2 and a band multiplier of 0.5, the change is 4.
    const CrowdMeterThreshold& band = _tuning->LevelTuningThresholds[Level()];
    const float factor = hitType == RhythmGameHitType::Miss ? band.MissMultiplier : band.HitMultiplier;
    const float change = PointsOf(*_tuning, hitType) * MultiplierOf(*_tuning, gestureType) * factor;
    _targetValue = std::clamp(_targetValue + change, Threshold(0), Threshold(TopLevel()));

    // A value exactly on the level's own threshold stays in the level, while one exactly on the
    // threshold below drops out of it.
    if (Level() < TopLevel() && _targetValue > Threshold(Level()))
        StepTo(Level() + 1, _crowdMeterThresholdIncreasedEvent);
    else if (Level() >= 1 && _targetValue <= Threshold(Level() - 1))
        StepTo(Level() - 1, _crowdMeterThresholdDecreasedEvent);
    UpdateCrowdMeter(_targetValue, _meterUpdateDuration);

    // Without a callback the fail stands. In no-fail mode the callback is not asked, and the meter
    // can climb again from the bottom.
    if (_targetValue <= Threshold(0) && !_noFailModeActive)
        _isFailTriggered = !_songFailCallback || _songFailCallback();
}

void CrowdMeter::StepTo(int level, const LevelEvents& entered) {
    // The index moves first, because RaiseForLevel picks the event by the current level.
    _currentThresholdIndex = level;
    RaiseForLevel(entered);
    RaiseForLevel(_meterLevelActiveEvents);
}

void CrowdMeter::RaiseForLevel(const LevelEvents& events) const {
    if (Level() < std::ssize(events))
        events[Level()].Do->Invoke();
}

void CrowdMeter::UpdateCrowdMeter(float target, float updateDuration) {
    // Starts from what the slider shows, so a hit during an earlier move bends the motion instead
    // of jumping.
    _meterTween.To(_progressSlider->Value(), target, updateDuration,
                   [this](float value) { _progressSlider->SetValue(value); });
}

float CrowdMeter::Threshold(int level) const {
    return static_cast<float>(_tuning->LevelTuningThresholds.at(level).Threshold);
}

} // namespace backline

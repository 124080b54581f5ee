/*
 * Stores the bound score and, on `Animate`, counts a slider from 0 up to it at an even pace. Each
 * step of the count also plays the animations of the stars that it has reached. Optional bindings
 * supply the slider's range and the star thresholds. The score has to arrive before `Animate`,
 * since a new one is only stored for the next run.
 */
#include "platform/animation/TimelinePlayer.h"
#include "platform/animation/Tween.h"
#include "platform/canvas/controls/Slider.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

/// Replays the score at its path on a result form's bar, with an animation for each star that the bar passes.
class AnimateScoreProgressBar : public PropertyBinding<int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    struct AnimationList {
        std::vector<Handle<TimelinePlayer>> Animations;

        void MapFields(FieldMap& fields) { fields("Animations", Animations); }
    };

    /// Each of the three is optional.
    std::string MinValuePath;
    std::string MaxValuePath;
    std::string StarPointsPath;
    Handle<backline::Slider> Slider;
    std::vector<AnimationList> RewardStarAnimations;
    std::vector<int> StarPoints;

    void Bind(BindingSet& set) override {
        PropertyBinding::Bind(set);
        if (!MinValuePath.empty())
            set.OneWay<float>(Wrap(MinValuePath), [this](float value) { Slider->SetMinValue(value); });
        if (!MaxValuePath.empty())
            set.OneWay<float>(Wrap(MaxValuePath), [this](float value) { Slider->SetMaxValue(value); });
        if (!StarPointsPath.empty())
            set.OneWay<std::vector<int>>(Wrap(StarPointsPath), [this](const auto& points) { StarPoints = points; });
    }

    void Animate(float seconds) {
        // Starts the stars over, so that they play again on every replay.
        _starsPassed = 0;
        _count.To(
            0, _score, seconds, [this](int points) { ShowPoints(points); }, Ease::Linear);
    }

private:
    void PropertyUpdated(const int& score) override { _score = score; }

    void ShowPoints(int points) {
        Slider->SetValue(static_cast<float>(points));
        // Thresholds and animations pair up by index, and whatever the longer list has left over
        // is ignored.
        const std::size_t stars = std::min(StarPoints.size(), RewardStarAnimations.size());
        // One step can pass several stars: with thresholds 100, 200 and 300, a step from 90 to 250
        // plays the first two. The thresholds have to rise, because the loop stops at the first
        // that is not reached.
        for (; _starsPassed < stars && points >= StarPoints[_starsPassed]; ++_starsPassed) {
            for (const auto& animation : RewardStarAnimations[_starsPassed].Animations)
                animation->Play();
        }
    }

    int _score = 0;
    std::size_t _starsPassed = 0;
    Tween _count;
};
BACKLINE_MEMBERS(AnimateScoreProgressBar, MinValuePath, MaxValuePath, StarPointsPath, Slider, RewardStarAnimations,
                 StarPoints, Animate);

} // namespace backline

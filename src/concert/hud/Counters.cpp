#include "platform/canvas/graphics/Text.h"
#include "ui/bindings/text/AnimatedTextInt.h"

namespace backline {

/// Counts a text to each percentage that it is given.
class PerformanceAccuracy : public Component {
    BACKLINE_TYPE(Component);

public:
    Handle<Text> AccuracyText;
    /// In seconds.
    float ChangingSpeed = 0.5f;

    void Set(int newValue) {
        if (!_counter) {
            _counter.emplace(*AccuracyText, AnimatedTextInt::Settings{.Duration = ChangingSpeed},
                             [this](int value) { AccuracyText->SetValue(fmt::format("{}%", value)); });
        }
        _counter->UpdateValue(newValue);
    }

private:
    std::optional<AnimatedTextInt> _counter;
};
BACKLINE_MEMBERS(PerformanceAccuracy, AccuracyText, ChangingSpeed, Set);

/// Counts a text to each number that it is given.
class PerformanceScoreProgress : public Component {
    BACKLINE_TYPE(Component);

public:
    Handle<Text> ScoreText;
    float AnimationDuration = 0.3f;

    void Set(int newValue) {
        if (!_counter)
            _counter.emplace(*ScoreText, AnimatedTextInt::Settings{.Duration = AnimationDuration});
        _counter->UpdateValue(newValue);
    }

private:
    std::optional<AnimatedTextInt> _counter;
};
BACKLINE_MEMBERS(PerformanceScoreProgress, ScoreText, AnimationDuration, Set);

} // namespace backline

#pragma once

#include "concert/run/RhythmGameOutcomes.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

/// What the result of a concert and of a battle have in common: the score against the previous best, and three tags,
/// which stay hidden until the form's animation asks for them. `Widgets/ResultTags` shows those.
class ResultViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    IntProperty Score;
    IntProperty ScoreMin;
    IntProperty ScoreMax;
    /// The previous best.
    IntProperty HighScore;
    BoolProperty ShowHighScore;
    BoolProperty ShowHighScoreTag;
    BoolProperty ShowFullComboTag;
    BoolProperty ShowFullPerfectTag;

    void ActivateHighScoreTag() { ShowHighScoreTag.Set(_isHighScore); }
    void ActivateFullComboTag() { ShowFullComboTag.Set(_isFullCombo); }
    void ActivateFullPerfectTag() { ShowFullPerfectTag.Set(_isFullPerfect); }

protected:
    /// The score bar reaches at least to `goal`.
    void ShowResult(const RhythmGameResultSummary& result, std::optional<int> prevHighScore, int goal);
    static int CountOf(const RhythmGameResultSummary& result, RhythmGameHitType grade);

private:
    bool _isHighScore = false;
    bool _isFullCombo = false;
    bool _isFullPerfect = false;
};

} // namespace backline

#pragma once

#include "concert/run/RhythmGameOutcomes.h"
#include "model/band/Performer.h"
#include "platform/base/Numbers.h"

namespace backline {

/// The running score, combo and count of grades of one concert.
class ScoreTally {
public:
    /// A miss breaks the combo and scores nothing.
    void Add(RhythmGameHitType grade, float points);

    int Score() const { return RoundToInt(_score); }
    /// The points since the last miss.
    int ComboScore() const { return RoundToInt(_comboScore); }
    int ComboCount() const { return _comboCount; }
    const std::map<RhythmGameHitType, int>& HitCountByType() const { return _hitCountByType; }
    RhythmGameResultSummary Summarize(const std::vector<PerformerPtr>& band, int bandPower) const;

    /// These two serve the debug menu.
    void SetScore(int score) { _score = static_cast<float>(score); }
    void SetHitCount(RhythmGameHitType grade, int count) { _hitCountByType[grade] = count; }

private:
    float _score = 0;
    float _comboScore = 0;
    int _comboCount = 0;
    int _highestCombo = 0;
    std::map<RhythmGameHitType, int> _hitCountByType;
};

} // namespace backline

#pragma once

namespace backline {

/// Starts a concert or a battle, and ends the one that runs.
struct ConcertCheats {
    float TimeToCrossTheLane = 3;
    int RhythmGamePerformanceId = 1;
    int Score = 0;
    bool EndWithHighScoreTag = false;
    bool EndWithFullComboTag = false;
    bool EndWithFullPerfectTag = false;
    int BattleId = 0;
    int BattleScore = 0;

    void UpdateRhythmData() const;
    void GoToRhythmGame() const;
    static void ShowBandLoadoutScreen();
    static void AskAboutLowBandPower();
    void EndWithScore() const;
    static void EndWithStars(int stars);
    void EndWithTags() const;
    void TestSubmitBattleScore() const;
};

} // namespace backline

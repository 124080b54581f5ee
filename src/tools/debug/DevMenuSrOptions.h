#pragma once

#include <string>

namespace backline {

/// The options and buttons of the debug panel. Their values last as long as the process, across restarts.
class DevMenuSrOptions {
public:
    /// Makes the one object, and lists its members in `DebugOptions`.
    static void Register();

private:
    DevMenuSrOptions();

    void GoToRhythmGame() const;
    void OpenPerformerReveal() const;

    int RhythmGamePerformanceId = 1;
    int Score = 0;
    bool EndWithHighScoreTag = false;
    bool EndWithFullComboTag = false;
    bool EndWithFullPerfectTag = false;
    std::string PerformerRevealCsv = "1,2";
};

} // namespace backline

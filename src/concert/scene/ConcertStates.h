#pragma once

#include "concert/run/RhythmGameOutcomes.h"
#include "model/contracts/Screens.h"
#include "model/data/Enums.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the concert's scene, and the screens over it, are opened with. Every callback and command may be empty.

namespace backline {

struct RhythmGameStartInfo;
class SubmitBattleOfTheBandsResultCmd;
class SubmitPerformanceResultCmd;

struct RhythmGameState {
    std::shared_ptr<const RhythmGameStartInfo> StartInfo;
};

struct BandMember {
    int Id = 0;
    CharacterRole Role{};
};

std::vector<int> IdsOf(const std::vector<BandMember>& band);

/// Leads out of the concert, to that scene with that state.
using LeaveConcertCallback = std::function<void(GameScene, std::any)>;

struct PauseMenuState {
    std::function<void()> ResumeCallback;
    std::function<void()> EndConcertCallback;
    bool ExitButtonIsVisible = true;
};

struct PerformanceEndBookendState {
    /// A real concert, so that the form can be opened on its own.
    int PerformanceId = 1;
    RhythmGameResultSummary GameResult;
    std::optional<int> PrevHighScore;
    std::vector<BandMember> PerformerIdsAndRoles;
    /// Already executed.
    std::shared_ptr<SubmitPerformanceResultCmd> SubmitCmd;
    LeaveConcertCallback ContinueCallback;
};

struct PerformanceFailState {
    RhythmGameFailInfo FailInfo;
    std::vector<BandMember> PerformerIdsAndRoles;
    LeaveConcertCallback QuitPerformanceCallback;
    std::function<void()> ResumePerformanceCallback;
    std::function<void()> RetryPerformanceCallback;
};

struct BattleOfTheBandsEndState {
    int BattleId = 0;
    RhythmGameResultSummary GameResult;
    std::optional<int> PrevHighScore;
    std::vector<BandMember> PerformerIdsAndRoles;
    /// Already executed.
    std::shared_ptr<SubmitBattleOfTheBandsResultCmd> SubmitCmd;
    LeaveConcertCallback ContinueCallback;
};

} // namespace backline

#pragma once

#include "model/data/Enums.h"

#include <string>

namespace backline {

// clang-format off
enum class AvatarName {
    None, Aurora, Performer1, Performer2, Performer3, Performer4, Performer5, Performer6, Performer7, Performer8,
    Performer9, Performer10, Performer11, Performer12, Performer13, Performer14, Performer15, Performer16, Performer17,
    Performer18, Performer19, Performer20, Performer21, Performer22, Performer23, Performer24, Performer25, Performer26,
    Performer27, Performer28
};
// clang-format on
BACKLINE_ENUM(AvatarName, None, Aurora, Performer1, Performer2, Performer3, Performer4, Performer5, Performer6,
              Performer7, Performer8, Performer9, Performer10, Performer11, Performer12, Performer13, Performer14,
              Performer15, Performer16, Performer17, Performer18, Performer19, Performer20, Performer21, Performer22,
              Performer23, Performer24, Performer25, Performer26, Performer27, Performer28)

/// Completes, resets and replays the tutorials.
struct TutorialCheats {
    backline::TutorialName TutorialName = backline::TutorialName::Flashback;
    int TutorialStep = 0;
    backline::TutorialName WholeTutorialName = backline::TutorialName::Flashback;
    backline::TutorialName TutorialToTest = backline::TutorialName::Flashback;

    void ResetTutorialToSpecificStep() const;
    static void MarkALLTutorialsAsComplete();
    void MarkWholeTutorialAsComplete() const;
    void ResetWholeTutorial() const;
    static void ActivateTutorials();
    void StartTestTutorial() const;
};

/// Plays the story's dialogues out of turn, and forgets that they were seen.
struct NarrativeCheats {
    std::string NarrativeEventTrigger;
    AvatarName LeftAvatar = AvatarName::None;
    AvatarName RightAvatar = AvatarName::None;

    void SendNarrativeTriggerEvent() const;
    static void ResetNarrativeTriggers();
    void ResetSelectedNarrativeTrigger() const;
    /// Plays a dialogue of three lines between the two avatars, with icons in its text.
    void TestIconInjection() const;
};

} // namespace backline

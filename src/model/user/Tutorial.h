#pragma once

#include "model/data/Enums.h"
#include "model/user/ObservableProperties.h"

#include <set>

namespace backline {

/// Which tutorials are done, and where the others stand.
class TutorialReadWrapper : public ObservableProperties<WholeArea> {
public:
    static constexpr int FirstConcertSongId = 1;
    /// In the order in which a new player meets them.
    static constexpr std::array ListOfAllTutorials{TutorialName::Flashback,
                                                   TutorialName::FirstConcert,
                                                   TutorialName::SecondConcert,
                                                   TutorialName::FlickGesture,
                                                   TutorialName::SecondConcertHandOff,
                                                   TutorialName::PerformerUpgrade,
                                                   TutorialName::SongSelect,
                                                   TutorialName::Gacha};

    bool IsCompleted(TutorialName tutorial) const;
    /// Whether it should play now.
    bool IsArmed(TutorialName tutorial) const;
    bool AllDependenciesAreCompleted(TutorialName tutorial) const;
    /// The index of its next step.
    int GetCurrentStep(TutorialName tutorial) const;
    bool TutorialStepIsCompleted(TutorialName tutorial, int stepId) const;
    const std::vector<TutorialName>& GetCompletedTutorials() const { return _completedTutorials; }

    bool IsEnabled = true;

protected:
    std::vector<TutorialName> _completedTutorials;
    std::map<TutorialName, int> _tutorialStepProgress;
    std::set<TutorialName> _forcePlayedTutorials;
};

/// Its operations notify by themselves. They store nothing: that is for the tutorial commands.
class TutorialWrapper : public TutorialReadWrapper {
public:
    void InitFtueProgress(std::vector<TutorialName> completed);
    void MarkTutorialAsComplete(TutorialName tutorial);
    void UnmarkTutorialAsCompleted(TutorialName tutorial);
    void SetTutorialToStep(TutorialName tutorial, int step);
    void UndoAllStepsOfUnfinishedTutorials();
    /// Arms it, whatever its state, until it is next completed.
    void ForcePlayTutorial(TutorialName tutorial);
};

} // namespace backline

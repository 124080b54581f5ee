/*
 * Decides which tutorials may play and tracks their completion and steps. A tutorial is armed when
 * it is forced, or when it is unfinished and its needs are completed; the switch IsEnabled
 * overrides both. Each change to completion or steps is followed by a notification.
 */
#include "model/user/Tutorial.h"

#include "core/helpers/CollectionExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Ranges.h"

namespace backline {
namespace {

constexpr Logger Log{"TutorialWrapper"};

struct Dependency {
    TutorialName Tutorial;
    TutorialName Needs;
};

// Only direct needs are listed and checked. A tutorial with no row here needs nothing, and one
// with several rows would need them all.
constexpr Dependency TutorialDependencies[] = {
    {TutorialName::FirstConcert, TutorialName::Flashback},
    {TutorialName::SecondConcert, TutorialName::FirstConcert},
    {TutorialName::SecondConcertHandOff, TutorialName::SecondConcert},
    {TutorialName::SongSelect, TutorialName::PerformerUpgrade},
};

} // namespace

bool TutorialReadWrapper::IsCompleted(TutorialName tutorial) const {
    return Contains(_completedTutorials, tutorial);
}

bool TutorialReadWrapper::IsArmed(TutorialName tutorial) const {
    if (!IsEnabled)
        return false;
    // Forcing skips both the dependencies and the completion check, so a finished tutorial can
    // play again.
    return _forcePlayedTutorials.contains(tutorial) ||
           (AllDependenciesAreCompleted(tutorial) && !IsCompleted(tutorial));
}

bool TutorialReadWrapper::AllDependenciesAreCompleted(TutorialName tutorial) const {
    return std::ranges::all_of(TutorialDependencies, [&](const Dependency& dependency) {
        return dependency.Tutorial != tutorial || IsCompleted(dependency.Needs);
    });
}

int TutorialReadWrapper::GetCurrentStep(TutorialName tutorial) const {
    return GetValueOrDefault(_tutorialStepProgress, tutorial);
}

bool TutorialReadWrapper::TutorialStepIsCompleted(TutorialName tutorial, int stepId) const {
    // The current step itself is not yet done: at step 3, steps 0 to 2 are completed. A tutorial
    // without saved progress has no completed step.
    return _tutorialStepProgress.contains(tutorial) && stepId < GetCurrentStep(tutorial);
}

void TutorialWrapper::InitFtueProgress(std::vector<TutorialName> completed) {
    _completedTutorials = std::move(completed);
    NotifyAboutChanges();
}

void TutorialWrapper::MarkTutorialAsComplete(TutorialName tutorial) {
    // This must come before the early return, or a replayed tutorial that was already completed
    // would stay forced.
    _forcePlayedTutorials.erase(tutorial);
    if (IsCompleted(tutorial))
        return;
    _completedTutorials.push_back(tutorial);
    NotifyAboutChanges();
}

void TutorialWrapper::UnmarkTutorialAsCompleted(TutorialName tutorial) {
    if (std::erase(_completedTutorials, tutorial) > 0)
        NotifyAboutChanges();
}

void TutorialWrapper::SetTutorialToStep(TutorialName tutorial, int step) {
    Log.Debug("Set tutorial {0} to step {1}", EnumName(tutorial), step);
    _tutorialStepProgress[tutorial] = step;
    NotifyAboutChanges();
}

void TutorialWrapper::UndoAllStepsOfUnfinishedTutorials() {
    // Each reset notifies on its own, so listeners may hear several changes from one call.
    for (const TutorialName tutorial : ListOfAllTutorials) {
        if (!IsCompleted(tutorial))
            SetTutorialToStep(tutorial, 0);
    }
}

void TutorialWrapper::ForcePlayTutorial(TutorialName tutorial) {
    _forcePlayedTutorials.insert(tutorial);
    // The step is set last because it notifies, and by then the tutorial is already forced.
    SetTutorialToStep(tutorial, 0);
}

} // namespace backline

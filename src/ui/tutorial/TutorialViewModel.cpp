/*
 * Offers one tutorial's progress to the bindings of a screen: a change in the progress queues a
 * refresh, which copies the current step, and the two completion methods run commands on the
 * model.
 */
#include "ui/tutorial/TutorialViewModel.h"

#include "model/tutorial/TutorialCmds.h"
#include "model/user/Tutorial.h"
#include "model/user/UserGuards.h"

namespace backline {

BACKLINE_MEMBERS(TutorialViewModel, TutorialName, CurrentStep, SetTutorialName, MarkCurrentStepAsCompleted,
                 MarkTutorialAsCompleted);

void TutorialViewModel::SetTutorialName(const std::string& name) {
    TutorialName.Set(name);
    // The name is no part of the player's data, so its change has to ask for a refresh itself.
    MarkAsDirty();
}

void TutorialViewModel::MarkCurrentStepAsCompleted() {
    RunCmd<MarkTutorialStepAsCompletedCmd>(Tutorial(), CurrentStep.Value());
}

void TutorialViewModel::MarkTutorialAsCompleted() {
    RunCmd<MarkTutorialAsCompleteCmd>(Tutorial());
}

void TutorialViewModel::Subscribe(const UserReadGuard& user) {
    Subscriber.Enable(user.Tutorial().ObserveProperties());
}

void TutorialViewModel::Refresh(const UserReadGuard& user) {
    if (!IsDormant && !TutorialName.Value().empty() && user.Tutorial().IsArmed(Tutorial()))
        CurrentStep.Set(user.Tutorial().GetCurrentStep(Tutorial()));
}

// A name that does not parse becomes Flashback, so Refresh must rule out an empty name first.
TutorialName TutorialViewModel::Tutorial() const {
    return ParseEnum<backline::TutorialName>(TutorialName.Value()).value_or(backline::TutorialName::Flashback);
}

} // namespace backline

#pragma once

#include "model/data/Enums.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

struct TutorialStepInfo {
    TutorialName Name{};
    int Step = 0;
};

/// Nested in a screen's view model, once for each tutorial whose steps the screen's template holds.
class TutorialViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    StringProperty TutorialName;
    /// The next step to do; -1 until the tutorial is known and armed.
    IntProperty CurrentStep{-1};

    /// Reports no step even while its tutorial is armed, for a screen that is opened outside the story.
    bool IsDormant = false;

    void SetTutorialName(const std::string& name);
    void MarkCurrentStepAsCompleted();
    void MarkTutorialAsCompleted();

protected:
    void Subscribe(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;

private:
    backline::TutorialName Tutorial() const;
};

} // namespace backline

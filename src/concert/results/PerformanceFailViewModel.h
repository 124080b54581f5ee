#pragma once

#include "concert/scene/ConcertStates.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

enum class FailInputChoiceType;

/// The crowd has given up: go on for gems or a video, start again for energy, or leave. The form offers only what the
/// player can pay for.
class PerformanceFailViewModel : public UiViewModelWithState<PerformanceFailState> {
    BACKLINE_TYPE(UiViewModel);

public:
    IntProperty Score;
    BoolProperty StarEarned1, StarEarned2, StarEarned3, StarEarned4, StarEarned5;
    StringProperty TimeRemaining;
    IntProperty EnergyCost;
    IntProperty PerformerToDisplay;
    StringProperty PerformerSpeech;
    IntProperty HardCurrencyCost;
    BoolProperty HasEnoughEnergy;
    BoolProperty HasEnoughHardCurrency;
    BoolProperty IsAdAvailable;

    void ContinueHardCurrencyClicked();
    void ContinueAdClicked();
    void RetryEnergyClicked();
    void EndConcertClicked();

protected:
    void Initialize(const UserReadGuard& user) override;
    void Subscribe(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;
    /// Energy comes back without anything being announced.
    void OnNormalize(const UserReadGuard& user) override;

private:
    void ShowRun();
    void Report(FailInputChoiceType choice) const;
    void ResumeForGems();
    void CloseWith(const std::function<void()>& callback);
};

} // namespace backline

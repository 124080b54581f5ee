#pragma once

#include "concert/cards/PerformerCards.h"

namespace backline {

struct PerformerBioPopupState {
    int PerformerId = 0;
};

/// An owned performer's story. It closes at once for anyone else.
class PerformerBioPopupViewModel : public UiViewModelWithState<PerformerBioPopupState> {
    BACKLINE_TYPE(UiViewModel);

public:
    IntProperty PerformerId;
    std::shared_ptr<PerformerInfoViewModel> Info = MakeViewModel<PerformerInfoViewModel>();

private:
    void Refresh(const UserReadGuard& user) override;
};

} // namespace backline

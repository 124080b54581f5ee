#pragma once

#include "model/user/Ads.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

/// The bank's slot that pays gems for watching an advertisement.
class AdForDiamondViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    /// 1 or 0.
    IntProperty AdAvailable;
    StringProperty PackageName;

    void WatchAD() const;
    /// Every slot of the bank carries one, but only the slot that shows it asks whether an advertisement is ready.
    void SetShown(bool shown);

protected:
    void Initialize(const UserReadGuard& user) override;
    void Subscribe(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;

private:
    /// Without it the backend could not be asked to pay, so there is nothing to watch.
    std::optional<PlayfabAdPlacementDetail> _placement;
    bool _shown = true;
};

} // namespace backline

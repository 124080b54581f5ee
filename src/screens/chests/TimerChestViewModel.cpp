/*
 * Counts down to the next daily chest and opens the chest form on request. While the chest is
 * shut, a one-second tick rewrites the time text; once the time is up, the tick marks the model
 * dirty, and the resulting refresh sets the ready flag and stops the ticking. A new last-opened
 * time in the inventory also leads to a refresh, which starts the ticking again.
 */
#include "backend/engagement/NotificationCmds.h"
#include "core/localization/ILocalizer.h"
#include "model/contracts/Navigation.h"
#include "model/user/Inventory.h"
#include "model/user/Tutorial.h"
#include "model/user/UserGuards.h"
#include "ui/resourcebar/Formatters.h"
#include "ui/views/View.h"

namespace backline {

/// The hub's daily chest, which counts down until it can be opened again.
class TimerChestViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    BoolProperty IsChestReady;
    BoolProperty IsChestAvailable;
    StringProperty TimeRemaining;

    void OpenChestPresentationView() const { Resolve<IForms>().Open(FormType::OpenChestForm); }

protected:
    void Initialize(const UserReadGuard& user) override { RunCmd<SetDailyChestNotificationCmd>(user); }

    void Subscribe(const UserReadGuard& user) override {
        Subscriber.Enable(user.Inventory().ObserveProperties(InventoryMember::LastDailyChestOpenedTime));
        Subscriber.Enable(user.Tutorial().ObserveProperties());
    }

    void Refresh(const UserReadGuard& user) override {
        IsChestAvailable.Set(true);
        IsChestReady.Set(CountDown(user), true);
        if (IsChestReady.Value())
            StopNormalize();
        else
            StartNormalize(TickMilliseconds);
    }

    // An ordinary tick changes the text alone. Readiness is left to Refresh, so the flag and the
    // ticking always change together.
    void OnNormalize(const UserReadGuard& user) override {
        if (CountDown(user))
            MarkAsDirty();
    }

private:
    static constexpr int TickMilliseconds = 1000;
    /// So that a chest that is still shut never reads "0s".
    static constexpr std::chrono::seconds OffsetSpan{1};

    /// Shows the time that is left, and tells whether it is up.
    bool CountDown(const UserReadGuard& user) {
        const std::chrono::seconds remaining(user.Inventory().GetDailyChestRemainingTimeInSeconds());
        TimeRemaining.Set(TimerHelper::FormatTime(remaining + OffsetSpan, Resolve<ILocalizer>()));
        return remaining.count() <= 0;
    }
};
BACKLINE_MEMBERS(TimerChestViewModel, IsChestReady, IsChestAvailable, TimeRemaining, OpenChestPresentationView);
BACKLINE_VIEW(TimerChestView, View<TimerChestViewModel>);

} // namespace backline

/*
 * Mirrors the user's tree count into a bindable property: Subscribe listens to the counter's
 * properties, and Refresh copies the count from the user it is given. ShowLegalInfo reads no user
 * data and opens a large dialog with localized text.
 */
#include "model/contracts/Navigation.h"
#include "model/user/TreeCounter.h"
#include "model/user/UserGuards.h"
#include "ui/views/View.h"

namespace backline {

/// The marketing counter of planted trees.
class TreeCounterViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    IntProperty TreeCount;

    void ShowLegalInfo() const {
        Resolve<IDialog>().ShowLarge(Localize("Popup-Tree-Counter-Title"), Localize("Popup-Tree-Counter-Content"),
                                     DialogButtons::OK);
    }

protected:
    void Subscribe(const UserReadGuard& user) override { Subscriber.Enable(user.TreeCounter().ObserveProperties()); }
    void Refresh(const UserReadGuard& user) override { TreeCount.Set(user.TreeCounter().TreeCount); }
};
BACKLINE_MEMBERS(TreeCounterViewModel, TreeCount, ShowLegalInfo);
BACKLINE_VIEW(TreeCounterView, View<TreeCounterViewModel>);

} // namespace backline

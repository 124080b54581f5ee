/*
 * Looks the performer up at each refresh by the id in the popup's state. If it is found, its id
 * and info are published; if not, the popup closes with both left untouched.
 */
#include "screens/performers/PerformerBioPopupViewModel.h"

#include "model/user/Inventory.h"
#include "model/user/UserGuards.h"
#include "ui/views/View.h"

namespace backline {

BACKLINE_MEMBERS(PerformerBioPopupViewModel, PerformerId, Info);
BACKLINE_VIEW(PerformerBioPopupView, View<PerformerBioPopupViewModel>);

void PerformerBioPopupViewModel::Refresh(const UserReadGuard& user) {
    const PerformerPtr performer = user.Inventory().PerformerById(CurrentState.PerformerId);
    if (!performer)
        return Close();
    PerformerId.Set(performer->Id());
    Info->Set(*performer);
}

} // namespace backline

/*
 * Lists the saga map's concerts for debugging and opens the stage confirmation for a chosen one.
 * The list model takes its concerts from the user's saga map under a read guard, and an entry
 * keeps the concert's id from `Set` for `OpenConcertOverlay` to use later.
 */
#include "concert/details/ConcertDetailsStates.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/user/SagaMap.h"
#include "model/user/UserGuards.h"
#include "ui/views/View.h"

namespace backline {

class DebugPerformanceEntryViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    StringProperty ConcertName;
    IntProperty ConcertId;
    IntProperty SongImage;
    IntProperty Difficulty;

    void Set(const PerformanceDescription& concert) {
        // The concert's song has to be in the static song table, as `at` offers no fallback for a
        // missing id.
        ConcertName.SetLocalized(StaticData::Instance().SongDetailsById.at(concert.SongId).NameKey);
        ConcertId.Set(concert.Id);
        // This is the song's id, not the concert's.
        SongImage.Set(concert.SongId);
        Difficulty.Set(static_cast<int>(concert.Difficulty));
    }

    void OpenConcertOverlay() {
        Resolve<IForms>().Open(FormType::ConfirmStageForm, ConfirmStageState{.PerformanceId = ConcertId.Value()});
    }
};
BACKLINE_MEMBERS(DebugPerformanceEntryViewModel, ConcertName, ConcertId, SongImage, Difficulty, OpenConcertOverlay);

/// Every concert, without the world map and its locks.
class DebugPerformancesViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    ObservableList<DebugPerformanceEntryViewModel> Items;

protected:
    void Initialize(const UserReadGuard&) override { Title.Set("SagaListOverlay"); }
    // Watches the same saga map that `Refresh` reads, so the two should change together.
    void Subscribe(const UserReadGuard& user) override { Subscriber.Enable(user.SagaMap().ObserveProperties()); }
    void Refresh(const UserReadGuard& user) override { Items.Set(user.SagaMap().Performances); }
};
BACKLINE_MEMBERS(DebugPerformancesViewModel, Items);
BACKLINE_VIEW(DebugPerformancesView, View<DebugPerformancesViewModel>);

} // namespace backline

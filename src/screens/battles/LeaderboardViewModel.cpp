/*
 * Shows the user's stored leaderboard positions and requests them again on every enable. The
 * command's callbacks touch only the blocking flag; the rows come from the user's leaderboard
 * through Refresh, which the subscription to its change signal drives. The flags for appearing and
 * closing are separate from this loading.
 */
#include "model/leaderboards/GetLeaderBoardPositionsCmd.h"
#include "model/user/UserGuards.h"
#include "ui/views/View.h"

namespace backline {

class LeaderBoardPositionViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    IntProperty Position;
    StringProperty Name;
    IntProperty Points;

    void Set(const LeaderBoardPosition& data) {
        Position.Set(data.Position);
        Name.Set(data.Name);
        Points.Set(data.Points);
    }
};
BACKLINE_MEMBERS(LeaderBoardPositionViewModel, Position, Name, Points);

/// The plain list of positions that came before the battles' boards. No screen opens it.
class LeaderboardViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    ObservableList<LeaderBoardPositionViewModel> Items;
    BoolProperty StartAppear;
    BoolProperty StartExit;
    /// While the positions load.
    BoolProperty BlockUi;
    IntProperty ForSlider;

    void StartAppearing() { StartAppear.Set(true); }
    void StartClosing() { StartExit.Set(true); }

    void RefreshPositions() {
        // Empties the rows before the request, so no old positions stand beneath the blocked
        // screen; Refresh is what fills them again.
        Items.Clear();
        MakeCmd<GetLeaderBoardPositionsCmd>()
            ->IfStarting(Guard([this] { BlockUi.Set(true); }))
            .IfFinishing(Guard([this] { BlockUi.Set(false); }))
            .Execute();
    }

protected:
    void Initialize(const UserReadGuard&) override {
        constexpr double SliderDelaySeconds = 3;
        Title.Set("Leaderboard");
        StartAppearing();
        // Sets ForSlider to 2 three seconds after initialization. The callback captures this, so
        // the timer is kept in Disposable rather than left to run on its own.
        Disposable += Scheduler::Timer(SliderDelaySeconds, [this] { ForSlider.Set(2); });
    }

    void OnEnable() override { RefreshPositions(); }
    void Subscribe(const UserReadGuard& user) override { Subscriber.Enable(user.LeaderBoard().Changed()); }
    void Refresh(const UserReadGuard& user) override { Items.Set(user.LeaderBoard().Positions); }
};
BACKLINE_MEMBERS(LeaderboardViewModel, Items, StartAppear, StartExit, BlockUi, ForSlider, StartAppearing, StartClosing,
                 RefreshPositions);
BACKLINE_VIEW(LeaderboardView, View<LeaderboardViewModel>);

} // namespace backline

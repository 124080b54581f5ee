/*
 * Runs rounds of a small curve-matching game, and defines bindings that carry whole numbers to the
 * view. Deal gives the buttons their curves and picks a solution; each press then goes through
 * Toggle, which flips one member, redraws through ShowChoice and decides whether the round is
 * over. EndRound announces the outcome and deals again after a delay, during which IsPlaying keeps
 * presses out. The solution, the choice and the buttons all share one index, the member's place in
 * the band.
 */
#include "concert/graphs/BezierHelper.h"
#include "concert/graphs/GraphButtonsGenerator.h"
#include "concert/graphs/GraphRecords.h"
#include "concert/graphs/PerformanceGraphBump.h"
#include "concert/graphs/PerformerButtonViewModel.h"
#include "concert/graphs/PerformerPoints.h"
#include "concert/stage/PerformerViewModel.h"
#include "core/observable/ObservableList.h"
#include "platform/base/Random.h"
#include "platform/base/Ranges.h"
#include "platform/reactive/Scheduler.h"
#include "ui/bindings/ViewBinding.h"
#include "ui/views/View.h"

namespace backline {
namespace {

using GraphButtonsGenerator::ColumnCount;

/// Performer ids and roles, as the stage has them from left to right.
constexpr std::array Band{std::pair(9, CharacterRole::Guitarist), std::pair(1, CharacterRole::Vocals),
                          std::pair(16, CharacterRole::Drummer), std::pair(22, CharacterRole::Bassist)};
// Also the threshold from which the points binding marks a number as critical, so the points of an
// ordinary match must stay below it.
constexpr int CriticalPoints = 500;
constexpr int PointsOfAMatch = 250;

/// A flag for each member of the band.
using Choice = std::array<bool, Band.size()>;

/// The share, in percent, of the bumps in either curve that the other has too.
int Likeness(const SongCurve& first, const SongCurve& second) {
    int shared = 0;
    int all = 0;
    // Both rows count towards one total. In each column the lower bump is what the curves share
    // and the higher is what they cover together: 2, 0, 1 against 1, 0, 1 gives 2 of 3, or 66
    // percent after rounding down.
    for (const auto row : {&SongCurve::TopBumps, &SongCurve::BottomBumps}) {
        for (int column = 0; column < ColumnCount; ++column) {
            shared += std::min((first.*row)[column], (second.*row)[column]);
            all += std::max((first.*row)[column], (second.*row)[column]);
        }
    }
    // Two flat curves have no bumps to compare; the divisor of 1 makes that 0 percent in place of
    // a division by zero.
    return 100 * shared / std::max(all, 1);
}

} // namespace

/// Just enough of a game to run every piece of the graph-matching mode: the target is two of the four buttons' curves
/// laid over each other, and the crowd follows how near the player's choice comes.
class GraphMatchingTestViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    IntProperty VenueId{1};
    ObservableList<PerformerViewModel> Performers;
    ObservableList<PerformerButtonViewModel> Buttons;
    ObservableProperty<PerformanceGraphType> GraphType;
    ObservableProperty<SongCurve> TargetCurve;
    ObservableProperty<SongCurve> PlayerCurve;
    /// In percent.
    IntProperty Accuracy;
    IntProperty Score;
    /// Announced at every match.
    IntProperty Points;
    BoolProperty IsPreviewing;
    BoolProperty IsPlaying;
    /// From -1 to 1, and in percent.
    FloatProperty CrowdMeter;
    IntProperty CrowdMood;
    /// Rounds won, less rounds lost.
    IntProperty CrowdLevel;
    FloatProperty CrowdMeterSpeed{0.01f};
    FloatProperty SwitchDelay{1.5f};
    TriggerProperty LevelUp;
    TriggerProperty LevelDown;

    void ShowHint();
    void StartPreview() { IsPreviewing.Set(true); }
    void StopPreview() { IsPreviewing.Set(false); }

private:
    void Initialize(const UserReadGuard&) override;
    void Deal();
    void Toggle(int member);
    void ShowChoice();
    void EndRound(TriggerProperty& outcome);
    SongCurve Overlay(const Choice& choice) const;

    // Indexed by member, with exactly two flags set once a round is dealt.
    Choice _solution{};
    Choice _chosen{};
    // Presses since the deal. Taking a member back counts as well.
    int _changes = 0;
};
BACKLINE_MEMBERS(GraphMatchingTestViewModel, VenueId, Performers, Buttons, GraphType, TargetCurve, PlayerCurve,
                 Accuracy, Score, Points, IsPreviewing, IsPlaying, CrowdMeter, CrowdMood, CrowdLevel, CrowdMeterSpeed,
                 SwitchDelay, LevelUp, LevelDown, ShowHint, StartPreview, StopPreview);
BACKLINE_VIEW(GraphMatchingTestView, View<GraphMatchingTestViewModel>);

void GraphMatchingTestViewModel::ShowHint() {
    // Marks each member whose state has to change, whether it is still to be added or was chosen
    // wrongly. With members 0 and 2 as the solution and 0 and 1 chosen, 1 and 2 are marked.
    for (int member = 0; member < Buttons.Count(); ++member)
        Buttons[member]->SetHintStatus(_chosen.at(member) != _solution.at(member));
}

void GraphMatchingTestViewModel::Initialize(const UserReadGuard&) {
    std::vector<std::shared_ptr<PerformerViewModel>> band;
    for (const auto& [id, role] : Band) {
        const auto& performer = band.emplace_back(MakeViewModel<PerformerViewModel>());
        performer->Id.Set(id);
        performer->Role.Set(role);
    }
    Performers.Set(band);
    GraphType.Set(PerformanceManifest().GraphType);
    // The band and the graph type stay as set above; later rounds repeat only this step.
    Deal();
}

void GraphMatchingTestViewModel::Deal() {
    constexpr auto Kind = static_cast<int>(GraphButtonsGenerator::GraphButtonsDifficulty::OneTopOneBottom);
    std::vector<PerformerButtonViewModel::Data> buttons;
    // The member's index serves as the button's id, and Toggle uses the id it receives as an index
    // into the choice.
    for (int member = 0; member < std::ssize(Band); ++member)
        buttons.push_back({member, GraphButtonsGenerator::Get(Kind), Guard([this](int id) { Toggle(id); })});
    // The buttons must be in place before the target is made, because Overlay reads the curves
    // from them.
    Buttons.Set(buttons);

    // Sets the first two flags and leaves the others false. The shuffle only moves them about, so
    // the target is always made of two members.
    _solution = {true, true};
    std::ranges::shuffle(_solution, Random::Shared());
    _chosen = {};
    _changes = 0;
    TargetCurve.Set(Overlay(_solution));
    IsPlaying.Set(true);
    // Needed even though nothing is chosen yet: the player's curve, the accuracy and the crowd
    // still show the last round.
    ShowChoice();
}

void GraphMatchingTestViewModel::Toggle(int member) {
    if (!IsPlaying.Value())
        return;
    _chosen.at(member) = !_chosen.at(member);
    ++_changes;
    ShowChoice();

    // Compares the curves and not the flags, so a different set of members that draws the same
    // shape wins too.
    if (PlayerCurve.Value() == TargetCurve.Value()) {
        // Two presses are enough to choose the solution's two members. One wrong press that is
        // taken back makes four, which earns 250 in place of 500.
        Points.Set(_changes <= 2 ? CriticalPoints : PointsOfAMatch, true);
        Score.Set(Score.Value() + Points.Value());
        CrowdLevel.Set(CrowdLevel.Value() + 1);
        EndRound(LevelUp);
    } else if (!Contains(_chosen, false)) {
        // Reached when all four members are chosen and the curve still differs. Until then a wrong
        // choice can be taken back at no loss of level. The level stops at 0.
        CrowdLevel.Set(std::max(CrowdLevel.Value() - 1, 0));
        EndRound(LevelDown);
    }
}

void GraphMatchingTestViewModel::ShowChoice() {
    using enum GraphButtonSelectionMode;
    // Clear is for a round in which nobody is chosen, and Unselected for a member left out while
    // others are in. Taking back the last member returns to the first state.
    const bool isUntouched = _chosen == Choice{};
    for (int member = 0; member < Buttons.Count(); ++member)
        Buttons[member]->SetSelectionMode(isUntouched ? Clear : _chosen.at(member) ? Selected : Unselected);
    PlayerCurve.Set(Overlay(_chosen));
    // Reads the player's curve back, so that curve has to be set first.
    Accuracy.Set(Likeness(PlayerCurve.Value(), TargetCurve.Value()));
    // Stretches 0 to 100 over -100 to 100: an accuracy of 75 gives a mood of 50 and a meter of
    // 0.5. An untouched round is held at 0, as its accuracy of 0 would otherwise give the worst
    // mood.
    CrowdMood.Set(isUntouched ? 0 : 2 * Accuracy.Value() - 100);
    CrowdMeter.Set(static_cast<float>(CrowdMood.Value()) / 100);
}

void GraphMatchingTestViewModel::EndRound(TriggerProperty& outcome) {
    outcome.Set();
    IsPlaying.Set(false);
    // The delay is read when the round ends, so a change to it during the wait applies from the
    // next round on.
    Disposable += Scheduler::Timer(SwitchDelay.Value(), [this] { Deal(); });
}

// Keeps the higher bump of each column and does not add them up: 1 and 2 in the same place give 2.
// The order of the members therefore makes no difference, and an empty choice gives a flat curve.
SongCurve GraphMatchingTestViewModel::Overlay(const Choice& choice) const {
    SongCurve sum = SongCurve::FromArray(std::array<int, ColumnCount>{});
    for (int member = 0; member < Buttons.Count(); ++member) {
        if (!choice.at(member))
            continue;
        for (const auto row : {&SongCurve::TopBumps, &SongCurve::BottomBumps})
            std::ranges::transform(sum.*row, Buttons[member]->Curve.Value().*row, (sum.*row).begin(), std::ranges::max);
    }
    return sum;
}

/// Hands each value to the template's wiring.
class IntEventBinding : public PropertyBinding<int> {
    BACKLINE_TYPE(OneWayBinding);

    void PropertyUpdated(const int& value) override { _changed.Invoke(value); }

    Event<int> _changed;
};
BACKLINE_MEMBERS(IntEventBinding, _changed);

/// Floats each value over its object.
class PerformerPointsBinding : public ComponentPropertyBinding<PerformerPointsSpawner, int> {
    BACKLINE_TYPE(OneWayBinding);

    void PropertyUpdated(const int& points) override {
        Target().Produce(Owner(), static_cast<float>(points), points >= CriticalPoints);
    }
};
BACKLINE_MEMBERS(PerformerPointsBinding);

/// Draws a bump one unit wide that is as many hundredths high as the value says.
class PerformanceGraphBumpBinding : public ComponentPropertyBinding<PerformanceGraphBump, int> {
    BACKLINE_TYPE(OneWayBinding);

    void PropertyUpdated(const int& percent) override {
        // Converted before the division, since whole numbers would turn every value below 100 into
        // 0.
        Target().Set(BezierHelper::CreateBump(static_cast<float>(percent) / 100, 1));
    }
};
BACKLINE_MEMBERS(PerformanceGraphBumpBinding);

} // namespace backline

/*
 * Shows one owned performer and lets the player pick shards to fuse into it. The methods share
 * _performer and _selection: OnEnable and Browse choose the performer, BuildUnits renews the
 * selection together with the list, and a click changes the selection alone. Clicks, browsing and
 * fusions end in MarkAsDirty; Refresh then looks the performer up again and publishes totals and
 * preview. UseShards runs the fusion, reports it and rebuilds the list.
 */
#include "screens/performers/PerformerDetailsViewModel.h"

#include "backend/collection/CollectionCmds.h"
#include "backend/telemetry/CollectionEvents.h"
#include "concert/launch/LaunchCmds.h"
#include "concert/launch/LoadWorldMapCmd.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/rules/PerformerRules.h"
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "platform/base/Log.h"
#include "screens/performers/PerformerBioPopupViewModel.h"
#include "ui/views/View.h"

namespace backline {
namespace {

constexpr Logger Log{"PerformerDetailsViewModel"};

ShardSelection ShardsFor(const Performer& performer, const InventoryReadWrapper& inventory) {
    return {PerformerShardHelpers::GetValidShardsFromInventory(inventory, performer.Id()),
            PerformerRules::MaxShardsAtOnce(StaticData::Instance())};
}

} // namespace

BACKLINE_MEMBERS(PerformerDetailsViewModel, Performer, Info, Shards, PerformerUpgradeTutorial, LevelUp,
                 SelectedShardCount, MaxSelectedShardCount, HasShards, HasSelectedMaxShards, HasSelectedAnyShards,
                 TotalUnityCost, AdditionalPower, NewLevel, CurrentXp, NewLevelXp, TotalAdditionalXp, CanAffordUpgrade,
                 WillEarnNewLevel, ShowMainProgress, IsMaxLevel, CurrentXpNormalized, NewXpNormalized, PlayCelebration,
                 HighlightTheFactOfMaxShardsSelected, ResetUi, UseShards, Next, Previous, OpenBio, GoToWorldTour);
BACKLINE_VIEW(PerformerDetailsView, View<PerformerDetailsViewModel>);

void PerformerDetailsViewModel::UseShards() {
    if (_selection.Count() == 0)
        return;
    // The balance from before the fusion serves both the check and the later report. The guard is
    // a temporary that ends with this line, so it is not held while the command writes.
    const int unity = AppModel::ReadUser().Inventory().Currency().Unity;
    // A balance equal to the cost is enough: at a cost of 100, 100 passes and 99 opens the dialog.
    // CanAffordUpgrade follows the same rule.
    if (unity < _selection.UnityCost())
        return Resolve<IDialog>().Show(Localize("PS_FusionMenu_NotEnoughShardsTitle"),
                                       Localize("PS_FusionMenu_NotEnoughShardsContent"), DialogButtons::OK);

    // The command writes the shards at once, so the player data is read again after it.
    const int originalLevel = _performer->Level();
    // Copied now because BuildUnits replaces the selection below, and both the command and the
    // report need the counts.
    const auto used = _selection.CountsByShardId();
    MakeCmd<UsePerformerShardsCmd>(_performer->Id(), used)
        ->IfError([](const Exception& error) { Log.Error("Error: \n{0}", error.ToString()); })
        .Execute();
    const auto user = AppModel::ReadUser();
    ReportUpgrade(user.Inventory(), unity, used);

    PlayCelebration.Set();
    ResetUi.Set();
    // A fusion that adds experience without a level still plays the celebration, but not the
    // level-up.
    if (_performer->Level() > originalLevel)
        LevelUp->Celebrate(*_performer, originalLevel);
    // Positions in the old selection refer to the list from before the fusion, so both are built
    // anew.
    BuildUnits(user.Inventory());
    MarkAsDirty();
}

void PerformerDetailsViewModel::OpenBio() const {
    if (_performer)
        Resolve<IPopups>().Open(PopupType::PerformerBioPopup, PerformerBioPopupState{_performer->Id()});
}

void PerformerDetailsViewModel::GoToWorldTour() const {
    MakeCmd<LoadWorldMapCmd>(WorldMapState::AtLastNode())->IfError(ShowLaunchError).Execute();
}

void PerformerDetailsViewModel::OnEnable() {
    const auto user = AppModel::ReadUser();
    const auto& inventory = user.Inventory();
    _performer = inventory.PerformerById(CurrentState.Id);
    // An id that is not owned falls back to the first owned performer. With none owned, _performer
    // stays null and Refresh goes back.
    if (const auto owned = inventory.Performers(); !_performer && !owned.empty())
        _performer = owned.front();
    if (_performer)
        BuildUnits(inventory);
}

void PerformerDetailsViewModel::Initialize(const UserReadGuard& user) {
    // Relies on _performer, which OnEnable chooses; without one, no event is sent.
    if (_performer)
        RunCmd<SendPerformerInfoViewEventCmd>(
            _performer->Id(), _performer->Level(),
            PerformerShardHelpers::GetPerformerShardCount(user.Inventory(), _performer->Id()));
}

void PerformerDetailsViewModel::Subscribe(const UserReadGuard& user) {
    Subscriber.Enable(
        user.Inventory().ObserveProperties(InventoryMember::Performers, InventoryMember::PerformerShardAmounts));
}

void PerformerDetailsViewModel::Refresh(const UserReadGuard& user) {
    const auto& inventory = user.Inventory();
    // Loading the inventory again replaces its records.
    _performer = _performer ? inventory.PerformerById(_performer->Id()) : nullptr;
    // Everything below dereferences _performer, so a performer that is gone ends the refresh here,
    // with its selection dropped.
    if (!_performer) {
        _selection = {};
        return GoBack();
    }
    // A fusion that is undone gives its shards back.
    if (!_selection.HasSameUnits(ShardsFor(*_performer, inventory)))
        BuildUnits(inventory);

    Performer.Set(_performer);
    Info->Set(*_performer);
    ShowSelection(inventory.Currency().Unity);
    ShowPreview();
}

void PerformerDetailsViewModel::Browse(int step) {
    const auto user = AppModel::ReadUser();
    const auto owned = user.Inventory().Performers();
    if (owned.empty())
        return;
    const auto index = std::ranges::find(owned, _performer) - owned.begin();
    // Adding the size first keeps a backward step from going negative. With 4 owned, index 0 and
    // step -1 give (0 + 4 - 1) % 4 = 3, the last one; index 3 and step 1 give 8 % 4 = 0.
    _performer = owned[(index + std::ssize(owned) + step) % std::ssize(owned)];
    BuildUnits(user.Inventory());
    ResetUi.Set();
    MarkAsDirty();
}

void PerformerDetailsViewModel::BuildUnits(const InventoryReadWrapper& inventory) {
    // The selection and Shards are addressed by the same positions, so one must not be replaced
    // without the other.
    _selection = ShardsFor(*_performer, inventory);
    const auto onClick = Guard([this](int position) { OnShardClicked(position); });
    std::vector<PerformerDetailsViewPerformerShardViewModel::State> units;
    for (const PerformerShardDescription& shard : _selection.Units()) {
        // The size before the push is the position that the new unit gets, starting at 0, and the
        // number that its click reports.
        const int position = static_cast<int>(units.size());
        units.push_back({shard, _selection.StateOf(position), position, onClick});
    }
    Shards.Set(units);
}

void PerformerDetailsViewModel::OnShardClicked(int position) {
    // A selected unit can still be taken back when the preview has reached the last level.
    // NewLevel comes from the latest ShowPreview: with a maximum of 10 and a preview of 10, a
    // further pick is ignored.
    const SelectionState state = _selection.StateOf(position);
    // Experience beyond the last level would be wasted.
    if (state != SelectionState::Selected && NewLevel.Value() >= _performer->GetMaxLevel())
        return;
    // An inactive unit leaves the selection as it is and only triggers the hint about the maximum.
    if (state == SelectionState::Inactive)
        return HighlightTheFactOfMaxShardsSelected.Set();
    _selection.Toggle(position);
    MarkAsDirty();
}

void PerformerDetailsViewModel::ShowSelection(int unity) {
    for (int position = 0; position < Shards.Count(); ++position)
        Shards[position]->SetSelectionState(_selection.StateOf(position));
    HasShards.Set(Shards.Count() > 0);
    TotalUnityCost.Set(_selection.UnityCost());
    TotalAdditionalXp.Set(_selection.Xp());
    SelectedShardCount.Set(_selection.Count());
    MaxSelectedShardCount.Set(_selection.Limit());
    HasSelectedMaxShards.Set(_selection.IsFull());
    HasSelectedAnyShards.Set(_selection.Count() > 0);
    CanAffordUpgrade.Set(unity >= _selection.UnityCost());
}

void PerformerDetailsViewModel::ShowPreview() {
    const auto preview = FusionPreview::Of(*_performer, _selection.Xp());
    const bool earnsLevel = preview.Level > _performer->Level();
    IsMaxLevel.Set(_performer->IsMaxLevel());
    WillEarnNewLevel.Set(earnsLevel);
    // OnShardClicked reads this back to decide whether another pick is allowed.
    NewLevel.Set(preview.Level);
    AdditionalPower.Set(preview.Power);
    CurrentXp.Set(preview.XpInLevel);
    NewLevelXp.Set(preview.LevelSpan);
    CurrentXpNormalized.Set(preview.FillBefore);
    NewXpNormalized.Set(preview.FillAfter, true);
    // The opposite of WillEarnNewLevel, so just one of the two is on.
    ShowMainProgress.Set(!earnsLevel);
}

void PerformerDetailsViewModel::ReportUpgrade(const InventoryReadWrapper& inventory, int unity,
                                              const std::map<int, int>& used) {
    // Counted after the fusion, while unity is the balance from before it. Of 5 shards with 2
    // used, this holds 3.
    std::map<int, int> remaining;
    for (const ShardStack& stack : PerformerShardHelpers::GetValidShardsFromInventory(inventory, _performer->Id()))
        remaining[stack.Shard.Id] = stack.Count;
    MakeCmd<SendPerformerUpgradeEventCmd>(*_performer, unity, used, remaining)
        ->IfError([](const Exception& error) { Log.Error("Error: \n{0}", error.what()); })
        .IfError(Guard([this](const Exception&) { MarkAsDirty(); }))
        .Execute();
}

} // namespace backline

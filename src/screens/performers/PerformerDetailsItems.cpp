/*
 * Fills the small view models of the performer screen from the data handed to them, without
 * reading the inventory. A shard reports clicks by its list index, a level-up publishes its
 * figures and then fires a trigger, and a genre entry turns a genre and its flags into indices and
 * texts.
 */
#include "screens/performers/PerformerDetailsItems.h"

#include "concert/cards/GenreFilter.h"
#include "model/rules/SongGenreHelper.h"

namespace backline {

BACKLINE_MEMBERS(PerformerDetailsViewPerformerShardViewModel, ShardId, UnityCost, XpReward, SelectState, ListIndex,
                 PerformerUpgradeTutorial, ShardInfo, OnClick);
BACKLINE_MEMBERS(PerformerLevelUpViewModel, NewLevel, PowerGain, Play);
BACKLINE_MEMBERS(PerformerGenreQuadrantViewModel, GenreFamily, Genre, Quality, Slot1Open, Slot2Open, Slot3Open,
                 Slot4Open, Exists, Unlocked, UnlockLevel, GenreName, Power);

void PerformerDetailsViewPerformerShardViewModel::Set(const State& state) {
    _clickCallback = state.ClickCallback;
    ShardInfo->Set({.ShardId = state.Shard.Id, .Amount = 0});
    ShardId.Set(state.Shard.Id);
    ListIndex.Set(state.ListIndex);
    UnityCost.Set(state.Shard.UnityCost);
    XpReward.Set(state.Shard.Xp);
    SetSelectionState(state.SelectState);
}

void PerformerDetailsViewPerformerShardViewModel::OnClick() const {
    if (_clickCallback)
        _clickCallback(ListIndex.Value());
}

void PerformerLevelUpViewModel::Celebrate(const Performer& upgraded, int originalLevel) {
    NewLevel.Set(upgraded.Level());
    // The old level's power is worked out from the upgraded performer, so no earlier copy is
    // needed: 150 now and 120 for the original level give 30.
    PowerGain.Set(upgraded.TotalPower() - upgraded.TotalPowerForLevel(originalLevel));
    // Fired last, so that the new figures are in place.
    Play.Set();
}

void PerformerGenreQuadrantViewModel::Set(const PerformerGenreProficiencyQuadrantData& data) {
    GenreFamily.Set(SongGenreHelper::FamilyIndex(data.Genre));
    Genre.Set(static_cast<int>(data.Genre));
    Exists.Set(data.Exists);
    Unlocked.Set(data.Unlocked);
    UnlockLevel.Set(Localize("forms-PerformerGenreUnlockedAtLvl", data.UnlockLevel));
    GenreName.Set(SubGenreName(data.Genre));
}

} // namespace backline

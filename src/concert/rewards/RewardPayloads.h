/*
 * Declares the view models that hold the details of a reward, each filled from its own Data record
 * by Set. RewardViewModel owns one for each kind and calls the one that matches the reward's type.
 * Kinds that come in quantities share CountedRewardViewModel, which keeps the amount together with
 * the flag that shows it.
 */
#pragma once

#include "concert/rewards/RewardData.h"
#include "ui/viewmodels/ViewModelBase.h"

// One view model for each kind of reward. `Set` throws KeyNotFound for what the static data lacks.

namespace backline {

// A performer is won singly, so this one has no amount and does not derive from
// CountedRewardViewModel.
class PerformerRewardItemViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    using Data = PerformerRewardItemData;

    IntProperty Rarity;
    // The performer's id, not a file name.
    IntProperty PerformerItemImage;
    IntProperty Role;
    IntProperty SubGenre;
    // The family index of the genre in `SubGenre`.
    IntProperty Genre;

    void Set(const Data& data);
};

class CountedRewardViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    // True only for an `Amount` above 0.
    BoolProperty DisplayAmount;
    IntProperty Amount;

protected:
    void SetAmount(int amount);
};

class SongRewardViewModel : public CountedRewardViewModel {
    BACKLINE_TYPE(CountedRewardViewModel);

public:
    using Data = ItemRewardData;

    // The song's quality from the static data, as an integer.
    IntProperty Rarity;
    IntProperty SongID;

    void Set(const Data& data);
};

class CurrencyRewardViewModel : public CountedRewardViewModel {
    BACKLINE_TYPE(CountedRewardViewModel);

public:
    using Data = CurrencyRewardData;

    // Copied from the record without a lookup or range check.
    IntProperty ImageIndex;

    void Set(const Data& data);
};

using UnityRewardViewModel = CurrencyRewardViewModel;
using GemRewardViewModel = CurrencyRewardViewModel;
using EnergyRewardViewModel = CurrencyRewardViewModel;

class CollectableRewardViewModel : public CountedRewardViewModel {
    BACKLINE_TYPE(CountedRewardViewModel);

public:
    using Data = ItemRewardData;

    // Comes from the static data, since the record holds only the id and the amount.
    IntProperty Type;
    IntProperty ID;

    void Set(const Data& data);
};

class GachaTicketRewardViewModel : public CountedRewardViewModel {
    BACKLINE_TYPE(CountedRewardViewModel);

public:
    using Data = GachaTicketRewardData;

    // Taken from the gacha category whose ticket id matches.
    StringProperty TicketImageName;

    void Set(const Data& data);
};

/// Only the target of its `Type` is set.
class PerformerShardRewardViewModel : public CountedRewardViewModel {
    BACKLINE_TYPE(CountedRewardViewModel);

public:
    using Data = PerformerShardRewardData;

    // Read this first: it tells which of the targets below applies.
    IntProperty Type;
    IntProperty GenreTarget;
    /// The family of `GenreTarget`.
    IntProperty Genre;
    IntProperty InstrumentTarget;
    IntProperty PerformerTarget;

    void Set(const Data& data);
};

} // namespace backline

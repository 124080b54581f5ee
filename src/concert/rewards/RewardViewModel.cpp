/*
 * Lets a list show any kind of reward through one view model. Set fills the payload that matches
 * the type, gets the end of the tooltip keys back, and publishes both through Show. An Exception
 * on the way turns the reward into a logged placeholder, so one bad entry does not stop its
 * caller. DuplicateRewardViewModel adds the reward it turns into and the callback for the end of
 * the reveal.
 */
#include "concert/rewards/RewardViewModel.h"

#include "model/band/PerformerShardHelpers.h"
#include "platform/base/Log.h"

namespace backline {

BACKLINE_MEMBERS(RewardViewModel, Type, PerformerShardReward, PerformerItemReward, SongReward, UnityReward,
                 EnergyReward, GemReward, CollectableReward, GachaTicketReward, TooltipTitle, TooltipDescription);
BACKLINE_MEMBERS(DuplicateRewardViewModel, DuplicateReward, ShowDuplicateReward, OnAnimComplete);

void RewardViewModel::Set(const RewardData& data) {
    try {
        // The argument is evaluated before Show runs, so Type changes only once the payload is
        // filled.
        Show(static_cast<int>(data.Type), SetPayload(data));
    } catch (const Exception& unknown) {
        Logger("RewardViewModel")
            .Error("Cannot show a reward of type {}: {}", static_cast<int>(data.Type), unknown.Message());
        Show(Placeholder, "unknown");
    }
}

std::string RewardViewModel::SetPayload(const RewardData& data) {
    switch (data.Type) {
    case ItemType::Performer:
        // In each case value() throws if the record lacks the payload of its type, which is why
        // the lines after it may use the arrow unchecked.
        PerformerItemReward->Set(data.PerformerItemReward.value());
        return fmt::format("performer-{}", data.PerformerItemReward->PerformerId);
    case ItemType::Song:
        SongReward->Set(data.SongReward.value());
        return fmt::format("song-{}", data.SongReward->Id);
    case ItemType::Unity:
        UnityReward->Set(data.UnityReward.value());
        return "unity";
    case ItemType::Gem:
        GemReward->Set(data.GemReward.value());
        return "gem";
    case ItemType::Collectable:
        CollectableReward->Set(data.CollectableReward.value());
        // Pads the id to three digits: 7 gives collectable-007, while 1234 stays whole.
        return fmt::format("collectable-{:03}", data.CollectableReward->Id);
    case ItemType::GachaTicket:
        GachaTicketReward->Set(data.GachaTicketReward.value());
        return data.GachaTicketReward->TicketId;
    case ItemType::PerformerShard:
        PerformerShardReward->Set(data.PerformerShardReward.value());
        return PerformerShardHelpers::GetNameFromId(data.PerformerShardReward->ShardId);
    case ItemType::Energy:
        EnergyReward->Set(data.EnergyReward.value());
        return "energy";
    }
    // Reached only by a value that matches none of the cases. Set catches this and shows the
    // placeholder.
    Throw(ExceptionType::OutOfRange, "There is no such kind of reward");
}

void RewardViewModel::Show(int type, const std::string& tooltip) {
    Type.Set(type);
    // Song 12 gives tooltips-title-song-12 here and tooltips-description-song-12 below.
    TooltipTitle.Set("tooltips-title-" + tooltip);
    TooltipDescription.Set("tooltips-description-" + tooltip);
    // The tooltip properties keep bare keys, whereas the title is localized from the same key.
    Title.SetLocalized(TooltipTitle.Value());
}

void DuplicateRewardViewModel::Set(const DuplicateRewardData& data) {
    // Filled before the flag below turns on. Without a duplicate the old one stays in place,
    // hidden by that flag.
    if (data.DuplicateReward)
        DuplicateReward->Set(*data.DuplicateReward);
    // The qualifier is needed: a plain Set would pick this very method and recurse without end.
    RewardViewModel::Set(data);
    Record = data;
    ShowDuplicateReward.Set(data.DuplicateReward.has_value());
}

void DuplicateRewardViewModel::OnAnimComplete() const {
    // A copy, since the callback may refill the list.
    if (const auto callback = Record.RewardPresentationCompleteCallback)
        callback();
}

} // namespace backline

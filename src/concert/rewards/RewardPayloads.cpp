/*
 * Turns reward records into properties that a form can show. A record carries little more than an
 * id and an amount, so most Set methods look up the rest, such as rarity, type or picture, in the
 * static data. Counted kinds pass their amount through SetAmount, which also decides whether the
 * number appears.
 */
#include "concert/rewards/RewardPayloads.h"

#include "model/data/StaticData.h"
#include "model/rules/SongGenreHelper.h"

namespace backline {

BACKLINE_MEMBERS(PerformerRewardItemViewModel, Rarity, PerformerItemImage, Role, SubGenre, Genre);
BACKLINE_MEMBERS(CountedRewardViewModel, DisplayAmount, Amount);
BACKLINE_MEMBERS(SongRewardViewModel, Rarity, SongID);
BACKLINE_MEMBERS(CurrencyRewardViewModel, ImageIndex);
BACKLINE_MEMBERS(CollectableRewardViewModel, Type, ID);
BACKLINE_MEMBERS(GachaTicketRewardViewModel, TicketImageName);
BACKLINE_MEMBERS(PerformerShardRewardViewModel, Type, GenreTarget, Genre, InstrumentTarget, PerformerTarget);

void PerformerRewardItemViewModel::Set(const Data& data) {
    // Looked up before any property changes, so an unknown id leaves the earlier values whole.
    const PerformerDescription& performer = StaticData::Instance().PerformersById.at(data.PerformerId);
    Rarity.Set(static_cast<int>(performer.Rarity));
    Role.Set(static_cast<int>(performer.Role));
    SubGenre.Set(static_cast<int>(performer.Genre));
    // SubGenre keeps the performer's exact genre, while this is the index of the family it belongs
    // to.
    Genre.Set(SongGenreHelper::FamilyIndex(performer.Genre));
    PerformerItemImage.Set(data.PerformerId);
}

void CountedRewardViewModel::SetAmount(int amount) {
    // An amount of 5 is shown and 0 is hidden. A negative one would be hidden too, though Amount
    // still stores it.
    DisplayAmount.Set(amount > 0);
    Amount.Set(amount);
}

void SongRewardViewModel::Set(const Data& data) {
    Rarity.Set(static_cast<int>(StaticData::Instance().SongsById.at(data.Id).Quality));
    SongID.Set(data.Id);
    SetAmount(data.Amount);
}

// Needs no static data, which lets unity, gems and energy share it.
void CurrencyRewardViewModel::Set(const Data& data) {
    SetAmount(data.Amount);
    ImageIndex.Set(data.ImageIndex);
}

void CollectableRewardViewModel::Set(const Data& data) {
    Type.Set(static_cast<int>(StaticData::Instance().CollectablesById.at(data.Id).Type));
    ID.Set(data.Id);
    SetAmount(data.Amount);
}

void GachaTicketRewardViewModel::Set(const Data& data) {
    const auto& categories = StaticData::Instance().GachaCategories;
    // Tickets are found through the gacha category that takes them. If several categories take the
    // same ticket, the first gives the picture.
    const auto category = std::ranges::find(categories, data.TicketId, &GachaCategory::TicketId);
    // The end iterator must not be dereferenced, so a miss has to leave here.
    if (category == categories.end())
        Throw(ExceptionType::KeyNotFound, "No gacha category takes the ticket '{}'", data.TicketId);
    TicketImageName.Set(category->TicketImage);
    SetAmount(data.Amount);
}

void PerformerShardRewardViewModel::Set(const Data& data) {
    const PerformerShardDescription& shard = StaticData::Instance().PerformerShardsById.at(data.ShardId);
    Type.Set(static_cast<int>(shard.Type));
    SetAmount(data.Amount);
    // A shard names its targets optionally. One that is absent leaves its property untouched, so
    // Type has to decide which target is read.
    if (shard.GenreTarget) {
        GenreTarget.Set(static_cast<int>(*shard.GenreTarget));
        Genre.Set(SongGenreHelper::FamilyIndex(*shard.GenreTarget));
    }
    if (shard.InstrumentTarget)
        InstrumentTarget.Set(static_cast<int>(*shard.InstrumentTarget));
    if (shard.PerformerTarget)
        PerformerTarget.Set(*shard.PerformerTarget);
}

} // namespace backline

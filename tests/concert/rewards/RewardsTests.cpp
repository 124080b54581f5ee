/*
 * Follows rewards from items and currency amounts through RewardsHelper into records, and from the
 * records into view models that show titles, amounts and tooltips. Known kinds with unknown ids
 * degrade to placeholders, while an unknown kind stops the conversion with an exception. The last
 * test goes on to the card for new performers and to the scene or popup that follows it.
 */
#include "concert/rewards/PerformerRevealViewModel.h"
#include "concert/rewards/RewardViewModel.h"
#include "concert/rewards/RewardsHelper.h"
#include "core/localization/ILocalizer.h"
#include "model/data/StaticData.h"
#include "platform/base/ServiceContainer.h"
#include "support/OnlineGame.h"
#include "support/RecordedSceneFlow.h"
#include "ui/navigation/WorldMapState.h"

namespace backline {
namespace {

using testing::ElementsAre;
using testing::Throws;
using testing::Truly;
using Rewards = OnlineGame;

std::shared_ptr<RewardViewModel> Shown(const RewardData& record) {
    const auto item = MakeViewModel<RewardViewModel>();
    item->Set(record);
    return item;
}

// Reads the titles through real view models, so the names compared are those on display, in the
// order of the records.
std::vector<std::string> NamesOf(const std::vector<RewardData>& records) {
    std::vector<std::string> names;
    for (const RewardData& record : records)
        names.push_back(Shown(record)->Title.Value());
    return names;
}

TEST_F(Rewards, EverythingThatCanBeWonHasItsTooltip) {
    const StaticData& data = StaticData::Instance();
    // These three kinds need no id. The rest is generated from the static data, so a new
    // performer, song, collectable, shard or ticket is covered as soon as the data has it.
    std::vector<RewardedItem> all{{.Type = ItemType::Unity}, {.Type = ItemType::Gem}, {.Type = ItemType::Energy}};
    const auto add = [&](ItemType type, std::string id) {
        all.push_back({.Type = type, .PlayFabItemId = std::move(id)});
    };
    for (const auto& performer : data.Performers)
        add(ItemType::Performer, fmt::format("performer_{}", performer.Id));
    for (const auto& song : data.SongsRhythm)
        add(ItemType::Song, fmt::format("song_{}", song.Id));
    for (const auto& collectable : data.Collectables)
        add(ItemType::Collectable, fmt::format("collectable_{}", collectable.Id));
    for (const auto& shard : data.PerformerShards)
        add(ItemType::PerformerShard, shard.ItemName);
    for (const auto& category : data.GachaCategories)
        add(ItemType::GachaTicket, category.TicketId);

    for (const RewardedItem& reward : all) {
        const auto item = Shown(RewardsHelper::ToRewardViewModel(reward));
        EXPECT_EQ(item->Type.Value(), static_cast<int>(reward.Type)) << reward.PlayFabItemId;
        // The tooltips hold localisation keys rather than text, so each key must be known to the
        // localizer.
        for (const auto& key : {item->TooltipTitle.Value(), item->TooltipDescription.Value()})
            EXPECT_TRUE(Resolve<ILocalizer>().CheckLocalization(key)) << key;
    }
}

TEST_F(Rewards, AnUnknownRewardIsAPlaceholderAndSparesTheOthers) {
    // Three of the ids name nothing in the data, and the song lacks its number. Each becomes a
    // placeholder in its own position and logs one error, and the gems after them still convert.
    const auto records =
        RewardsHelper::ToFinalViewModel({{.Type = ItemType::Performer, .PlayFabItemId = "performer_99"},
                                         {.Type = ItemType::Song, .PlayFabItemId = "song"},
                                         {.Type = ItemType::PerformerShard, .PlayFabItemId = "shard_kazoo"},
                                         {.Type = ItemType::GachaTicket, .PlayFabItemId = "ticket_bus"},
                                         {.Type = ItemType::Gem, .Amount = 5}});

    EXPECT_THAT(NamesOf(records), ElementsAre("A surprise", "A surprise", "A surprise", "A surprise", "Gems"));
    EXPECT_EQ(records.back().GemReward->Amount, 5);
    EXPECT_EQ(Logs.Errors.size(), 4u);
}

TEST_F(Rewards, AKindOutsideTheItemTypesFailsTheWholeConversion) {
    const RewardedItem gems{.Type = ItemType::Gem, .Amount = 5, .PlayFabItemId = "GE"};
    const RewardedItem stray{.Type = ItemType{42}};
    // The outer reward is valid, so the stray kind comes to light only if the conversion also
    // looks into the swap.
    const RewardedItem swappedForStray{.Type = ItemType::Performer,
                                       .PlayFabItemId = "performer_12",
                                       .DuplicationSwapInfo = std::make_shared<RewardedItem>(stray)};
    const auto isOutOfRange = [](const Exception& error) { return error.Type() == ExceptionType::OutOfRange; };

    EXPECT_THAT([&] { RewardsHelper::ToRewardViewModel(stray); }, Throws<Exception>(Truly(isOutOfRange)));
    // The gems come first and would convert, which shows that no partial list is returned.
    for (const RewardedItem& reward : {stray, swappedForStray}) {
        EXPECT_THAT([&] { RewardsHelper::ToViewModel({gems, reward}); }, Throws<Exception>(Truly(isOutOfRange)));
        EXPECT_THAT([&] { RewardsHelper::ToFinalViewModel({gems, reward}); }, Throws<Exception>(Truly(isOutOfRange)));
    }
}

TEST_F(Rewards, ADuplicateShowsWithItsSwapOrAsItsSwap) {
    const RewardedItem shards{.Type = ItemType::PerformerShard, .Amount = 5, .PlayFabItemId = "shard_performer_12"};
    const RewardedItem duplicate{.Type = ItemType::Performer,
                                 .PlayFabItemId = "performer_12",
                                 .DuplicationSwapInfo = std::make_shared<RewardedItem>(shards)};
    // ToViewModel keeps the duplicate and attaches its swap of 5 shards, while ToFinalViewModel
    // below puts the swap in the duplicate's place.
    const auto records = RewardsHelper::ToViewModel({duplicate, shards});
    const auto item = MakeViewModel<DuplicateRewardViewModel>();

    item->Set(records[0]);
    EXPECT_EQ(item->PerformerItemReward->PerformerItemImage.Value(), 12);
    EXPECT_TRUE(item->ShowDuplicateReward.Value());
    EXPECT_EQ(item->DuplicateReward->PerformerShardReward->Amount.Value(), 5);
    // The same item is reused, so setting plain shards must also clear the duplicate flag left by
    // the first record.
    item->Set(records[1]);
    EXPECT_FALSE(item->ShowDuplicateReward.Value());

    EXPECT_THAT(NamesOf(RewardsHelper::ToFinalViewModel({duplicate})), ElementsAre("Finn’s shards"));
}

TEST_F(Rewards, ContentsListItemsAndThenCurrenciesInAFixedOrder) {
    const CurrencyAmounts amounts{{"EN", 5}, {"XX", 1}, {"GE", 50}, {"UN", 100}};
    // The chest and the currency XX are left out. The song shows no amount although 3 were given,
    // the shards keep theirs, and the list of currencies alone drops energy too.
    const auto records = RewardsHelper::ToContentsViewModel(
        {{{"song_1", "song"}, 3}, {{"chest_1", "chest"}, 1}, {{"shard_generic", "performer_shard"}, 3}}, amounts);

    ASSERT_THAT(NamesOf(records), ElementsAre("Tram Line Lights", "Shards", "Coins", "Gems", "Energy"));
    EXPECT_FALSE(Shown(records[0])->SongReward->DisplayAmount.Value());
    EXPECT_EQ(records[1].PerformerShardReward->Amount, 3);
    EXPECT_THAT(NamesOf(RewardsHelper::ToCurrencyEmptyViewModel(amounts)), ElementsAre("Coins", "Gems"));
}

TEST_F(Rewards, TheFirstNewPerformersCardHandsOnToTheRevealOrElseToTheMap) {
    RecordedSceneFlow flow;
    ServiceContainer::Instance().RegisterUnowned<ISceneFlow>(flow);
    const auto confirm = [](std::initializer_list<int> ids) {
        const auto card = MakeViewModel<PerformerRewardViewModel>();
        for (const int id : ids)
            card->CurrentState.Performers.push_back(std::make_shared<const Performer>(id, 0));
        card->Enable();
        StepFrames();
        EXPECT_EQ(card->PerformerId.Value(), *ids.begin());
        card->OnOk();
    };

    // Performer 4 is shown on the card itself, so only 12 and 7 go to the reveal, and the scene
    // does not change. With 5 alone nobody is left to reveal, so confirming leads to the world map
    // and the popup count stays at 1.
    confirm({4, 12, 7});
    EXPECT_FALSE(flow.State.has_value());
    confirm({5});
    EXPECT_EQ(flow.State.type(), typeid(WorldMapState));
    ASSERT_EQ(Screens.PopupStates.size(), 1);
    EXPECT_THAT(std::any_cast<PerformerRevealState>(Screens.PopupStates[0]).Performers, ElementsAre(12, 7));
}

} // namespace
} // namespace backline

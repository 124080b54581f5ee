/*
 * Fills the form of a failed concert and carries out what the player picks there. Initialize
 * copies the run and both prices into properties, and the checks for energy and gems compare
 * against those prices. Whichever way out is taken gets reported to telemetry before it is acted
 * on. Resuming, retrying and quitting reach the concert only through callbacks held in
 * CurrentState, and the form then closes itself.
 */
#include "concert/results/PerformanceFailViewModel.h"

#include "backend/concerts/StartCmds.h"
#include "backend/shop/AdCmds.h"
#include "backend/telemetry/ConcertEvents.h"
#include "concert/results/EndScreens.h"
#include "core/localization/ILocalizer.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/user/Ads.h"
#include "model/user/Inventory.h"
#include "model/user/UserGuards.h"
#include "ui/navigation/WorldMapState.h"
#include "ui/popups/ResourcePopups.h"
#include "ui/resourcebar/Formatters.h"
#include "ui/views/View.h"

namespace backline {
namespace {

// HasEnoughEnergy can trail the real amount by about this long.
constexpr int EnergyPollMilliseconds = 1000;

} // namespace

BACKLINE_MEMBERS(PerformanceFailViewModel, Score, StarEarned1, StarEarned2, StarEarned3, StarEarned4, StarEarned5,
                 TimeRemaining, EnergyCost, PerformerToDisplay, PerformerSpeech, HardCurrencyCost, HasEnoughEnergy,
                 HasEnoughHardCurrency, IsAdAvailable, ContinueHardCurrencyClicked, ContinueAdClicked,
                 RetryEnergyClicked, EndConcertClicked);
BACKLINE_VIEW(PerformanceFailView, View<PerformanceFailViewModel>);

void PerformanceFailViewModel::Initialize(const UserReadGuard& user) {
    const RhythmGameFailInfo& fail = CurrentState.FailInfo;
    const auto* concert = StaticData::Instance().PerformanceById.Find(fail.ConcertId);
    // A concert that the static data lacks still gets a working form, with an energy cost of 0.
    EnergyCost.Set(concert ? concert->EnergyCost : 0);
    // The fallback is 1 and not 0, so a player with no gems still counts as unable to pay: 0 >= 1
    // is false.
    HardCurrencyCost.Set(concert ? concert->HardCurrencyRetryCost : 1);
    ShowRun();

    // Both prices are read back from their properties, so this has to come after they are set. The
    // gems, energy and ad readiness sent are those at the moment the form opens.
    RunCmd<SendPerformanceFailEventCmd>(
        fail.ConcertId, fail.UniqueId, concert ? concert->Difficulty : PerformanceDifficulty::Easy, fail.Score,
        fail.StarsEarned, static_cast<float>(fail.SecondsRemaining), HardCurrencyCost.Value(),
        user.Inventory().Currency().Gems, EnergyCost.Value(), user.Inventory().CurrentEnergyAmount(),
        user.Ads().IsAdPlacementReady(AdPlacement::RhythmGameFail));
}

void PerformanceFailViewModel::ShowRun() {
    const RhythmGameFailInfo& fail = CurrentState.FailInfo;
    Score.Set(fail.Score);
    // The postfix increment compares first and then moves to the next star. With 3 stars earned
    // the tests are 3 >= 1, 2, 3, 4 and 5, so the first three flags are set.
    for (int star = 1; BoolProperty * earned : {&StarEarned1, &StarEarned2, &StarEarned3, &StarEarned4, &StarEarned5})
        earned->Set(fail.StarsEarned >= star++);
    TimeRemaining.Set(TimerHelper::FormatTime(std::chrono::seconds(fail.SecondsRemaining), Resolve<ILocalizer>()));

    // Speaker and line are taken from one pick, so that the words shown belong to the performer
    // shown.
    const ClosingWords words = PickClosingWords(CurrentState.PerformerIdsAndRoles, "PT_FailFlow_CharacterMessage_");
    PerformerToDisplay.Set(words.PerformerId);
    PerformerSpeech.Set(words.Line);
}

void PerformanceFailViewModel::Subscribe(const UserReadGuard& user) {
    // Only ads and currency are observed. Energy is left to the poll started below.
    Subscriber.Enable(user.Ads().ObserveProperties());
    Subscriber.Enable(user.Inventory().ObserveProperties(InventoryMember::Currency));
    StartNormalize(EnergyPollMilliseconds);
}

void PerformanceFailViewModel::OnNormalize(const UserReadGuard& user) {
    HasEnoughEnergy.Set(user.Inventory().HasEnoughEnergy(EnergyCost.Value()));
}

void PerformanceFailViewModel::Refresh(const UserReadGuard& user) {
    // Sets the energy flag at once instead of leaving it to the first poll.
    OnNormalize(user);
    // Having exactly the price is enough.
    HasEnoughHardCurrency.Set(user.Inventory().Currency().Gems >= HardCurrencyCost.Value());
    IsAdAvailable.Set(user.Ads().IsAdPlacementReady(AdPlacement::RhythmGameFail));
}

// Nothing is spent or reported yet. That waits for the confirm callback, so backing out of the
// popup leaves this form as it was.
void PerformanceFailViewModel::ContinueHardCurrencyClicked() {
    Resolve<IPopups>().Open(PopupType::ConfirmResourceSpendPopup,
                            ConfirmResourceSpendState{.TitleStringId = "PT_FailPanel_Resume_Title",
                                                      .MessageStringId = "PT_FailPanel_Resume_Message",
                                                      .ConfirmButtonStringId = "PT_FailPanel_Resume_Button",
                                                      .ResourceCost = HardCurrencyCost.Value(),
                                                      .ResourceType = ItemType::Gem,
                                                      .OnConfirmClickedCallback = Guard([this] { ResumeForGems(); })});
}

void PerformanceFailViewModel::ResumeForGems() {
    Report(FailInputChoiceType::ResumeGems);
    // The command is issued before the concert is told to go on.
    RunCmd<ResumePerformanceCmd>(CurrentState.FailInfo.ConcertId);
    CloseWith(CurrentState.ResumePerformanceCallback);
}

void PerformanceFailViewModel::ContinueAdClicked() {
    // Reported before the video starts, so the choice is recorded even if the video does not
    // succeed. In that case the form stays open and the player can choose again.
    Report(FailInputChoiceType::ResumeAds);
    MakeCmd<ShowRewardedVideoCmd>(AdPlacement::RhythmGameFail)
        ->IfOk(Guard([this] { CloseWith(CurrentState.ResumePerformanceCallback); }))
        .Execute();
}

void PerformanceFailViewModel::RetryEnergyClicked() {
    const auto retry = [this] {
        // Unlike the ad, a retry is reported only once the energy spend is confirmed.
        Report(FailInputChoiceType::RetryEnergy);
        CloseWith(CurrentState.RetryPerformanceCallback);
    };
    ConfirmEnergySpend(EnergyCost.Value(), Guard(retry));
}

void PerformanceFailViewModel::EndConcertClicked() {
    Report(FailInputChoiceType::EndConcert);
    // This callback takes a scene and its state, so it cannot go through CloseWith, but the rule
    // is the same: an empty one is skipped and the form closes anyway.
    if (CurrentState.QuitPerformanceCallback)
        CurrentState.QuitPerformanceCallback(GameScene::WorldMap, WorldMapState::AtLastNode());
    Close();
}

void PerformanceFailViewModel::Report(FailInputChoiceType choice) const {
    RunCmd<SendPerformanceFailInputEventCmd>(CurrentState.FailInfo.ConcertId, CurrentState.FailInfo.UniqueId, choice);
}

void PerformanceFailViewModel::CloseWith(const std::function<void()>& callback) {
    // Calling an empty std::function would throw. The reference points into CurrentState, so it is
    // used before Close and not after.
    if (callback)
        callback();
    Close();
}

} // namespace backline

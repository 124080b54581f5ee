/*
 * Puts a judgement's grade, score and combo into the texts, then raises one event to show them
 * and, after a delay, another to hide them. A separate handler raises events at chosen combo
 * counts.
 */
#include "concert/hud/RhythmGameScoreboard.h"

#include "platform/canvas/graphics/Text.h"
#include "platform/reactive/Scheduler.h"

namespace backline {

BACKLINE_MEMBERS(RhythmGameScoreboard, MissText, GreatText, PerfectText, PerfectPlusText, Score, Combo, AppearTrigger,
                 HideTrigger, HideDelayInMs);
BACKLINE_MEMBERS(ComboProgressionHandler, ComboProgressionCallbacks, Set);

void RhythmGameScoreboard::Show(RhythmGameHitType hitType, int score, int comboCount) {
    UpdateTextStatus(hitType);
    Score->SetValue(std::to_string(score));
    Combo->SetValue(fmt::format("combo x{0}", comboCount));
    AppearTrigger.Invoke();
    // Replacing the subscription drops the timer of the judgement before, so quick hits do not
    // hide each other. The division by 1000.0 keeps fractions: 250 ms is 0.25 s.
    _delay = Scheduler::Timer(HideDelayInMs / 1000.0, [this] { HideTrigger.Invoke(); });
}

void RhythmGameScoreboard::UpdateTextStatus(RhythmGameHitType hitType) const {
    MissText->SetActive(hitType == RhythmGameHitType::Miss);
    GreatText->SetActive(hitType == RhythmGameHitType::Great);
    PerfectText->SetActive(hitType == RhythmGameHitType::Perfect);
    PerfectPlusText->SetActive(hitType == RhythmGameHitType::PerfectPlus);
}

void ComboProgressionHandler::Set(int comboCount) const {
    // Needs an exact match: with entries for 10 and 20, a combo of 15 raises nothing. Of two
    // entries with the same count, only the first is called.
    const auto milestone = std::ranges::find(ComboProgressionCallbacks, comboCount, &ComboProgressionData::Count);
    if (milestone != ComboProgressionCallbacks.end())
        milestone->Callback->Invoke(comboCount);
}

} // namespace backline

/*
 * Moves a lane's notes towards its input circle and grades touches by distance. Spawn puts one
 * shared record in two lists, the notes on the lane and those still open to touch, so a flag set
 * through one shows in the other. An update places the notes, reports those that got away,
 * advances the running hold and deletes last. A touch takes the front note off the open list and
 * grades it. OnCreate and Initialize must both have run before the first Spawn.
 */
#include "concert/lanes/RhythmGameLane.h"

#include "concert/level/MetreHelpers.h"
#include "core/services/Vibration.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/render/SpriteRenderer.h"

namespace backline {
namespace {

using enum RhythmGameHitType;

/// Null unless the note is a hold.
HoldGestureFret* AsHold(const ExistingFretItem& item) {
    // The cast is unchecked: it relies on Spawn pairing each gesture with its own fret type.
    return item.Gesture == RhythmGameGesture::Hold ? static_cast<HoldGestureFret*>(item.Fret.Get()) : nullptr;
}

/// A swipe may be one direction out, to either side.
bool Accepts(GestureDirection flick, GestureDirection swipe) {
    constexpr int Directions = 8;
    // The enum's values must follow each other round the circle, and the remainder must be 0 to 7.
    // Flick 0 and swipe 7 give -7, which becomes 1 and passes; flick 2 and swipe 5 give -3, which
    // becomes 5 and fails.
    const int turn = MetreCoordinates::Mod(static_cast<int>(flick) - static_cast<int>(swipe), Directions);
    return turn <= 1 || turn == Directions - 1;
}

} // namespace

BACKLINE_MEMBERS(RhythmGameLane, ItemSize, _itemSizeMultiplier, DeleteDistance, FadeInDistance, TapTemplate,
                 HoldTemplate, FlickTemplate, InputCircle, SpawnPoint, NoHitEffect, MissEffect, GoodHitEffect,
                 PerfectEffect, PerfectPlusEffect, FlickEffect, FlickEffectRotation, HoldEffect, GreatHoldEffect,
                 PerfectHoldEffect, PerfectPlusHoldEffect, LaneSprite, HoldTransitionTime, DefaultAlphaValue,
                 HoldAlphaValue, PlayerTappedLane, ResetFlickGesture);

void RhythmGameLane::OnCreate() {
    _tapItemsPool.emplace(TapTemplate, AmountToPreInitialize, &Owner());
    _holdItemsPool.emplace(HoldTemplate, AmountToPreInitialize, &Owner());
    _flickItemsPool.emplace(FlickTemplate, AmountToPreInitialize, &Owner());
    _greatDistance = ItemSize * _itemSizeMultiplier;
    // Worked out once, so a circle moved later is not followed. With the defaults the distance is
    // 0.093 * 1.2 = 0.1116, and a note is past reach once its z is further than that below the
    // circle's.
    _scoreThresholdPosition = CircleZ() - _greatDistance;
}

void RhythmGameLane::Initialize(int laneIndex, float timeToCross, MetreData metre, float holdGestureInterval) {
    _laneIndex = laneIndex;
    _timeToCross = timeToCross;
    _metre = std::move(metre);
    _holdGestureInterval = holdGestureInterval;
}

void RhythmGameLane::Spawn(const ItemInformation& item, float targetTime) {
    Handle<IGestureFret> fret;
    if (item.Type == RhythmGameGesture::Tap) {
        auto& tap = _tapItemsPool->Rent();
        tap.Inititalize(targetTime);
        fret = tap;
    } else if (item.Type == RhythmGameGesture::Hold) {
        const auto tail = MetreCoordinates::Sum(ItemInformationExtensions::Coordinates(item),
                                                item.HoldGesture.Duration(), _metre.PiecesPerBeat);
        auto& hold = _holdItemsPool->Rent();
        hold.Initialize(targetTime, MetreHelpers::CoordinatesToTime(_metre, tail));
        fret = hold;
    } else if (item.Type == RhythmGameGesture::Flick) {
        auto& flick = _flickItemsPool->Rent();
        flick.Initialize(item.FlickDirection, targetTime);
        fret = flick;
    } else {
        return;
    }
    // Spawn notes in the order of their times, since a touch looks only at the front of the input
    // list.
    _spawnedItems.push_back(std::make_shared<ExistingFretItem>(ExistingFretItem{fret, item.Type, targetTime}));
    _inputCheckFrets.push_back(_spawnedItems.back());
}

void RhythmGameLane::UpdatePlayingTime(float playingTime, float deltaTime) {
    for (const Item& item : _spawnedItems) {
        Place(item, playingTime);
        CheckForMiss(item);
        // Judged by the end point, so a hold stays until its tail is out. The note is only listed
        // here, because Remove erases from the vector that this loop walks.
        if (item->Fret->EndPoint().z < CircleZ() - DeleteDistance)
            _toDelete.push_back(item);
    }
    // All of them at once, or a tap just after a long frame would miss a reported note a second time.
    std::erase_if(_inputCheckFrets, [](const Item& item) { return item->Discarded; });
    if (_holdGesture)
        UpdateHold(deltaTime);
    DeleteListed();
}

void RhythmGameLane::Place(const Item& item, float playingTime) {
    const glm::vec3 circle = InputCircle->WorldPosition();
    const glm::vec3 way = SpawnPoint->WorldPosition() - circle;
    // With 2 seconds to cross, a note due at 10 is halfway at 9, on the circle at 10 and equally
    // far beyond it at 11. The crossing time must not be zero.
    const auto positionOf = [&](float time) { return circle + way * ((time - playingTime) / _timeToCross); };

    // The head of a running hold is pinned to the circle while its tail keeps coming.
    if (_holdGesture && _holdGesture->Note == item)
        item->Fret->Self().SetPosition(InputCircle->Position());
    else
        item->Fret->Self().SetWorldPosition(positionOf(item->TargetTime));
    if (auto* hold = AsHold(*item))
        hold->SetEndPosition(positionOf(hold->EndTargetTime()));

    const float spawnZ = SpawnPoint->Position().z;
    item->Fret->CropTo({.Near = CircleZ() - DeleteDistance, .FadeStart = spawnZ - FadeInDistance, .Far = spawnZ});
}

void RhythmGameLane::CheckForMiss(const Item& item) {
    if (item->Discarded || !GetIsBeyondInputThreshold(item->Fret->StartPoint().z))
        return;
    item->Discarded = true;
    // A hold that was touched has had its report.
    if (auto* hold = AsHold(*item); hold && std::exchange(hold->PlayerInteractedWithThisGesture, true))
        return;
    // A flick that was tapped but not swiped in time is missed here, and is forgotten so that a
    // later swipe cannot grade it.
    if (_tappedFlickFret && _tappedFlickFret->Note == item)
        ResetFlickGesture();
    item->Fret->MarkAsMiss();
    Report(*item, Miss);
}

void RhythmGameLane::UpdateHold(float deltaTime) {
    // This has to be a copy: EndHold empties `_holdGesture`, and the note is still needed
    // afterwards.
    const auto [item, grade] = *_holdGesture;
    // The tail is looked at before the finger, so a lift on the final frame still completes the hold.
    if (item->Fret->EndPoint().z <= CircleZ()) {
        EndHold();
        _toDelete.push_back(item);
        DeviceFeedback::WeakVibration();
    } else if (!_isHolding) {
        EndHold();
        item->Fret->MarkAsMiss();
        Report(*item, Miss);
    } else {
        _holdTime += deltaTime;
        if (_holdTime > _holdGestureInterval) {
            // The remainder is carried over: at an interval of 0.2, a total of 0.23 reports one
            // tick and leaves 0.03. One call reports at most one tick.
            _holdTime -= _holdGestureInterval;
            Report(*item, grade);
        }
    }
}

void RhythmGameLane::StartHold(const GradedItem& head) {
    HoldGestureFret& hold = *AsHold(*head.Note);
    // From now on CheckForMiss discards this note without a report, whether the hold runs, is let
    // go or was graded Miss.
    hold.PlayerInteractedWithThisGesture = true;
    Report(*head.Note, head.Grade);
    if (head.Grade == Miss) {
        hold.MarkAsMiss();
        return;
    }
    // OnHitStarted must have been called by the next update, or UpdateHold ends the hold with a
    // miss.
    _holdGesture = head;
    _holdTime = 0;
    HoldEffect->SetActive(true);
    hold.StartBlinking();
    HoldAnimator(head.Grade).SetTrigger("Intro");
    DeviceFeedback::WeakVibration();
}

void RhythmGameLane::EndHold() {
    // The grade picks the animator, so it is read before the reset.
    HoldAnimator(_holdGesture->Grade).SetTrigger("Exit");
    HoldEffect->SetActive(false);
    _holdGesture.reset();
}

void RhythmGameLane::DeleteMissedFrets() {
    if (_holdGesture)
        EndHold();
    for (const Item& item : _spawnedItems) {
        const auto* hold = AsHold(*item);
        // The second test catches touched holds that have not yet passed the threshold, such as
        // the one just ended. Untouched notes stay.
        if (item->Discarded || (hold && hold->PlayerInteractedWithThisGesture))
            _toDelete.push_back(item);
    }
    DeleteListed();
}

void RhythmGameLane::OnTapped() {
    PlayerTappedLane.Invoke();
    const auto touched = TakeFretInReach();
    if (!touched)
        return;

    const auto& [item, grade] = *touched;
    if (item->Gesture == RhythmGameGesture::Flick) {
        // The grade of the tap is kept for the swipe, so a slow swipe does not lower it. Nothing
        // is reported until then.
        _tappedFlickFret = touched;
    } else if (item->Gesture == RhythmGameGesture::Hold) {
        StartHold(*touched);
    } else {
        TapEffect(grade).Restart();
        DeviceFeedback::WeakVibration();
        // Report reads the fret's position, so it comes before Remove hands the fret back to its
        // pool.
        Report(*item, grade);
        if (grade == Miss) {
            // The missed note stays in view and travels out; the flag stops a second report at the
            // threshold.
            item->Discarded = true;
            item->Fret->MarkAsMiss();
        } else {
            Remove(item);
        }
    }
}

bool RhythmGameLane::OnSwiped(GestureDirection swipeDirection) {
    // A waiting flick is cleared as it is taken, so it serves one swipe. Its tap has already
    // raised the event that is raised below for a swipe without one.
    auto touched = std::exchange(_tappedFlickFret, std::nullopt);
    if (!touched) {
        PlayerTappedLane.Invoke();
        touched = TakeFretInReach();
    }
    // Any other note that a swipe reaches is used up ungraded, and so missed at the hit line.
    if (touched && touched->Note->Gesture == RhythmGameGesture::Flick)
        JudgeFlick(*touched, swipeDirection);
    return touched.has_value();
}

void RhythmGameLane::JudgeFlick(const GradedItem& flick, GestureDirection swipeDirection) {
    const GestureDirection direction = static_cast<FlickGestureFret&>(*flick.Note->Fret).GestureDirection();
    const bool accepted = Accepts(direction, swipeDirection);
    const RhythmGameHitType grade = accepted ? flick.Grade : Miss;
    TapEffect(grade).Restart();
    Report(*flick.Note, grade);
    Remove(flick.Note);
    if (accepted) {
        FlickEffect->Restart();
        FlickEffectRotation->SetDirection(direction);
        DeviceFeedback::WeakVibration();
    }
}

std::optional<RhythmGameLane::GradedItem> RhythmGameLane::TakeFretInReach() {
    // A note behind the front one is not tried, even if it is nearer to the circle.
    const auto* next = NextFret();
    const auto grade = next ? GetHitResult(next->Fret->StartPoint().z) : std::nullopt;
    if (!grade) {
        NoHitEffect->Restart();
        return std::nullopt;
    }
    GradedItem taken{_inputCheckFrets.front(), *grade};
    _inputCheckFrets.erase(_inputCheckFrets.begin());
    return taken;
}

const ExistingFretItem* RhythmGameLane::NextFret() const {
    return _inputCheckFrets.empty() ? nullptr : _inputCheckFrets.front().get();
}

std::optional<RhythmGameHitType> RhythmGameLane::GetHitResult(float z) const {
    // Early and late count alike, and the narrowest limit is tested first. With the defaults the
    // limits are 0.0372, 0.0558, 0.1116 and 0.2232, so 0.05 is Perfect, 0.15 is Miss and 0.3 is
    // out of reach.
    const float distance = std::abs(z - CircleZ());
    if (distance <= _greatDistance / 3)
        return PerfectPlus;
    if (distance <= _greatDistance / 2)
        return Perfect;
    if (distance <= _greatDistance)
        return Great;
    if (distance <= _greatDistance * 2)
        return Miss;
    return std::nullopt;
}

void RhythmGameLane::Report(const ExistingFretItem& item, RhythmGameHitType grade) const {
    OnHit.Invoke({.HitType = grade,
                  .Gesture = item.Gesture,
                  .TargetTime = item.TargetTime,
                  .Lane = _laneIndex,
                  .Distance = InputCircle->WorldPosition().z - item.Fret->StartPoint().z});
}

void RhythmGameLane::Remove(Item item) {
    // One update can list a note twice, as a finished hold and as past the end. The second call
    // stops here, so the view is not returned twice.
    if (std::erase(_spawnedItems, item) == 0)
        return;
    std::erase(_inputCheckFrets, item);
    if (auto* hold = AsHold(*item))
        _holdItemsPool->Return(*hold);
    else if (item->Gesture == RhythmGameGesture::Flick)
        _flickItemsPool->Return(static_cast<FlickGestureFret&>(*item->Fret));
    else
        _tapItemsPool->Return(static_cast<TapGestureFret&>(*item->Fret));
}

void RhythmGameLane::DeleteListed() {
    for (const Item& item : _toDelete)
        Remove(item);
    _toDelete.clear();
}

void RhythmGameLane::OnHitStarted() {
    _isHolding = true;
    FadeLaneTo(HoldAlphaValue);
}

void RhythmGameLane::OnHitEnded() {
    _isHolding = false;
    FadeLaneTo(DefaultAlphaValue);
}

void RhythmGameLane::FadeLaneTo(float alpha) {
    // Starting from the present alpha avoids a jump when a fade is reversed midway.
    _laneFade.To(LaneSprite->Alpha(), alpha, HoldTransitionTime, [this](float now) { LaneSprite->SetAlpha(now); });
}

TimelinePlayer& RhythmGameLane::TapEffect(RhythmGameHitType grade) const {
    // The grade's numeric value is the index, so this order must match the enum's.
    const std::array byGrade{&MissEffect, &GoodHitEffect, &PerfectEffect, &PerfectPlusEffect};
    return **byGrade.at(static_cast<std::size_t>(grade));
}

Animator& RhythmGameLane::HoldAnimator(RhythmGameHitType grade) const {
    // Miss would end up with the PerfectPlus animator; StartHold returns before a missed head can
    // get here.
    if (grade == Great)
        return *GreatHoldEffect;
    return grade == Perfect ? *PerfectHoldEffect : *PerfectPlusHoldEffect;
}

} // namespace backline

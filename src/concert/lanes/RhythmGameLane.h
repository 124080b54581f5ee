#pragma once

#include "concert/lanes/GestureFrets.h"
#include "concert/lanes/RhythmGameHitResult.h"
#include "core/pools/SimplePool.h"

namespace backline {

class Animator;
class TimelinePlayer;

/// One note on a lane.
struct ExistingFretItem {
    Handle<IGestureFret> Fret;
    RhythmGameGesture Gesture{};
    float TargetTime = 0;
    /// It has been reported, and is only travelling out.
    bool Discarded = false;
};

/// Moves notes from its spawn point to its input circle, and judges touches by a note's distance from the circle.
class RhythmGameLane : public Component {
    BACKLINE_TYPE(Component);

public:
    static constexpr int AmountToPreInitialize = 5;

    float ItemSize = 0.093f;
    /// How far past the circle a note leaves the lane.
    float DeleteDistance = 0;
    /// How far from the spawn point a note has faded in.
    float FadeInDistance = 0.2f;
    std::shared_ptr<Prefab> TapTemplate;
    std::shared_ptr<Prefab> HoldTemplate;
    std::shared_ptr<Prefab> FlickTemplate;
    /// Both are children of the lane.
    Handle<Object> InputCircle;
    Handle<Object> SpawnPoint;

    Handle<TimelinePlayer> NoHitEffect;
    Handle<TimelinePlayer> MissEffect;
    Handle<TimelinePlayer> GoodHitEffect;
    Handle<TimelinePlayer> PerfectEffect;
    Handle<TimelinePlayer> PerfectPlusEffect;
    Handle<TimelinePlayer> FlickEffect;
    Handle<EffectDirectionRotator> FlickEffectRotation;
    Handle<Object> HoldEffect;
    Handle<Animator> GreatHoldEffect;
    Handle<Animator> PerfectHoldEffect;
    Handle<Animator> PerfectPlusHoldEffect;

    /// It lights up under a finger.
    Handle<SpriteRenderer> LaneSprite;
    float HoldTransitionTime = 0.1f;
    float DefaultAlphaValue = 0.2f;
    float HoldAlphaValue = 0.6f;

    Event<> PlayerTappedLane;
    Event<RhythmGameHitResult> OnHit;

    void Initialize(int laneIndex, float timeToCross, MetreData metre, float holdGestureInterval);
    /// Gestures other than tap, hold and flick spawn nothing.
    void Spawn(const ItemInformation& item, float targetTime);
    void UpdatePlayingTime(float playingTime, float deltaTime);
    /// Before a rewind: takes off what has been judged, the running hold included.
    void DeleteMissedFrets();

    void OnTapped();
    /// True when the swipe was used up on this lane.
    bool OnSwiped(GestureDirection swipeDirection);
    void OnHitStarted();
    void OnHitContinued() {}
    void OnHitEnded();
    void ResetFlickGesture() { _tappedFlickFret.reset(); }

    bool HasSpawnedItems() const { return !_spawnedItems.empty(); }
    bool HasStartedHoldGesture() const { return _holdGesture.has_value(); }
    /// The note that the next touch is judged against, or null.
    const ExistingFretItem* NextFret() const;
    bool GetIsBeyondInputThreshold(float z) const { return z < _scoreThresholdPosition; }
    /// Nothing when a note at `z` is out of reach.
    std::optional<RhythmGameHitType> GetHitResult(float z) const;

private:
    using Item = std::shared_ptr<ExistingFretItem>;

    /// A note that a touch has reached, and how well.
    struct GradedItem {
        Item Note;
        RhythmGameHitType Grade{};
    };

    void OnCreate() override;

    void Place(const Item& item, float playingTime);
    void CheckForMiss(const Item& item);
    void UpdateHold(float deltaTime);
    void StartHold(const GradedItem& head);
    void EndHold();
    /// Takes the front note off the input queue, if it is within reach.
    std::optional<GradedItem> TakeFretInReach();
    void JudgeFlick(const GradedItem& flick, GestureDirection swipeDirection);
    void Report(const ExistingFretItem& item, RhythmGameHitType grade) const;
    /// Takes the note off the lane and returns its view to its pool. Safe to repeat.
    void Remove(Item item);
    void DeleteListed();

    TimelinePlayer& TapEffect(RhythmGameHitType grade) const;
    Animator& HoldAnimator(RhythmGameHitType grade) const;
    void FadeLaneTo(float alpha);
    float CircleZ() const { return InputCircle->Position().z; }

    float _itemSizeMultiplier = 1.2f;
    float _greatDistance = 0;
    float _scoreThresholdPosition = 0;

    int _laneIndex = 0;
    float _timeToCross = 1;
    MetreData _metre;
    float _holdGestureInterval = 0;

    std::optional<SimplePool<TapGestureFret>> _tapItemsPool;
    std::optional<SimplePool<HoldGestureFret>> _holdItemsPool;
    std::optional<SimplePool<FlickGestureFret>> _flickItemsPool;
    /// These two are in spawn order.
    std::vector<Item> _spawnedItems;
    std::vector<Item> _inputCheckFrets;
    std::vector<Item> _toDelete;

    bool _isHolding = false;
    std::optional<GradedItem> _holdGesture;
    /// Since the running hold's last tick.
    float _holdTime = 0;
    /// A flick that has been touched and waits for its swipe.
    std::optional<GradedItem> _tappedFlickFret;
    Tween _laneFade;
};

} // namespace backline

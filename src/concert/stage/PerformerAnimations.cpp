/*
 * Turns the names of animator states into clips on a skeleton's tracks. The bridge reports a state
 * as it is entered, the state is looked up in a table, and the clip is started on the track with
 * the animator layer's index, behind a transition clip if one is listed for the pair. The last
 * clip asked for is remembered, so that a one-shot can lead back to it. Pausing only changes the
 * time scale that the tracks share.
 */
#include "concert/stage/PerformerAnimations.h"

#include "concert/stage/StageBeat.h"
#include "platform/animation/Animator.h"
#include "platform/animation/skeleton/Skeleton.h"
#include "platform/base/Ranges.h"
#include "platform/scene/ContentCheck.h"

namespace backline {

BACKLINE_MEMBERS(PerformerAnimations, _statesAndAnimations, _transitions, PauseSpeed, UnpausableAnimations, SetFlip,
                 Pause, Resume);
BACKLINE_MEMBERS(SkeletalAnimBridge, IsLooping);

Skeleton& PerformerAnimations::Figure() const {
    return Owner().Require<Skeleton>();
}

void PerformerAnimations::Start() {
    // Without a stage beat above it, the performer simply gets no beat calls; the parents are
    // searched only here.
    if (const auto* beat = Owner().GetInParents<StageBeat>())
        Own(beat->Struck.Subscribe([this](float secondsPerBeat) { Figure().Tracks.OnBeat(secondsPerBeat); }));
}

const SkeletonClip* PerformerAnimations::GetAnimationForState(std::string_view stateShortName) const {
    const auto entry =
        std::ranges::find(_statesAndAnimations, stateShortName, &StateNameToAnimationReference::stateName);
    return entry == _statesAndAnimations.end() ? nullptr : Figure().FindClip(entry->animation);
}

const SkeletonClip* PerformerAnimations::FindMappedAnimation(std::string_view animationName) const {
    const auto entry =
        std::ranges::find(_statesAndAnimations, animationName, &StateNameToAnimationReference::animation);
    return entry == _statesAndAnimations.end() ? nullptr : Figure().FindClip(animationName);
}

const SkeletonClip* PerformerAnimations::GetCurrentAnimation(int layerIndex) const {
    const auto* entry = Figure().Tracks.GetCurrent(layerIndex);
    return entry ? entry->Clip : nullptr;
}

const SkeletonClip* PerformerAnimations::TryGetTransition(const SkeletonClip& from, const SkeletonClip& to) const {
    // Transitions have a direction: an entry from A to B is not used on the way from B to A.
    const auto entry = std::ranges::find_if(
        _transitions, [&](const auto& candidate) { return candidate.from == from.Name && candidate.to == to.Name; });
    return entry == _transitions.end() ? nullptr : Figure().FindClip(entry->transition);
}

float PerformerAnimations::PlayAnimationForState(std::string_view stateShortName, int layerIndex, bool loop) {
    const SkeletonClip* target = GetAnimationForState(stateShortName);
    if (!target)
        return 0;
    // The flag must be set before the speed is worked out. While paused, entering a listed state
    // restores full speed and the next unlisted one slows down again; a state without a clip has
    // already returned and changes neither.
    _isPlayingUnpausableAnimation = Contains(UnpausableAnimations, stateShortName);
    UpdateSpeed();
    PlayNewAnimation(*target, layerIndex, loop);
    // The time of a transition queued in front of the clip is not included.
    return target->Duration();
}

void PerformerAnimations::PlayNewAnimation(const SkeletonClip& target, int layerIndex, bool loop) {
    const SkeletonClip* current = GetCurrentAnimation(layerIndex);
    if (current && current->Name == target.Name)
        return;

    auto& tracks = Figure().Tracks;
    // An empty layer has nothing to lead over from, so the target starts at once. Otherwise the
    // transition plays once and the target is queued behind it.
    if (const SkeletonClip* transition = current ? TryGetTransition(*current, target) : nullptr) {
        tracks.SetAnimation(layerIndex, *transition, false);
        tracks.AddAnimation(layerIndex, target, loop);
    } else {
        tracks.SetAnimation(layerIndex, target, loop);
    }
    _targetAnimation = &target;
}

void PerformerAnimations::PlayOneShot(const SkeletonClip& oneShot) {
    auto& tracks = Figure().Tracks;
    tracks.SetAnimation(0, oneShot, false);
    if (!_targetAnimation)
        return;
    // The way back may have its own transition, looked up from the one-shot to the target. Without
    // one, the target follows directly, and it loops however it was first started.
    if (const SkeletonClip* transition = TryGetTransition(oneShot, *_targetAnimation))
        tracks.AddAnimation(0, *transition, false);
    tracks.AddAnimation(0, *_targetAnimation, true);
}

void PerformerAnimations::ClearLayer(int layerIndex) {
    Figure().Tracks.SetEmptyAnimation(layerIndex, 0);
}

void PerformerAnimations::SetFlip(float horizontal) {
    if (horizontal != 0)
        Figure().ScaleX = horizontal > 0 ? 1 : -1;
}

void PerformerAnimations::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    UpdateSpeed();
}

void PerformerAnimations::UpdateSpeed() {
    // With the default PauseSpeed, a paused performer moves at 8 percent of full speed instead of
    // freezing.
    Figure().Tracks.TimeScale = _isPaused && !_isPlayingUnpausableAnimation ? PauseSpeed : 1;
}

void PerformerAnimations::Check(ContentCheck& check) {
    const auto require = [&](const std::string& animation) {
        if (!Figure().FindClip(animation))
            check.Fail(fmt::format("the skeleton has no clip \"{}\"", animation));
    };
    for (const auto& entry : _statesAndAnimations)
        require(entry.animation);
    // The two end names are checked as well, because transitions are found by comparing names: a
    // misspelled one would never match, and the transition would be skipped without a word.
    for (const auto& entry : _transitions) {
        require(entry.from);
        require(entry.to);
        require(entry.transition);
    }
}

void SkeletalAnimBridge::OnStateEnter(Animator& animator, const StateInfo& state, int layer) {
    if (auto* animations = animator.Owner().GetInChildren<PerformerAnimations>())
        animations->PlayAnimationForState(state.Name, layer, IsLooping);
}

} // namespace backline

/*
 * Gives templates methods to call for steering the animators, skeletons and timeline of an object.
 * Most of them gather their targets anew on each call and keep no list, so objects added since the
 * last call are reached as well. Nothing is remembered for later either: a target that becomes
 * active after a call has missed it.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/animation/skeleton/SkeletonAnimation.h"
#include "ui/bindings/LifeMoment.h"

// Components that templates wire to. "Below" is the own object and its active descendants.

namespace backline {

class AnimatorBoolSetter : public Component {
    BACKLINE_TYPE(Component);

public:
    std::string VariableName;

    // An animator that was inactive during the call keeps its old value until Set is called again.
    void Set(bool state) {
        for (Animator* animator : Owner().GetAllInChildren<Animator>())
            animator->SetBool(VariableName, state);
    }
};
BACKLINE_MEMBERS(AnimatorBoolSetter, VariableName, Set);

class SetAnimationTriggerInChildrenOnInvoke : public Component {
    BACKLINE_TYPE(Component);

public:
    void Raise(std::string_view triggerName) {
        for (Animator* animator : Owner().GetAllInChildren<Animator>())
            animator->SetTrigger(triggerName);
    }
};
BACKLINE_MEMBERS(SetAnimationTriggerInChildrenOnInvoke, Raise);

class SetAnimatorsPlayingState : public Component {
    BACKLINE_TYPE(Component);

public:
    void Set(bool newStatus) {
        // Writes 1 or 0, so a speed other than 1 is not restored when playing resumes.
        for (Animator* animator : Owner().GetAllInChildren<Animator>())
            animator->Speed = newStatus ? 1 : 0;
    }
};
BACKLINE_MEMBERS(SetAnimatorsPlayingState, Set);

class SetSkeletalAnimationsPlayingState : public Component {
    BACKLINE_TYPE(Component);

public:
    void Set(bool newStatus) {
        // Scales the time of the skeleton's whole track set, not of a single track; resuming sets
        // the scale to 1, whatever it was before.
        for (SkeletonAnimation* skeleton : Owner().GetAllInChildren<SkeletonAnimation>())
            skeleton->Tracks.TimeScale = newStatus ? 1 : 0;
    }
};
BACKLINE_MEMBERS(SetSkeletalAnimationsPlayingState, Set);

class ResetSkeletalAnimationsInChildren : public Component {
    BACKLINE_TYPE(Component);

public:
    void Raise() {
        for (Skeleton* skeleton : Owner().GetAllInChildren<Skeleton>()) {
            // Starts the current clip of track 0 over with the same loop setting. Other tracks are
            // left alone, and a skeleton with no clip on track 0 is skipped.
            if (const auto* playing = skeleton->Tracks.GetCurrent(0); playing && playing->Clip)
                skeleton->Tracks.SetAnimation(0, *playing->Clip, playing->Loop);
        }
    }
};
BACKLINE_MEMBERS(ResetSkeletalAnimationsInChildren, Raise);

/// Plays the timeline of its object at one moment of its life, and whenever it is told to.
class PlayAnimationOnTrigger : public LifeMomentTrigger {
    BACKLINE_TYPE(Component);

public:
    // Create is only the default moment; the `_trigger` member can name another.
    PlayAnimationOnTrigger() : LifeMomentTrigger(LifeMoment::Create) {}

    void Play() { Owner().Require<TimelinePlayer>().Play(); }
    // Looks the player up so that a missing one shows in the content build and not at the first
    // Play.
    void Check(ContentCheck&) override { Owner().Require<TimelinePlayer>(); }

private:
    void Act() override { Play(); }
};
BACKLINE_MEMBERS(PlayAnimationOnTrigger, _trigger, Play);

} // namespace backline

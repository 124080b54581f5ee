#pragma once

#include "platform/animation/StateBehaviour.h"
#include "platform/scene/Component.h"

namespace backline {

class Skeleton;
struct SkeletonClip;

/// Plays a performer's skeletal animations, on the skeleton of its own object, for the states of an animator.
class PerformerAnimations : public Component {
    BACKLINE_TYPE(Component);

public:
    struct StateNameToAnimationReference {
        std::string stateName;
        std::string animation;

        void MapFields(FieldMap& fields) { fields("State", stateName)("Animation", animation); }
    };

    struct AnimationTransition {
        std::string from;
        std::string to;
        std::string transition;

        void MapFields(FieldMap& fields) { fields("From", from)("To", to)("Transition", transition); }
    };

    float PauseSpeed = 0.08f;
    /// The states that play at full speed while paused.
    std::vector<std::string> UnpausableAnimations;

    /// The animation last asked for, not a transition or one-shot in front of it.
    const SkeletonClip* TargetAnimation() const { return _targetAnimation; }
    const SkeletonClip* GetAnimationForState(std::string_view stateShortName) const;
    const SkeletonClip* GetCurrentAnimation(int layerIndex) const;
    const SkeletonClip* TryGetTransition(const SkeletonClip& from, const SkeletonClip& to) const;
    /// Only an animation that some state is mapped to.
    const SkeletonClip* FindMappedAnimation(std::string_view animationName) const;

    /// Returns the animation's duration in seconds; 0 when the state has none.
    float PlayAnimationForState(std::string_view stateShortName, int layerIndex, bool loop = true);
    /// Does nothing when the layer already plays it.
    void PlayNewAnimation(const SkeletonClip& target, int layerIndex, bool loop);
    /// Plays it once on the base layer, then returns to the target animation.
    void PlayOneShot(const SkeletonClip& oneShot);
    void ClearLayer(int layerIndex);

    /// Faces right for a positive value and left for a negative one; 0 changes nothing.
    void SetFlip(float horizontal);
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    void SetPaused(bool isPaused);

    void Check(ContentCheck& check) override;

private:
    void Start() override;
    void UpdateSpeed();
    Skeleton& Figure() const;

    std::vector<StateNameToAnimationReference> _statesAndAnimations;
    std::vector<AnimationTransition> _transitions;
    const SkeletonClip* _targetAnimation = nullptr;
    bool _isPaused = false;
    bool _isPlayingUnpausableAnimation = false;
};

/// Plays the skeletal animation that is mapped to the state on which it rides.
class SkeletalAnimBridge : public StateBehaviour {
    BACKLINE_TYPE(StateBehaviour);

public:
    bool IsLooping = true;

    void OnStateEnter(Animator& animator, const StateInfo& state, int layer) override;
};

} // namespace backline

/*
 * Passes moments in an animator's states on to the view model or to a wired event. A state
 * behaviour receives the animator's callback, finds its receiver on the animator's object by type
 * and calls Invoke, which raises the receiver's event. For the binding receivers that event is
 * bound as a command, so the operation at Path runs. The behaviours hold no reference to a
 * receiver, which makes the component type the only link between the two.
 */
#include "platform/animation/Animator.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

/// Runs the view model's operation at `Path` when a behaviour of the animator on its object reports.
class AnimationStateBinding : public ViewBinding {
    BACKLINE_TYPE(ViewBinding);

public:
    void Bind(BindingSet& set) override { set.Command(WrappedPath(), _sceneEvent); }
    void Invoke() { _sceneEvent.Invoke(); }

private:
    Event<> _sceneEvent;
};
BACKLINE_MEMBERS(AnimationStateBinding, _sceneEvent, Invoke);

// Adds nothing but its type, which is what a report looks for. Enter, exit and update bindings can
// thus share an object, each with its own Path.
class AnimationStateEnterBinding : public AnimationStateBinding {
    BACKLINE_TYPE(AnimationStateBinding);
};
BACKLINE_MEMBERS(AnimationStateEnterBinding);

class AnimationStateExitBinding : public AnimationStateBinding {
    BACKLINE_TYPE(AnimationStateBinding);
};
BACKLINE_MEMBERS(AnimationStateExitBinding);

class AnimationStateUpdateBinding : public AnimationStateBinding {
    BACKLINE_TYPE(AnimationStateBinding);
};
BACKLINE_MEMBERS(AnimationStateUpdateBinding);

/// Hands the report to a wired event instead of a view model.
class AnimationStateEnterListener : public Component {
    BACKLINE_TYPE(Component);

public:
    void Invoke() { _event.Invoke(); }

private:
    Event<> _event;
};
BACKLINE_MEMBERS(AnimationStateEnterListener, _event, Invoke);

/// A state behaviour that reports to a component of the animator's object.
template <class Receiver>
class StateReport : public StateBehaviour {
public:
    // Makes the same lookup as Report, so a missing receiver shows in the content build and not
    // when the state is reached.
    void Check(Animator& animator, ContentCheck&) override { animator.Owner().Require<Receiver>(); }

protected:
    static void Report(Animator& animator) { animator.Owner().Require<Receiver>().Invoke(); }
};

class AnimationStateEnterBindingTrigger : public StateReport<AnimationStateEnterBinding> {
    BACKLINE_TYPE(StateBehaviour);

    void OnStateEnter(Animator& animator, const StateInfo&, int) override { Report(animator); }
};
BACKLINE_MEMBERS(AnimationStateEnterBindingTrigger);

class AnimationStateEnterTrigger : public StateReport<AnimationStateEnterListener> {
    BACKLINE_TYPE(StateBehaviour);

    void OnStateEnter(Animator& animator, const StateInfo&, int) override { Report(animator); }
};
BACKLINE_MEMBERS(AnimationStateEnterTrigger);

class AnimationStateExitTrigger : public StateReport<AnimationStateExitBinding> {
    BACKLINE_TYPE(StateBehaviour);

    void OnStateExit(Animator& animator, const StateInfo&, int) override { Report(animator); }
};
BACKLINE_MEMBERS(AnimationStateExitTrigger);

/// Reports once a visit, when the state has run to `NormalizedTime`.
class AnimationStateUpdateTrigger : public StateReport<AnimationStateUpdateBinding> {
    BACKLINE_TYPE(StateBehaviour);

    // Entering the state opens a new visit; without this reset only the first visit would report.
    void OnStateEnter(Animator&, const StateInfo&, int) override { _sent = false; }

    void OnStateUpdate(Animator& animator, const StateInfo& state, int) override {
        // The time test must stay first, since the exchange marks the visit as reported. With 0.5,
        // updates at 0.4, 0.6 and 0.7 report once, at 0.6. The comparison is not for equality
        // because updates may step over the exact time.
        if (state.NormalizedTime >= _normalizedTime && !std::exchange(_sent, true))
            Report(animator);
    }

    // A share of the state's length: 0.5 is halfway.
    float _normalizedTime = 0.5f;
    bool _sent = false;
};
BACKLINE_MEMBERS(AnimationStateUpdateTrigger, _normalizedTime);

} // namespace backline

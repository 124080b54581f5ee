/*
 * Runs a controller's layers of states on an object, one clip per layer at a time. Each frame
 * every layer advances its clip and chooses a transition; then the used triggers are reset, and
 * only after that do the layers move. Bools and triggers live together in the animator's
 * parameters, while positions and pending moves live in the machine, which is built once per
 * controller. Enabling, starting and setting a controller all lead to Begin, which acts only when
 * everything it needs is there.
 */
#include "platform/animation/Animator.h"

#include "platform/base/Clock.h"
#include "platform/base/Exception.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/ContentCheck.h"

namespace backline {

/// One animator's run of a controller. Callbacks may disable the animator or replace its controller at any point, so
/// whoever steps a machine holds on to it, and it looks at `IsRunning` after each.
class Animator::Machine {
public:
    Machine(Animator& animator, ContentCheck* check) : _animator(animator), _controller(animator._controller) {
        for (const auto& design : _controller->Layers) {
            // The layer points into the controller's design, as do its clips' playbacks, so the
            // machine shares ownership of the controller for as long as it lives.
            Layer& layer = _layers.emplace_back(Layer{&design, static_cast<int>(_layers.size())});
            for (const auto& state : design.States)
                layer.States.push_back(Bind(state, check));
        }
    }

    bool IsRunning() const { return _isRunning; }

    // The first state, at index 0, is entered and shown at once; the delay only holds back its
    // time. Each layer therefore needs at least one state.
    void Begin(float delay) {
        _isRunning = true;
        _delay = delay;
        _beginFrame = Clock::Frame();
        for (Layer& layer : _layers) {
            layer.Taken.assign(layer.Design->FromAnyState.size(), false);
            Enter(layer, 0);
        }
    }

    /// The states that it cuts short end as though they had played out, without their cues, as a timeline does.
    void Halt() {
        // Clearing the flag first makes a second call do nothing and stops any Advance that is
        // still on the stack from notifying or entering states.
        if (!std::exchange(_isRunning, false))
            return;
        for (Layer& layer : _layers)
            layer.Current().Playback.ShowEnd();
    }

    void Advance(float seconds) {
        // The time before the frame in which it began is none of its own.
        const float own = _beginFrame == Clock::Frame() ? 0 : seconds;
        // Time left over from the delay goes to the clips: with 0.1 s to wait and a frame of 0.25
        // s, they advance by 0.15 s.
        const float waited = std::min(_delay, own);
        _delay -= waited;
        for (Layer& layer : _layers) {
            if (_isRunning && _delay <= 0) {
                layer.Current().Playback.Advance(own - waited);
                Notify(layer, &StateBehaviour::OnStateUpdate);
            }
            // Choosing goes on during the delay, so a trigger can cut the wait short. `_isRunning`
            // is read again because the layer's own cues and behaviours have just run.
            if (const Transition* transition = _isRunning ? Choose(layer) : nullptr)
                Take(layer, *transition);
        }
        // Reset before any state is entered, so that a trigger set by an entering behaviour
        // survives until the next frame.
        for (const auto trigger : _usedTriggers)
            _animator.ResetTrigger(trigger);
        _usedTriggers.clear();
        for (Layer& layer : _layers) {
            // The pending move is taken out even when the machine has been halted meanwhile, so it
            // cannot carry over into a later run.
            if (const auto next = std::exchange(layer.Next, std::nullopt)) {
                Notify(layer, &StateBehaviour::OnStateExit);
                Enter(layer, *next);
            }
        }
    }

    StateInfo Info(std::size_t index) const {
        // A negative layer number turns into a huge index here and gets the empty answer as well.
        if (index >= _layers.size())
            return {};
        const Layer& layer = _layers[index];
        return {layer.Design->States[layer.Index].Name, layer.States[layer.Index].Playback.NormalizedTime()};
    }

private:
    using Transition = AnimatorController::Transition;

    struct State {
        ClipPlayback Playback;
        std::vector<std::unique_ptr<StateBehaviour>> Behaviours;
    };

    struct Layer {
        State& Current() { return States[Index]; }

        const AnimatorController::Layer* Design;
        int Number;
        std::vector<State> States;
        std::size_t Index = 0;
        std::optional<std::size_t> Next;
        /// For each transition from any state: whether it has been taken since its bools last began to hold.
        std::vector<bool> Taken;
    };

    State Bind(const AnimatorController::State& design, ContentCheck* check) {
        State state{ClipPlayback(design.Clip, _animator.Owner(), check)};
        const FieldContext context{.Owner = &_animator.Owner(), .Source = design.Clip.Source.lock(), .Check = check};
        for (const Markup& behaviour : design.Behaviours) {
            state.Behaviours.push_back(AnimatorController::MakeBehaviour(context, behaviour));
            if (check)
                state.Behaviours.back()->Check(_animator, *check);
        }
        return state;
    }

    bool Holds(const Transition& transition) const {
        const auto holds = [&](const auto& condition) {
            // A name that has not been set reads as false, so a condition that asks for false
            // holds from the start.
            return _animator.GetBool(condition.first) == condition.second;
        };
        return (transition.Trigger.empty() || _animator.GetBool(transition.Trigger)) &&
               std::ranges::all_of(transition.Conditions, holds);
    }

    const Transition* Choose(Layer& layer) const {
        const Transition* chosen = nullptr;
        // Runs to the end even after a choice, because every transition that no longer holds must
        // have its mark cleared.
        for (std::size_t i = 0; i < layer.Taken.size(); ++i) {
            const Transition& transition = layer.Design->FromAnyState[i];
            if (!Holds(transition)) {
                layer.Taken[i] = false;
            } else if (!chosen && !layer.Taken[i]) {
                // A transition on bools alone fires once and then waits until they stop holding;
                // one with a trigger stays unmarked, as the trigger itself is used up. If two hold
                // at once, the later one is left unmarked and gets its turn on the next frame.
                layer.Taken[i] = transition.Trigger.empty();
                // A bool transition into the state already playing is marked but skipped, whereas
                // a trigger restarts that state.
                if (!layer.Taken[i] || transition.To != layer.Index)
                    chosen = &transition;
            }
        }
        for (const Transition& transition : layer.Design->States[layer.Index].Transitions) {
            // Transitions from any state take precedence over these. `After` counts passes of the
            // clip, so 1 waits for one full pass and 0 does not wait.
            if (!chosen && layer.Current().Playback.NormalizedTime() >= transition.After && Holds(transition))
                chosen = &transition;
        }
        return chosen;
    }

    // All layers choose before any moves, so that each sees a trigger, and one that is set on entry is not lost.
    void Take(Layer& layer, const Transition& transition) {
        layer.Next = transition.To;
        if (!transition.Trigger.empty()) {
            _usedTriggers.push_back(transition.Trigger);
            _delay = 0;
        }
    }

    void Enter(Layer& layer, std::size_t index) {
        if (!_isRunning)
            return;
        layer.Index = index;
        // Placed and shown before the behaviours hear of it, so they find the new state's first
        // picture on the objects.
        layer.Current().Playback.Seek(0);
        layer.Current().Playback.Show();
        Notify(layer, &StateBehaviour::OnStateEnter);
    }

    void Notify(Layer& layer, void (StateBehaviour::*hook)(Animator&, const StateInfo&, int)) {
        if (!_isRunning)
            return;
        // Read once, so all behaviours are told the same. They are all called even if one of them
        // halts the machine.
        const StateInfo info = Info(layer.Number);
        for (const auto& behaviour : layer.Current().Behaviours)
            RunIsolated([&] { (*behaviour.*hook)(_animator, info, layer.Number); });
    }

    Animator& _animator;
    std::shared_ptr<AnimatorController> _controller;
    std::vector<Layer> _layers;
    // Views of names inside the controller's transitions, which `_controller` keeps alive.
    std::vector<std::string_view> _usedTriggers;
    float _delay = 0;
    std::int64_t _beginFrame = 0;
    bool _isRunning = false;
};

BACKLINE_MEMBERS(Animator, Controller, SetController, Speed, Delay, Stagger, KeepStateWhileDisabled, SetTrigger,
                 ResetTrigger, TurnOn, TurnOff);

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    // Setting the same controller again does not restart it.
    if (controller == _controller)
        return;
    _controller = std::move(controller);
    // `_machine` is emptied before the halt, while the local pointer keeps the old machine alive
    // until its last pictures are shown. The parameters carry over to the new controller.
    if (const auto replaced = std::exchange(_machine, nullptr))
        replaced->Halt();
    Begin();
}

bool Animator::GetBool(std::string_view name) const {
    const auto parameter = _parameters.find(name);
    return parameter != _parameters.end() && parameter->second;
}

StateInfo Animator::CurrentState(int layer) const {
    return _machine && _machine->IsRunning() ? _machine->Info(layer) : StateInfo();
}

void Animator::CheckTrigger(ContentCheck& check, std::string_view name) const {
    if (_controller && !_controller->HasTrigger(name))
        check.Fail(fmt::format("the animator of {} has no trigger \"{}\"", Owner().Name, name));
}

void Animator::CheckBool(ContentCheck& check, std::string_view name) const {
    if (_controller && !_controller->HasBool(name))
        check.Fail(fmt::format("the animator of {} has no bool \"{}\"", Owner().Name, name));
}

void Animator::Check(ContentCheck& check) {
    if (!_controller)
        return;
    // Building the machine binds every state with the check at hand, which is what reports faulty
    // clips and behaviours. Begin later uses this same machine.
    _machine = std::make_shared<Machine>(*this, &check);
    for (const auto& [operation, argument] : std::exchange(_expectedCalls, {}))
        ExpectCall(operation, argument);
}

// Sorts the calls by name: SetTrigger and ResetTrigger end in "Trigger", while TurnOn and TurnOff
// start with "Turn". Calls that arrive before the controller are kept and replayed by Check.
void Animator::ExpectCall(std::string_view operation, const Markup& argument) {
    // The wiring may stand before the controller in the template.
    if (!_controller)
        _expectedCalls.emplace_back(operation, argument);
    else if (operation.ends_with("Trigger") && !_controller->HasTrigger(argument.Text))
        argument.Fail(fmt::format("the animator of {} has no trigger \"{}\"", Owner().Name, argument.Text));
    else if (operation.starts_with("Turn") && !_controller->HasBool(argument.Text))
        argument.Fail(fmt::format("the animator of {} has no bool \"{}\"", Owner().Name, argument.Text));
}

void Animator::OnEnable() {
    // Subscribed before Begin, whose callbacks may already disable the animator again.
    OwnWhileEnabled(Scheduler::EveryFrame(FramePhase::Animation, [this] { Advance(); }));
    Begin();
}

// The first picture waits until the animated components have been created, and have seen their template's values.
void Animator::Start() {
    _hasStarted = true;
    Begin();
}

void Animator::OnDisable() {
    // With the state kept, the machine stays marked as running, so Begin leaves it where it was
    // when the animator is enabled again.
    if (KeepStateWhileDisabled || !_machine)
        return;
    _machine->Halt();
    // Pending triggers are dropped so that they do not fire on the next enabling; bools keep their
    // values.
    for (auto& [name, value] : _parameters)
        value = value && !_controller->HasTrigger(name);
}

void Animator::Begin() {
    if (!_controller || !_hasStarted || !IsActiveAndEnabled())
        return;
    if (!_machine)
        _machine = std::make_shared<Machine>(*this, nullptr);
    // The local pointer keeps the machine alive if entering the first state replaces the
    // controller. With a delay of 0.5, a stagger of 0.1 and sibling index 3, the wait is 0.8 s.
    if (const auto machine = _machine; !machine->IsRunning())
        machine->Begin(Delay + (Stagger > 0 ? Stagger * static_cast<float>(Owner().SiblingIndex()) : 0));
}

void Animator::Advance() {
    // A negative speed counts as 0, which freezes the clips while transitions are still chosen.
    if (const auto machine = _machine)
        machine->Advance(Clock::DeltaTime() * std::max(Speed, 0.0f));
}

bool& Animator::Parameter(std::string_view name) {
    const auto parameter = _parameters.find(name);
    // A name is added as false on first use; looking it up as a view first avoids building a
    // string for names already known.
    return parameter != _parameters.end() ? parameter->second : _parameters[std::string(name)];
}

} // namespace backline

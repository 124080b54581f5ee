#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/scene/Component.h"
#include "platform/scene/References.h"

namespace backline {

/// Runs a controller on the objects around it. Each layer takes at most one transition a frame. A trigger stays set
/// until a transition uses it or the animator is disabled; enabling it again starts from the first states, unless it
/// keeps its state while disabled. The states that a disabling or another controller cuts short show their last
/// pictures, without their cues.
class Animator : public Component, public IChecksWiredCalls {
    BACKLINE_TYPE(Component);

public:
    float Speed = 1;
    /// Seconds for which the first picture holds after enabling, unless a trigger ends the wait.
    float Delay = 0;
    /// A further delay for each sibling before its object, which lets the items of a list enter one after another.
    float Stagger = 0;
    bool KeepStateWhileDisabled = false;

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    /// Another controller starts from its first states. The parameters keep their values.
    void SetController(std::shared_ptr<AnimatorController> controller);

    void SetTrigger(std::string_view name) { Parameter(name) = true; }
    void ResetTrigger(std::string_view name) { Parameter(name) = false; }
    void SetBool(std::string_view name, bool value) { Parameter(name) = value; }
    bool GetBool(std::string_view name) const;
    /// `SetBool`, for wiring.
    void TurnOn(std::string_view name) { SetBool(name, true); }
    void TurnOff(std::string_view name) { SetBool(name, false); }

    /// Without a name while it is not running.
    StateInfo CurrentState(int layer = 0) const;

    /// For the checks of components that set parameters. They pass while the controller is left to code.
    void CheckTrigger(ContentCheck& check, std::string_view name) const;
    void CheckBool(ContentCheck& check, std::string_view name) const;
    void Check(ContentCheck& check) override;
    void ExpectCall(std::string_view operation, const Markup& argument) override;

private:
    class Machine;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Begin();
    void Advance();
    bool& Parameter(std::string_view name);

    std::shared_ptr<AnimatorController> _controller;
    std::shared_ptr<Machine> _machine;
    std::map<std::string, bool, std::less<>> _parameters;
    std::vector<std::pair<std::string, Markup>> _expectedCalls;
    bool _hasStarted = false;
};

} // namespace backline

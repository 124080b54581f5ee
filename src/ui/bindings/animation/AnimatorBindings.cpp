/*
 * Carries bound flags, numbers and triggers to the animator on the binding's own object. A value
 * sets a bool, fires a named trigger, at once or after a delay, or swaps the whole controller. The
 * checks look up the animator themselves and test the configured names against it, so a misspelt
 * name shows in the content build.
 */
#include "model/contracts/ValueTypes.h"
#include "platform/animation/Animator.h"
#include "ui/bindings/Delay.h"
#include "ui/bindings/Indexing.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

class AnimatorBoolVariableBinding : public ComponentPropertyBinding<Animator, bool> {
    BACKLINE_TYPE(OneWayBinding);

public:
    std::string VariableName;
    bool Invert = false;

    void Check(ContentCheck& check) override {
        TargetedBinding::Check(check);
        Target().CheckBool(check, VariableName);
    }

private:
    // A bound value is delivered when it changes, not when the object is shown again, so the
    // animator itself must hold the bool while it is disabled.
    void OnCreate() override { Target().KeepStateWhileDisabled = true; }
    void PropertyUpdated(const bool& value) override { Target().SetBool(VariableName, value != Invert); }
};
BACKLINE_MEMBERS(AnimatorBoolVariableBinding, VariableName, Invert);

/// A binding that sets one trigger of its object's animator.
template <class Binding>
class AnimatorTriggering : public TargetedBinding<Binding, Animator> {
public:
    std::string TriggerName;

    void Check(ContentCheck& check) override {
        TargetedBinding<Binding, Animator>::Check(check);
        this->Target().CheckTrigger(check, TriggerName);
    }

protected:
    // Reads TriggerName at the moment of firing, so a name that was changed after binding takes
    // effect.
    void Fire() { this->Target().SetTrigger(TriggerName); }
};

class AnimatorBoolTriggerBinding : public AnimatorTriggering<BooleanBinding> {
    BACKLINE_TYPE(OneWayBinding);

public:
    bool Invert = false;

private:
    void PropertyUpdated(const bool& value) override {
        // Fires for each delivered value that differs from Invert. The other value does nothing
        // and does not take back a trigger already set.
        if (value != Invert)
            Fire();
    }
};
BACKLINE_MEMBERS(AnimatorBoolTriggerBinding, TriggerName, Invert);

class AnimatorTriggerBinding : public AnimatorTriggering<TriggerBinding> {
    BACKLINE_TYPE(OneWayBinding);

    void SetAnimatorTriggerName(const std::string& name) { TriggerName = name; }
    void OnTrigger() override { Fire(); }
};
BACKLINE_MEMBERS(AnimatorTriggerBinding, SetAnimatorTriggerName);

/// Items that pass their position as the value's step start one after another; a negative step starts at once.
class DelayedAnimatorBoolTriggerBinding : public AnimatorTriggering<PropertyBinding<DelayedBool>> {
    BACKLINE_TYPE(OneWayBinding);

    void PropertyUpdated(const DelayedBool& flag) override {
        // With both delays at 1, step 0 waits 1, step 3 waits 1 + 1 * 3 = 4, and step -1 waits 0,
        // skipping the initial delay too.
        const float delay = flag.StepDelay < 0 ? 0 : _initialDelay + _stepDelay * static_cast<float>(flag.StepDelay);
        if (flag.Value)
            RunAfter(_pending, delay, [this] { Fire(); });
        else
            _pending.Dispose();
    }

    float _initialDelay = 1;
    float _stepDelay = 1;
    // Holds the one start that may be waiting.
    Subscription _pending;
};
BACKLINE_MEMBERS(DelayedAnimatorBoolTriggerBinding, TriggerName, _initialDelay, _stepDelay);

class AnimatorIndexBinding : public ComponentPropertyBinding<Animator, int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    std::vector<std::shared_ptr<AnimatorController>> Controllers;

    void Check(ContentCheck& check) override {
        TargetedBinding::Check(check);
        // The animator's check covers the controller it has at that time, so each one is put on in
        // turn. The last one stays on the animator afterwards.
        for (const auto& controller : Controllers) {
            Target().SetController(controller);
            Target().Check(check);
        }
    }

private:
    void PropertyUpdated(const int& index) override {
        // Without an entry for the index the animator keeps the controller it has.
        if (const auto* controller = ExpectEntry(*this, Controllers, index))
            Target().SetController(*controller);
    }
};
BACKLINE_MEMBERS(AnimatorIndexBinding, Controllers);

} // namespace backline

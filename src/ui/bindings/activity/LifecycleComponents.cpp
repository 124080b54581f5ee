/*
 * Ties small effects to the moments when an object starts, is enabled or is disabled. Both
 * components receive two of these hooks and pass the moment to one shared method, which acts only
 * if it matches the configured one.
 */
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Component.h"

namespace backline {

enum class DeactivationTrigger { Start, Enable };
BACKLINE_ENUM(DeactivationTrigger, Start, Enable)

class DeactivateAfterTime : public Component {
    BACKLINE_TYPE(Component);

    void Start() override { StartTimer(DeactivationTrigger::Start); }
    void OnEnable() override { StartTimer(DeactivationTrigger::Enable); }

    void StartTimer(DeactivationTrigger moment) {
        // Both hooks may run when the object is first shown, and this test lets just one of them
        // start a timer. The timer is owned for the enabled span only, so one from an earlier
        // showing does not cut a later one short.
        if (moment == _trigger)
            OwnWhileEnabled(Scheduler::Timer(_activeDuration, [this] { Owner().SetActive(false); }));
    }

    DeactivationTrigger _trigger = DeactivationTrigger::Enable;
    float _activeDuration = 2;
};
BACKLINE_MEMBERS(DeactivateAfterTime, _trigger, _activeDuration);

enum class LifecycleMethod { Disable, Enable };
BACKLINE_ENUM(LifecycleMethod, Disable, Enable)

class LifecycleEvent : public Component {
    BACKLINE_TYPE(Component);

public:
    LifecycleMethod Method = LifecycleMethod::Disable;
    Event<> Callback;

private:
    // Both hooks report here, but one component answers to one moment; an object that needs both
    // carries two components.
    void OnEnable() override { Raise(LifecycleMethod::Enable); }
    void OnDisable() override { Raise(LifecycleMethod::Disable); }

    void Raise(LifecycleMethod moment) const {
        if (moment == Method)
            Callback.Invoke();
    }
};
BACKLINE_MEMBERS(LifecycleEvent, Method, Callback);

} // namespace backline

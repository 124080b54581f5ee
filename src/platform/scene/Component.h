#pragma once

#include "platform/reactive/Event.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace backline {

class ContentCheck;

/// Behaviour on an object. Its constructor only sets defaults: the content build makes every template's components
/// without ever running their hooks.
class Component : public Entity {
    BACKLINE_TYPE(Entity);

public:
    using MadeFromMarkup = void;

    Object& Owner() const { return *_owner; }
    /// A component of the own object, or null.
    template <class T>
    T* Get() const {
        return _owner->Get<T>();
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }
    /// Disables it now and removes it at the end of the frame; the object stays.
    void DestroyComponent();

    /// Ends the subscription, timer, tween or load when the component is destroyed.
    void Own(Subscription subscription) { _lifetime += std::move(subscription); }
    /// Ends it when the component is next disabled.
    void OwnWhileEnabled(Subscription subscription) { _whileEnabled += std::move(subscription); }
    /// Wraps a callback so that it does nothing once the component has been destroyed.
    template <class Callback>
    auto Guard(Callback callback) {
        return _lifetime.Guard(std::move(callback));
    }

    /// The content build's chance to refuse what the fields say. It runs instead of the hooks below.
    virtual void Check(ContentCheck&) {}

protected:
    /// Once, when the object is first active, with the template's fields set; also for a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after it was first enabled and before its first `Update`, but never inside `Instantiate`.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// At the end of the frame, if `OnCreate` ran.
    virtual void OnDestroy() {}
    /// A child was added, removed, moved, activated or deactivated. Only while enabled.
    virtual void OnChildrenChanged() {}

private:
    friend class Object;
    friend class World;

    // A component that does not override these is taken off the frame's lists at the first call.
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _lateUpdates = false; }

    void Create();
    void SyncRunning();
    void Finish();

    Object* _owner = nullptr;
    Lifetime _lifetime;
    Lifetime _whileEnabled;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _destroyed = false;
    bool _updates = true;
    bool _lateUpdates = true;
    bool _listed = false;
};

namespace detail {
/// The calls that a template wires to an event, which passes a value of type `passed` (or nothing).
std::vector<std::function<void(ValueRef)>> ReadWiring(const FieldContext& context, const Markup& markup,
                                                      const ValueType* passed);
} // namespace detail

/// "Band:BandView.Play; Glow:Object.SetActive(true); Animator.SetTrigger(Show)": an optional object, a component's
/// class (or Object), and an operation, with a fixed argument or else the event's first.
template <class... Args>
struct FieldReader<Event<Args...>> {
    static void Read(const FieldContext& context, const Markup& markup, Event<Args...>& event) {
        const ValueType* const passed[] = {&ValueTypeOf<Args>..., nullptr};
        for (auto& call : detail::ReadWiring(context, markup, passed[0])) {
            auto wired = [call = std::move(call)](const Args&... arguments) {
                const ValueRef values[] = {ValueRef(arguments)..., ValueRef()};
                call(values[0]);
            };
            event.Subscribe(std::move(wired)).Detach();
        }
    }
};

} // namespace backline

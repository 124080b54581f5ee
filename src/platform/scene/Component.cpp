/*
 * Turns a component's flags and its owner's activity into hook calls. The setters change a flag
 * and leave it to `SyncRunning` to compare the outcome with the last one, so a hook runs only on a
 * real change.
 */
#include "platform/scene/Component.h"

#include "platform/base/Exception.h"
#include "platform/scene/World.h"

namespace backline {

BACKLINE_MEMBERS(Component, SetEnabled, DestroyComponent);

void detail::FailNullHandle() {
    Throw(ExceptionType::NullReference, "The object or component is not set, or has been destroyed");
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SyncRunning();
}

void Component::DestroyComponent() {
    if (std::exchange(_destroyed, true))
        return;
    SyncRunning();
    World::Instance().Doom(*this);
}

// On an inactive owner `_created` stays false, so a later activation tries again.
void Component::Create() {
    if (_owner->IsActiveInHierarchy() && !_destroyed && !std::exchange(_created, true))
        RunIsolated([this] { OnCreate(); });
}

void Component::SyncRunning() {
    const bool running = _created && _enabled && !_destroyed && _owner->IsActiveInHierarchy();
    if (std::exchange(_running, running) == running)
        return;
    if (running) {
        World::Instance().List(*this);
        RunIsolated([this] { OnEnable(); });
    } else {
        // Subscriptions end before the hook, so `OnDisable` already finds them gone.
        _whileEnabled.Clear();
        RunIsolated([this] { OnDisable(); });
    }
}

void Component::Finish() {
    _destroyed = true;
    if (std::exchange(_created, false))
        RunIsolated([this] { OnDestroy(); });
    _whileEnabled.Clear();
    _lifetime.Clear();
}

} // namespace backline

/*
 * Runs the life of a view model through the refresh queue. Enable, a change stream or MarkAsDirty
 * queues RefreshInternal, and the normalize timer queues OnNormalize the same way, so both work
 * under the drain's read guard. Queued steps are guarded, and do nothing if the view model is
 * disposed before their turn.
 */
#include "ui/viewmodels/ViewModelBase.h"

#include "platform/base/TypeName.h"
#include "ui/viewmodels/UserThread.h"

namespace backline {

BACKLINE_MEMBERS(ViewModelBase);
BACKLINE_MEMBERS(UiViewModel, Title, ShouldClose, ShouldGoBack, Close, GoBack);

void ViewModelBase::MarkAsDirty() {
    Enqueue(&ViewModelBase::RefreshInternal);
}

void ViewModelBase::Enable() {
    MarkAsDirty();
    OnEnable();
    EnableNormalize();
}

// The period is kept, so the next Enable resumes the timer.
void ViewModelBase::Disable() {
    OnDisable();
    _normalizeTimer.Dispose();
}

void ViewModelBase::Dispose() {
    if (std::exchange(_disposed, true))
        return;
    _normalizeTimer.Dispose();
    Disposable.Clear();
    Subscriber.Dispose();
    OnDispose();
}

void ViewModelBase::StartNormalize(int refreshTimeInMilliseconds) {
    _normalizePeriod = refreshTimeInMilliseconds;
    _normalizeTimer.Dispose();
    EnableNormalize();
}

// A period of 0 makes EnableNormalize return at once, now and on later calls to Enable.
void ViewModelBase::StopNormalize() {
    StartNormalize(0);
}

// The view model must already be held by a shared_ptr, or shared_from_this throws.
std::vector<std::shared_ptr<ViewModelBase>> ViewModelBase::WithNested() {
    std::vector<std::shared_ptr<ViewModelBase>> all;
    CollectNested(all);
    all.push_back(std::static_pointer_cast<ViewModelBase>(shared_from_this()));
    return all;
}

void ViewModelBase::Enqueue(void (ViewModelBase::*step)(const UserReadGuard&)) {
    UserThread::Enqueue(Guard([this, step](const UserReadGuard& user) { (this->*step)(user); }));
}

// Initialize and Subscribe wait for the first refresh because they need the read guard, which the
// queue supplies.
void ViewModelBase::RefreshInternal(const UserReadGuard& user) {
    if (!std::exchange(_initialized, true)) {
        Initialize(user);
        Subscribe(user);
    }
    Refresh(user);
}

void ViewModelBase::EnableNormalize() {
    if (_normalizeTimer.IsActive() || _normalizePeriod <= 0 || _disposed)
        return;
    const auto tick = [this] { Enqueue(&ViewModelBase::OnNormalize); };
    // The first tick is queued at once, since the interval would bring it a full period later: a
    // period of 1500 ticks now and then every 1.5 seconds.
    tick();
    _normalizeTimer = Scheduler::Interval(_normalizePeriod / 1000.0, tick);
}

void ViewModelBase::CollectNested(std::vector<std::shared_ptr<ViewModelBase>>& nested) {
    for (const auto& [name, member] : GetTypeInfo().Members()) {
        if (!member.Get || !member.Type->ObjectType)
            continue;
        member.Get(*this, [&](ValueRef value) {
            // The cast passes over null fields and objects that are not view models.
            if (const auto child = std::dynamic_pointer_cast<ViewModelBase>(value.As<std::shared_ptr<Reflected>>())) {
                nested.push_back(child);
                child->CollectNested(nested);
            }
        });
    }
}

// IsClosing runs before the flag is raised, since the flag is what makes the view leave.
void UiViewModel::Close() {
    IsClosing();
    ShouldClose.Set(true);
}

void UiViewModel::GoBack() {
    IsClosing();
    ShouldGoBack.Set(true);
}

void detail::FailState(const std::type_info& given, const std::type_info& wanted) {
    Throw(ExceptionType::InvalidCast, "The screen was opened with {}, but needs {}", TypeName(given), TypeName(wanted));
}

} // namespace backline

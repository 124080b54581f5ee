/*
 * Keeps one subject per observed member and one for all changes; Notify feeds them, and each
 * subscription passes the signal on in the next frame.
 */
#include "model/user/ObservableProperties.h"

#include "core/helpers/MainThread.h"

namespace backline::detail {
namespace {

// Enumerators without explicit values count from 0, so -1 stays clear of them.
constexpr int AllMembers = -1;
constexpr double QuietSeconds = 2;

} // namespace

Observable<Unit> ChangeStreams::Observe(std::initializer_list<int> members) const {
    if (members.size() <= 1)
        return ObserveOne(members.size() == 0 ? AllMembers : *members.begin());

    std::vector<Observable<Unit>> streams;
    for (const int member : members)
        streams.push_back(ObserveOne(member));
    // Only this merged stream waits for quiet; a single member's changes are passed on without
    // that delay.
    return Observable<Unit>::Merge(std::move(streams)).Throttle(QuietSeconds);
}

Observable<Unit> ChangeStreams::ObserveOne(int member) const {
    // The [] lookup creates the subject on first use, and Notify's find skips members that have
    // none.
    return Observable<Unit>([subject = _subjects[member]](Observable<Unit>::Observer observer) {
        // The lifetime goes with the subscription, and takes along what was posted but not yet delivered.
        const auto shared = std::make_shared<Observable<Unit>::Observer>(std::move(observer));
        return subject.Subscribe([shared, lifetime = std::make_shared<Lifetime>()](Unit) {
            MainThread::DispatchOnNextFrame(lifetime->Guard([shared] { (*shared)({}); }));
        });
    });
}

void ChangeStreams::Notify(std::initializer_list<int> members) const {
    const auto notify = [this](int member) {
        if (const auto observed = _subjects.find(member); observed != _subjects.end())
            observed->second.OnNext({});
    };
    // Signalled once per call, however many members are named, and also when none is.
    notify(AllMembers);
    for (const int member : members)
        notify(member);
}

} // namespace backline::detail

#pragma once

#include "platform/reactive/Observable.h"

#include <concepts>
#include <map>

namespace backline {
namespace detail {

/// The part of `ObservableProperties` that does not depend on the area.
class ChangeStreams {
public:
    Observable<Unit> Observe(std::initializer_list<int> members) const;
    /// A member that nobody has observed costs nothing.
    void Notify(std::initializer_list<int> members) const;
    /// The members that have ever been observed, every change counting as one.
    std::size_t ObservedCount() const { return _subjects.size(); }

private:
    Observable<Unit> ObserveOne(int member) const;

    mutable std::map<int, Subject<Unit>> _subjects;
};

} // namespace detail

/// The change notification of one area of the player's data, whose members the enumeration names. Observers hear in
/// the next frame, when the writer's guard is gone, and open a guard of their own to see what is new.
template <class Member>
class ObservableProperties {
public:
    /// With no member: every change. With several: one signal, once they have been quiet for two seconds.
    template <std::same_as<Member>... Members>
    Observable<Unit> ObserveProperties(Members... members) const {
        return _streams.Observe({static_cast<int>(members)...});
    }

protected:
    template <std::same_as<Member>... Members>
    void NotifyAboutChanges(Members... members) {
        _streams.Notify({static_cast<int>(members)...});
    }

private:
    detail::ChangeStreams _streams;
};

/// For an area that only ever changes as a whole.
enum class WholeArea {};

} // namespace backline

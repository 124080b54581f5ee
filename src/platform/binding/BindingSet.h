#pragma once

#include "platform/binding/ObservableValue.h"

namespace backline {

/// Whether a target hears the value that its source holds when it is bound, and when the data context is replaced.
enum class FirstUpdate { Deliver, Suppress };

/// A description of bindings. The targets and events that it names must outlive the subscription that building it
/// gives.
class BindingSet {
public:
    using Sink = std::function<void(ValueRef)>;

    struct Entry {
        std::string Path;
        /// What the target takes or sends; null for nothing, or for anything.
        const ValueType* Type = nullptr;
        Sink ToTarget;
        std::function<Subscription(Sink)> FromTarget;
        FirstUpdate First = FirstUpdate::Deliver;
    };

    /// Source to target. A path that runs into an absent object gives a default T.
    template <class T>
    void OneWay(std::string path, std::function<void(const T&)> target, FirstUpdate first = FirstUpdate::Deliver) {
        _entries.push_back({std::move(path), &ValueTypeOf<T>, Typed<T>(std::move(target)), {}, first});
    }

    /// Calls the target whenever the source announces a change, whatever it holds.
    void Trigger(std::string path, std::function<void()> target, FirstUpdate first = FirstUpdate::Suppress);

    /// Target to source: each value of the event is assigned to a property, or passed to an operation.
    template <class T>
    void ToSource(std::string path, const Event<T>& changed) {
        _entries.push_back({std::move(path), &ValueTypeOf<T>, {}, Sender(changed)});
    }

    /// Both ways. What the target raises while it is being updated does not go back.
    template <class T>
    void TwoWay(std::string path, std::function<void(const T&)> target, const Event<T>& changed,
                FirstUpdate first = FirstUpdate::Deliver) {
        _entries.push_back({std::move(path), &ValueTypeOf<T>, Typed<T>(std::move(target)), Sender(changed), first});
    }

    /// The event calls the operation at the path.
    void Command(std::string path, const Event<>& event);
    void Command(std::string path, const Event<>& event, int parameter);

    std::span<const Entry> Entries() const { return _entries; }
    /// What would go wrong against a data context of that class.
    std::vector<std::string> Faults(const TypeInfo& dataType) const;

private:
    template <class T>
    static Sink Typed(std::function<void(const T&)> target) {
        return [target = std::move(target)](ValueRef value) { value.Pass<T>(target); };
    }

    template <class T>
    static std::function<Subscription(Sink)> Sender(const Event<T>& event) {
        return [&event](Sink send) { return event.Subscribe([send](const T& value) { send(ValueRef(value)); }); };
    }

    std::vector<Entry> _entries;
};

/// The member that a dotted path reaches from a class, or null. Where a step is declared as a base class, the classes
/// derived from it are searched too.
const MemberInfo* FindMemberByPath(const TypeInfo& root, std::string_view path);

} // namespace backline

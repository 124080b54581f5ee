#include "platform/binding/BindingContext.h"

#include "platform/base/Log.h"

namespace backline {
namespace {

constexpr Logger Log{"Binding"};

std::shared_ptr<Reflected> ObjectAt(const std::shared_ptr<Reflected>& owner, const MemberInfo& member) {
    if (member.Embedded)
        return {owner, &member.Embedded(*owner)};
    if (member.Observable)
        return member.Observable(*owner).Untyped().As<std::shared_ptr<Reflected>>();
    std::shared_ptr<Reflected> object;
    if (member.Get)
        member.Get(*owner, [&](ValueRef value) { object = value.As<std::shared_ptr<Reflected>>(); });
    return object;
}

/// One entry at work. Each callback first takes a share of it, because what it calls may end the binding.
class Binding : public std::enable_shared_from_this<Binding> {
public:
    explicit Binding(BindingSet::Entry entry) : _entry(std::move(entry)), _steps(Split(_entry.Path, ".")) {
        if (_entry.FromTarget)
            _fromTarget = _entry.FromTarget([this](ValueRef value) { shared_from_this()->Send(value); });
    }

    void Follow(std::shared_ptr<Reflected> root) {
        _root = std::move(root);
        Resolve();
        if (_root && _entry.First == FirstUpdate::Deliver)
            Deliver();
    }

private:
    void Resolve() {
        _watches.Clear();
        _member = nullptr;
        _owner = _root;
        for (std::size_t i = 0; _owner && i < _steps.size(); ++i) {
            const MemberInfo* member = _owner->GetTypeInfo().Find(_steps[i]);
            if (!member)
                return Log.Error("{} has no member {} (path {})", _owner->GetTypeInfo().Name(), _steps[i], _entry.Path);
            const bool isLast = i + 1 == _steps.size();
            if (!isLast || _entry.ToTarget)
                Watch(*member, _steps[i], isLast);
            if (isLast)
                _member = member;
            else
                _owner = ObjectAt(_owner, *member);
        }
    }

    void Watch(const MemberInfo& member, std::string_view name, bool isLast) {
        const auto changed = [this, isLast] {
            const auto self = shared_from_this();
            if (!isLast)
                Resolve();
            // Another object on the way is a new value, but no firing of a trigger.
            if (isLast || _entry.Type)
                Deliver();
        };
        if (member.Observable) {
            _watches += member.Observable(*_owner).ValueChanged.Subscribe(changed);
        } else if (const auto* object = dynamic_cast<const ObservableObject*>(_owner.get())) {
            _watches += object->PropertyChanged.Subscribe([changed, name](std::string_view property) {
                if (property == name)
                    changed();
            });
        }
    }

    void Deliver() {
        if (!_entry.ToTarget)
            return;
        const auto owner = _owner;
        const bool wasDelivering = std::exchange(_delivering, true);
        RunIsolated([&] {
            if (!_member)
                _entry.ToTarget({});
            else if (_member->Observable)
                _entry.ToTarget(_member->Observable(*owner).Untyped());
            else if (_member->Get)
                _member->Get(*owner, _entry.ToTarget);
            else
                _entry.ToTarget(ValueRef(ObjectAt(owner, *_member)));
        });
        _delivering = wasDelivering;
    }

    void Send(ValueRef value) {
        if (_delivering || !_member)
            return;
        const auto owner = _owner;
        RunIsolated([&] {
            if (_member->Observable)
                _member->Observable(*owner).SetUntyped(value);
            else if (_member->Set)
                _member->Set(*owner, value);
        });
    }

    BindingSet::Entry _entry;
    std::vector<std::string_view> _steps;
    std::shared_ptr<Reflected> _root;
    std::shared_ptr<Reflected> _owner;
    const MemberInfo* _member = nullptr;
    bool _delivering = false;
    Lifetime _watches;
    Subscription _fromTarget;
};

} // namespace

void BindingContext::SetDataContext(std::shared_ptr<Reflected> dataContext) {
    if (dataContext == _dataContext)
        return;
    _dataContext = std::move(dataContext);
    _replaced.Invoke();
}

Subscription BindingContext::Build(const BindingSet& set) {
    std::vector<std::shared_ptr<Binding>> bindings;
    for (const auto& entry : set.Entries())
        bindings.push_back(std::make_shared<Binding>(entry));

    // The listener is the bindings' only owner, so they end with it.
    const auto follow = [this, bindings = std::move(bindings)] {
        for (const auto& binding : bindings)
            binding->Follow(_dataContext);
    };
    auto subscription = _replaced.Subscribe(follow);
    follow();
    return subscription;
}

} // namespace backline

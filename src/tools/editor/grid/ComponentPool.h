#pragma once

#include "core/pools/SimplePool.h"
#include "platform/base/Log.h"

namespace backline::editor {

/// As many instances of a template below a container as are asked for; the others wait there, inactive.
template <class T>
class ComponentPool {
public:
    Handle<Object> Container;
    std::shared_ptr<Prefab> Template;

    const std::vector<Handle<T>>& Rented() const { return _rented; }

    /// `init` is given each element that joins, which may have been rented before, and its index.
    void SetRentedCount(int count, const std::function<void(T&, int)>& init = {}) {
        if (!Container || !Template)
            return Console::Write(LogLevel::Error, "[ComponentPool] The template and the container can't be missing");
        if (!_pool)
            _pool = std::make_shared<SimpleComponentPool<T>>(Template, 0, Container.Get());

        while (std::ssize(_rented) < count) {
            T& element = _pool->Rent();
            _rented.emplace_back(element);
            element.Owner().SetSiblingIndex(std::numeric_limits<int>::max());
            if (init)
                init(element, static_cast<int>(_rented.size()) - 1);
        }
        for (; std::ssize(_rented) > count; _rented.pop_back())
            _pool->Return(*_rented.back());
    }

    void MapFields(FieldMap& fields) { fields("Container", Container)("Template", Template); }

private:
    std::vector<Handle<T>> _rented;
    std::shared_ptr<SimpleComponentPool<T>> _pool;
};

} // namespace backline::editor

#pragma once

#include "core/pools/ObjectPool.h"
#include "platform/scene/Prefab.h"

namespace backline {

/// A pool of instances of one template, made under one parent or else as roots of the scene.
template <class T>
class SimplePool : public ObjectPool<T> {
public:
    explicit SimplePool(std::shared_ptr<Prefab> prefab, int amountToPreInitialize = 0, Object* parent = nullptr)
        : _prefab(std::move(prefab)), _parent(parent) {
        this->Preload(amountToPreInitialize);
    }

private:
    T& CreateInstance() override {
        Object& instance = _prefab->Instantiate(_parent.Get());
        if constexpr (std::is_same_v<T, Object>)
            return instance;
        else
            return instance.Require<T>();
    }

    std::shared_ptr<Prefab> _prefab;
    Handle<Object> _parent;
};

template <class T>
using SimpleComponentPool = SimplePool<T>;
using SimpleGameObjectPool = SimplePool<Object>;

} // namespace backline

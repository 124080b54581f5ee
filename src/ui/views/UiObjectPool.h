#pragma once

#include "core/pools/SimplePool.h"

namespace backline {

/// Hands out the component T of instances of one template, which it makes below one parent as they are needed.
template <class T>
class UiObjectPool final : public SimplePool<T> {
public:
    UiObjectPool(std::shared_ptr<Prefab> prefab, Object& parent) : SimplePool<T>(std::move(prefab), 0, &parent) {}
};

} // namespace backline

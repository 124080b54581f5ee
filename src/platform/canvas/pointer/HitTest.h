#pragma once

#include "platform/canvas/CanvasElement.h"

namespace backline {

/// The topmost object of any canvas that takes a touch at a pixel, or null.
Object* HitTest(glm::vec2 pixel);

/// The component as an enabled handler of that kind, or null.
template <class Handler>
Handler* AsHandler(Component& component) {
    auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    const auto* element = handler ? dynamic_cast<CanvasElement*>(&component) : nullptr;
    return !element || element->HandlesPointers() ? handler : nullptr;
}

/// The first enabled handler on `from` or the nearest object above it, or null.
template <class Handler>
Component* FindHandler(const Object* from) {
    for (; from; from = from->Parent()) {
        for (const auto& component : from->Components()) {
            if (AsHandler<Handler>(*component))
                return component.get();
        }
    }
    return nullptr;
}

/// True when `first` comes before `second` in the order in which the tree is drawn.
bool ComesBefore(const Object& first, const Object& second);
/// True when two objects are drawn, and touched, in that order: by their canvases' sorting, then by the tree. What is
/// on no canvas stands in the scene, below the overlays.
bool IsDrawnBefore(Object& first, Object& second);

} // namespace backline

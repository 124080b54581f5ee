#pragma once

#include "platform/scene/Component.h"

namespace backline {

/// The scene layer's own bookkeeping: the roots, and which components the frame must start, update and delete.
class World {
public:
    static World& Instance();

    std::vector<std::unique_ptr<Object>> Roots;

    void List(Component& component);
    void Doom(Object& object) { _doomedObjects.emplace_back(object); }
    void Doom(Component& component) { _doomedComponents.emplace_back(component); }

    bool AnyUnstarted() const { return _anyUnstarted; }
    void StartNew();
    void Update();
    void LateUpdate();
    void DeleteDoomed();

private:
    void Unlist();

    std::vector<Component*> _listed;
    bool _anyUnstarted = false;
    std::vector<Handle<Object>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
};

} // namespace backline

/*
 * Runs the components' lifecycle from one list of raw pointers. A component enters it through
 * List, is started by StartNew before Update or LateUpdate will call it, and leaves through
 * Unlist. DeleteDoomed finishes what is doomed, prunes the list, and only then frees anything.
 */
#include "platform/scene/World.h"

#include "platform/base/Exception.h"
#include "platform/base/Global.h"

namespace backline {

World& World::Instance() {
    return RunGlobal<World>();
}

void World::List(Component& component) {
    _anyUnstarted |= !component._started;
    if (!std::exchange(component._listed, true))
        _listed.push_back(&component);
}

void World::StartNew() {
    // The flag is cleared before the pass, so a component listed by another's Start raises it
    // again and gets a pass of its own.
    while (std::exchange(_anyUnstarted, false)) {
        // By index, since a Start may list more components, and the growing vector would
        // invalidate iterators.
        for (std::size_t i = 0; i < _listed.size(); ++i) {
            // Marked as started before the call, so a Start that throws is not called again.
            if (Component& component = *_listed[i]; component._running && !std::exchange(component._started, true))
                RunIsolated([&] { component.Start(); });
        }
    }
}

void World::Update() {
    for (std::size_t i = 0; i < _listed.size(); ++i) {
        if (Component& component = *_listed[i]; component._running && component._started && component._updates)
            RunIsolated([&] { component.Update(); });
    }
}

void World::LateUpdate() {
    for (std::size_t i = 0; i < _listed.size(); ++i) {
        if (Component& component = *_listed[i]; component._running && component._started && component._lateUpdates)
            RunIsolated([&] { component.LateUpdate(); });
    }
}

void World::DeleteDoomed() {
    Unlist();
    // Saying goodbye and deleting may both doom more.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        const auto objects = std::exchange(_doomedObjects, {});
        const auto components = std::exchange(_doomedComponents, {});
        for (const auto& component : components) {
            if (component)
                component->Finish();
        }
        for (const auto& object : objects) {
            if (object)
                object->ForEachComponent(&Component::Finish);
        }
        Unlist();

        for (const auto& component : components) {
            if (!component)
                continue;
            auto& siblings = component->Owner()._components;
            const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
            // Moved out first, so the component is destroyed at the end of this step, when its
            // siblings no longer hold an empty slot.
            const auto removed = std::move(*place);
            siblings.erase(place);
        }
        for (const auto& object : objects) {
            if (object)
                object->Detach();
        }
    }
}

void World::Unlist() {
    std::erase_if(_listed, [](Component* component) {
        // A started component without Update or LateUpdate has nothing more to wait for and leaves
        // the list.
        component->_listed =
            component->_running && (!component->_started || component->_updates || component->_lateUpdates);
        return !component->_listed;
    });
}

} // namespace backline

#pragma once

#include "platform/scene/Component.h"

namespace backline {

/// A scene on its way in. It runs on when its starter lets go of it, and is dropped when another load begins.
struct SceneLoad {
    /// While false, the load waits at a progress of 0.9 and the old scene keeps running.
    bool AllowActivation = true;
    float Progress = 0;
    bool IsDone = false;
    /// Raised when the new objects exist and none has started: the moment to hand them state.
    Event<> Done;
};

/// One scene runs at a time. It is the resource "Scenes/" + name, a template with one root.
namespace Scenes {

/// Replaces everything that is not kept alive. For hosts and tests, between frames. Throws Content.
Object& Load(std::string_view name);
/// Throws Content at once for a scene that does not exist.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
bool Exists(std::string_view name);

const std::string& ActiveName();
/// The root of the running scene's template; null before the first load.
Object* ActiveRoot();
/// Raised with the scene's name after each load, before `SceneLoad::Done`.
const Event<std::string>& Loaded();

/// Those of the running scene and those kept alive, oldest first.
std::span<const std::unique_ptr<Object>> Roots();
/// Any object, by "Name" or "Ancestor/Name".
Object* Find(std::string_view path);

/// Walks every object, so keep it out of per-frame code.
template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    std::vector<T*> matches;
    for (const auto& root : Roots()) {
        if (root->IsActiveInHierarchy() || (search == Search::IncludeInactive && !root->IsDestroyed()))
            std::ranges::copy(root->GetAllInChildren<T>(search), std::back_inserter(matches));
    }
    return matches;
}

template <class T>
T* FindFirst(Search search = Search::ActiveOnly) {
    const auto matches = FindAll<T>(search);
    return matches.empty() ? nullptr : matches.front();
}

} // namespace Scenes
} // namespace backline

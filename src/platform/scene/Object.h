#pragma once

#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace backline {

class Component;

enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene: a name, a place, children and components.
class Object final : public Entity {
    BACKLINE_TYPE(Entity);

public:
    /// An empty, active object: the parent's last child, or a root of the running scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    std::string Name;
    std::string Tag;
    /// Cameras and rays choose objects by it. Empty is the default layer.
    std::string Layer;

    /// Deactivates it now, and deletes it with everything below at the end of the frame. Safe to repeat.
    void Destroy();
    /// Also true below a destroyed object.
    bool IsDestroyed() const;
    /// Makes it a root that survives scene changes.
    void KeepAlive();
    bool IsKeptAlive() const { return _keptAlive; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Object* Parent() const { return _parent; }
    /// Keeps the local placement. Null makes it a root.
    void SetParent(Object* parent);
    /// In sibling order. Those destroyed in this frame are still here, inactive.
    std::span<const std::unique_ptr<Object>> Children() const { return _children; }
    int SiblingIndex() const;
    /// Clamped, so that any large index makes it the last.
    void SetSiblingIndex(int index);
    void DestroyChildren();
    /// The first descendant, depth first, that "Name" or "Ancestor/Name" describes.
    Object* Find(std::string_view path) const;
    bool IsWithin(const Object& ancestor) const;
    /// The names from the root down, for messages.
    std::string Path() const;
    /// Grows whenever any object is added, removed, moved in the tree, activated or deactivated.
    static std::uint64_t HierarchyVersion();

    // Placement relative to the parent. Y is up; rotations are degrees around Z, then X, then Y.
    const glm::vec3& Position() const { return _position; }
    void SetPosition(glm::vec3 position);
    /// Each angle in [0, 360).
    const glm::vec3& Rotation() const { return _rotation; }
    void SetRotation(glm::vec3 degrees);
    const glm::quat& Orientation() const { return _orientation; }
    void SetOrientation(glm::quat orientation);
    const glm::vec3& Scale() const { return _scale; }
    void SetScale(glm::vec3 scale);

    glm::mat4 LocalMatrix() const;
    const glm::mat4& WorldMatrix() const;
    glm::vec3 WorldPosition() const { return WorldMatrix()[3]; }
    void SetWorldPosition(glm::vec3 position);
    glm::quat WorldOrientation() const;
    glm::vec3 LocalToWorld(glm::vec3 point) const;
    glm::vec3 WorldToLocal(glm::vec3 point) const;

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }
    /// On an active object the component's creation hooks run before this returns, so set its fields first.
    Component& Attach(std::unique_ptr<Component> component);

    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(arguments)...)));
    }

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    /// Throws NullReference when there is none.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component)
            FailMissing(typeid(T));
        return *component;
    }

    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }

    /// On this object or the nearest above it.
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !_parent ? component : _parent->GetInParents<T>();
    }

    /// On this object and below it, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        VisitComponents(search, [&](auto& component) {
            if (auto* match = dynamic_cast<T*>(&component))
                matches.push_back(match);
        });
        return matches;
    }

    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        const auto matches = GetAllInChildren<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

private:
    friend class Prefab;
    friend class World;

    Object() = default;

    std::vector<std::unique_ptr<Object>>& Siblings() const;
    std::unique_ptr<Object> Detach();
    static Object& Insert(std::unique_ptr<Object> object, Object* parent);
    void SyncActivity();
    void InheritActivity(bool parentActive);
    void ForEachComponent(void (Component::*step)());
    void NotifyParent() const;
    void MarkMoved();
    void VisitComponents(Search search, const std::function<void(Component&)>& visit) const;
    [[noreturn]] void FailMissing(const std::type_info& type) const;

    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    glm::vec3 _position{0};
    glm::vec3 _rotation{0};
    glm::quat _orientation{1, 0, 0, 0};
    glm::vec3 _scale{1};
    mutable glm::mat4 _worldMatrix{1};
    mutable bool _moved = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    /// False for the root of a tree that is still being built, or only being checked.
    bool _inTree = false;
    bool _destroyed = false;
    bool _keptAlive = false;
};

} // namespace backline

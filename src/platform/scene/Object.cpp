/*
 * Keeps the scene tree and what is derived from it. A parent owns its children, and the world's
 * list owns the roots; `Detach` and `Insert` hand that ownership over when an object moves.
 * Activity is pushed down at once by `SyncActivity`, which then runs the component hooks, while
 * world matrices are only marked stale and computed when asked for. Hooks may change the tree in
 * the middle of a walk, so the loops that call them are written to bear it.
 */
#include "platform/scene/Object.h"

#include "platform/base/Exception.h"
#include "platform/base/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

#include <glm/gtx/euler_angles.hpp>

#include <algorithm>

namespace backline {
namespace {

std::uint64_t hierarchyVersion = 0;

// `glm::mod` rounds down, so -90 becomes 270 and 450 becomes 90.
glm::vec3 Wrapped(glm::vec3 degrees) {
    // A tiny negative angle wraps to exactly 360, which the second pass turns into 0.
    return glm::mod(glm::mod(degrees, 360.0f), 360.0f);
}

} // namespace

BACKLINE_MEMBERS(Object, Name, Tag, Layer, Destroy, SetActive, IsActiveSelf, Position, SetPosition, Rotation,
                 SetRotation, Scale, SetScale);

Object& Object::Create(std::string name, Object* parent) {
    std::unique_ptr<Object> object(new Object);
    object->Name = std::move(name);
    return Insert(std::move(object), parent);
}

// Ending the life first makes handles to this object null before any child or component is torn
// down. Children go before the components, whose destructors can still use their owner.
Object::~Object() {
    EndLife();
    _children.clear();
    while (!_components.empty()) {
        // Taken out first, so that a destructor which looks for a sibling never meets a dead one.
        const auto last = std::move(_components.back());
        _components.pop_back();
    }
}

// Only this object is marked. `SyncActivity` then sees the mark and disables the whole subtree
// now, while the deletion waits in the world's list.
void Object::Destroy() {
    if (std::exchange(_destroyed, true))
        return;
    World::Instance().Doom(*this);
    SyncActivity();
}

bool Object::IsDestroyed() const {
    return _destroyed || (_parent && _parent->IsDestroyed());
}

void Object::KeepAlive() {
    SetParent(nullptr);
    // Set after the move, because `Insert` clears it.
    _keptAlive = true;
}

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active)
        SyncActivity();
}

void Object::SetParent(Object* parent) {
    if (parent == _parent)
        return;
    if (parent && parent->IsWithin(*this))
        Throw(ExceptionType::InvalidOperation, "{} cannot become its own descendant", Path());
    // The object keeps its old activity while detached, so a move between two active parents runs
    // no enable or disable hooks.
    Insert(Detach(), parent);
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to)
        return;
    // The objects in between shift by one place. In A B C D, moving index 0 to 2 gives B C A D,
    // and moving 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    NotifyParent();
}

void Object::DestroyChildren() {
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->Destroy();
}

// The rest of a path is sought at any depth, so "Footer/Label" also finds a Label inside a Row of
// the Footer. If a child yields nothing that way, the whole path is tried again below it.
Object* Object::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_destroyed)
            continue;
        Object* match = nullptr;
        if (child->Name == path.substr(0, slash))
            match = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
        if (match || (match = child->Find(path)))
            return match;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + '/' + Name : Name;
}

std::uint64_t Object::HierarchyVersion() {
    return hierarchyVersion;
}

void Object::SetPosition(glm::vec3 position) {
    _position = position;
    MarkMoved();
}

void Object::SetRotation(glm::vec3 degrees) {
    _rotation = Wrapped(degrees);
    const glm::vec3 radians = glm::radians(_rotation);
    // The rightmost factor turns first. `SetOrientation` extracts its angles in the same order, so
    // the two forms describe the same turn.
    _orientation = glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::vec3(1, 0, 0)) *
                   glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    MarkMoved();
}

void Object::SetOrientation(glm::quat orientation) {
    _orientation = glm::normalize(orientation);
    glm::vec3 radians;
    glm::extractEulerAngleYXZ(glm::mat4_cast(_orientation), radians.y, radians.x, radians.z);
    _rotation = Wrapped(glm::degrees(radians));
    MarkMoved();
}

void Object::SetScale(glm::vec3 scale) {
    _scale = scale;
    MarkMoved();
}

glm::mat4 Object::LocalMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(_orientation);
    return {glm::vec4(axes[0] * _scale.x, 0), glm::vec4(axes[1] * _scale.y, 0), glm::vec4(axes[2] * _scale.z, 0),
            glm::vec4(_position, 1)};
}

const glm::mat4& Object::WorldMatrix() const {
    // The parent's matrix is brought up to date by the recursion before it is used.
    if (std::exchange(_moved, false))
        _worldMatrix = _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
    return _worldMatrix;
}

void Object::SetWorldPosition(glm::vec3 position) {
    SetPosition(_parent ? _parent->WorldToLocal(position) : position);
}

glm::quat Object::WorldOrientation() const {
    return _parent ? _parent->WorldOrientation() * _orientation : _orientation;
}

glm::vec3 Object::LocalToWorld(glm::vec3 point) const {
    return WorldMatrix() * glm::vec4(point, 1);
}

glm::vec3 Object::WorldToLocal(glm::vec3 point) const {
    return glm::inverse(WorldMatrix()) * glm::vec4(point, 1);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // `Create` and `SyncRunning` both read the owner, so it is set before them.
    attached._owner = this;
    attached.Create();
    attached.SyncRunning();
    return attached;
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
    return _parent ? _parent->_children : World::Instance().Roots;
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    // Called while `_parent` is still set, so the old parent hears of the loss with the child
    // already off its list.
    NotifyParent();
    _parent = nullptr;
    _inTree = false;
    return self;
}

Object& Object::Insert(std::unique_ptr<Object> object, Object* parent) {
    Object& inserted = *object;
    // `Siblings` picks the list by `_parent`, so this comes before the push.
    inserted._parent = parent;
    inserted._inTree = true;
    inserted._keptAlive = false;
    inserted.Siblings().push_back(std::move(object));
    inserted.MarkMoved();
    inserted.SyncActivity();
    return inserted;
}

void Object::SyncActivity() {
    const bool wasActive = _activeInHierarchy;
    // A root has no parent to ask and follows `_inTree`, which keeps a tree that is still being
    // built inactive. The flags of the whole subtree are settled here, before any hook runs.
    InheritActivity(_parent ? _parent->_activeInHierarchy : _inTree);
    if (_activeInHierarchy != wasActive) {
        // Everything is created before anything is enabled, so `OnEnable` may rely on its neighbours.
        if (_activeInHierarchy)
            ForEachComponent(&Component::Create);
        ForEachComponent(&Component::SyncRunning);
    }
    NotifyParent();
}

void Object::InheritActivity(bool parentActive) {
    const bool active = parentActive && _activeSelf && !_destroyed;
    // The children's flags depend on this one, so when it stays the same nothing below needs a
    // visit.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (const auto& child : _children)
        child->InheritActivity(active);
}

// By index, because a hook may add components and children, or move its object out of the tree.
void Object::ForEachComponent(void (Component::*step)()) {
    for (std::size_t i = 0; i < _components.size(); ++i)
        (*_components[i].*step)();
    for (std::size_t i = 0; i < _children.size();) {
        Object* child = _children[i].get();
        child->ForEachComponent(step);
        // Advances only if the child is still here. If a hook moved it away, the next child has
        // slid into this index.
        i += child->_parent == this;
    }
}

void Object::NotifyParent() const {
    ++hierarchyVersion;
    // `_parent` is tested on each turn because a hook may detach this very object.
    for (std::size_t i = 0; _parent && i < _parent->_components.size(); ++i) {
        if (Component& component = *_parent->_components[i]; component._running)
            RunIsolated([&] { component.OnChildrenChanged(); });
    }
}

void Object::MarkMoved() {
    // A matrix is only ever computed after its parent's, so everything below a moved object is marked already.
    if (std::exchange(_moved, true))
        return;
    for (const auto& child : _children)
        child->MarkMoved();
}

// The starting object's components are visited even if it is inactive; the search mode applies to
// what lies below. `visit` must not add or remove components or children, as these loops hold
// iterators.
void Object::VisitComponents(Search search, const std::function<void(Component&)>& visit) const {
    for (const auto& component : _components)
        visit(*component);
    for (const auto& child : _children) {
        if (!child->_destroyed && (child->_activeSelf || search == Search::IncludeInactive))
            child->VisitComponents(search, visit);
    }
}

void Object::FailMissing(const std::type_info& type) const {
    Throw(ExceptionType::NullReference, "{} has no {}", Path(), TypeName(type));
}

} // namespace backline

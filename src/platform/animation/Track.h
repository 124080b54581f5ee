#pragma once

#include "platform/animation/Ease.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace backline {

/// One field's course over time: <Track field="Panel:CanvasGroup.Alpha" keys="0: 0, 0.2: 1 OutQuad"/>.
/// Numbers, vectors and colours glide between keys; any other kind of value switches at them.
class Track {
public:
    /// What one playing of a track remembers.
    struct Binding {
        Handle<Entity> Target;
        /// What a relative track adds to: the value before the track first touched it.
        std::optional<glm::vec4> Rest;
        /// What the key "*" stands for: the value when this playing began.
        std::optional<glm::vec4> Initial;
        const void* ShownKey = nullptr;
    };

    Track(const FieldContext& context, const Markup& markup);

    /// The name of the animated object; empty for the player's own.
    const std::string& TargetName() const { return _targetName; }
    float Length() const { return _keys.back().Time; }

    /// Throws Content when the object is null or lacks the component.
    Binding Bind(Object* object) const;
    void Apply(Binding& binding, float time) const;
    /// Tries every key that is only read when it is reached. Throws Content.
    void CheckKeys(const Binding& binding) const;

private:
    enum class Shape { Switched, Whole, Real, Vector2, Vector3, Vector4, Colour };

    struct Key {
        float Time = 0;
        /// Absent for "*".
        std::optional<glm::vec4> Value;
        /// The way from the key before.
        Ease Easing = Ease::Linear;
        Markup Text;
    };

    void ReadTarget(const Markup& field);
    Key ReadKey(const FieldContext& context, const Markup& keys, std::string_view text, Ease ease) const;
    void Switch(Entity& target, const Key& key) const;
    glm::vec4 Get(Entity& target) const;
    void Set(Entity& target, glm::vec4 value) const;

    Markup _field;
    std::weak_ptr<AssetSource> _source;
    std::string _targetName;
    std::string _className;
    std::string _memberName;
    const MemberInfo* _getter = nullptr;
    const MemberInfo* _setter = nullptr;
    Shape _shape = Shape::Switched;
    /// Set when only one coordinate or colour channel moves.
    std::optional<int> _channel;
    bool _isRelative = false;
    std::vector<Key> _keys;
};

} // namespace backline

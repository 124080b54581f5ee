/*
 * Parses one animated field with its timed keys, then writes the value for a given time into a
 * bound target. The constructor resolves the setter, getter and shape of the field first, because
 * reading the keys depends on them. Bind finds the target; Apply then blends through Get and Set,
 * with a vec4 for every shape that glides, or uses Switch for values that cannot be blended. What
 * changes during play lives in the Binding, not in the track.
 */
#include "platform/animation/Track.h"

#include "platform/base/Numbers.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/References.h"

namespace backline {
namespace {

constexpr auto None = std::string_view::npos;

std::optional<int> ChannelNamed(std::string_view name) {
    // Only single letters count, as find would also accept "xy" or an empty name. The remainder
    // below makes both spellings meet: g is at 5 and gives 1, like y.
    const auto index = name.size() == 1 ? std::string_view("xyzwrgba").find(name) : None;
    return index == None ? std::nullopt : std::optional<int>(index % 4);
}

} // namespace

Track::Track(const FieldContext& context, const Markup& markup)
    : _field(markup.Require("field")), _source(context.Source) {
    std::string unparsed;
    Ease ease = Ease::Linear;
    FieldMap fields(context, markup);
    fields("field", unparsed)("keys", unparsed)("ease", ease)("relative", _isRelative).RefuseUnknown();
    ReadTarget(_field);

    const Markup& keys = markup.Require("keys");
    for (const auto text : Split(keys.Text, ","))
        _keys.push_back(ReadKey(context, keys, text, ease));
    // Apply searches the keys by time and relies on this order and on there being at least one.
    // Equal times are allowed; the later key then wins.
    if (_keys.empty() || _keys.front().Time < 0 || !std::ranges::is_sorted(_keys, {}, &Key::Time))
        keys.Fail("a track needs keys, in the order of their times");

    // A relative track needs the initial value to add to, a "*" key stands for that value, and a
    // channel must preserve its neighbours.
    const bool readsBack =
        _isRelative || _channel || std::ranges::any_of(_keys, [](const Key& key) { return !key.Value; });
    if (readsBack && (!_getter || _shape == Shape::Switched))
        _field.Fail(fmt::format("{} cannot be read back as a number, a vector or a colour", _field.Text));
}

void Track::ReadTarget(const Markup& field) {
    const std::string_view text = field.Text;
    const auto colon = text.find(':');
    _targetName = colon == None ? "" : text.substr(0, colon);
    // Without a colon, None + 1 wraps round to 0 and the whole text is split. "Door:Image.Color.a"
    // gives the target Door, class Image, member Color and channel 3; a lone "x" stays a field
    // name.
    auto names = Split(text.substr(colon + 1), ".");
    if (names.size() > 1 && (_channel = ChannelNamed(names.back())))
        names.pop_back();
    if (names.empty() || names.size() > 2)
        field.Fail(fmt::format("\"{}\" must read [Object:][Class.]Field[.x]", text));
    _className = names.size() == 2 ? names.front() : "Object";
    _memberName = names.back();

    const TypeInfo* type = TypeInfo::Named(_className);
    _setter = type ? type->FindSetter(_memberName) : nullptr;
    if (!_setter)
        field.Fail(fmt::format("there is no field {}.{}", _className, _memberName));
    _getter = type->FindGetter(_memberName);

    const std::tuple<const std::type_info&, Shape, int> gliding[] = {
        {typeid(int), Shape::Whole, 1},         {typeid(float), Shape::Real, 1},
        {typeid(double), Shape::Real, 1},       {typeid(glm::vec2), Shape::Vector2, 2},
        {typeid(glm::vec3), Shape::Vector3, 3}, {typeid(glm::vec4), Shape::Vector4, 4},
        {typeid(Color), Shape::Colour, 4}};
    const ValueType& value = _setter->Type->Inner ? *_setter->Type->Inner : *_setter->Type;
    for (const auto& [id, shape, channels] : gliding) {
        if (*value.Id != id)
            continue;
        _shape = shape;
        // An empty channel compares less than any number, so whole fields pass. On a Vector2, z is
        // 2 and fails.
        if (_channel >= channels)
            field.Fail(fmt::format("{} has no such part", text));
    }
}

Track::Key Track::ReadKey(const FieldContext& context, const Markup& keys, std::string_view text, Ease ease) const {
    const auto colon = text.find(':');
    if (colon == None)
        keys.Fail(fmt::format("the key \"{}\" must read \"time: value [ease]\"", text));
    auto value = Trim(text.substr(colon + 1));
    const auto blank = value.rfind(' ');
    // In "0.5: 1 OutQuad" the last word replaces the track's ease. A value of one word is never
    // taken for an ease: without a blank the whole value is parsed, and the second test rejects
    // it.
    if (const auto own = ParseEnum<Ease>(value.substr(blank + 1)); own && blank != None) {
        ease = *own;
        value = Trim(value.substr(0, blank));
    }

    Key key{ReadField<float>(context, keys.Piece(text.substr(0, colon))), glm::vec4(0), ease, keys.Piece(value)};
    if (value == "*") {
        // No value stands for the target's initial one, which is known only when the track is
        // applied.
        key.Value.reset();
    } else if (_channel || _shape == Shape::Whole || _shape == Shape::Real) {
        // Fills all four parts, so that whichever channel Apply picks holds the number.
        key.Value = glm::vec4(ReadField<float>(context, key.Text));
    } else if (_shape == Shape::Colour) {
        key.Value = ReadField<Color>(context, key.Text).ToVector();
    } else if (_shape != Shape::Switched) {
        // A scale given as "x y" must not flatten the object.
        key.Value->z = _memberName == "Scale" && !_isRelative ? 1 : 0;
        const std::size_t size = _shape == Shape::Vector2 ? 2 : _shape == Shape::Vector3 ? 3 : 4;
        detail::ReadFloats(key.Text, {&key.Value->x, size});
    }
    return key;
}

Track::Binding Track::Bind(Object* object) const {
    if (!object)
        _field.Fail(fmt::format("there is no object \"{}\" to animate", _targetName));
    Entity* target = FindByTypeName(*object, _className);
    if (!target)
        _field.Fail(fmt::format("{} has no {} to animate", object->Name, _className));
    return {.Target = target};
}

void Track::Apply(Binding& binding, float time) const {
    Entity* target = binding.Target.Get();
    if (!target)
        return;
    // Finds the first key after `time`. With keys at 0, 1 and 3, time 1 blends from the key at 1
    // to the one at 3. Before the first key and after the last, both ends are the same key.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    const Key& from = next == _keys.begin() ? *next : *std::prev(next);
    const Key& to = next == _keys.end() ? from : *next;

    // While a key holds, the field is left to whoever else writes it.
    const Key* holding = &from == &to || _shape == Shape::Switched ? &from : nullptr;
    // A held key is written once. Gliding stores null here, so it writes each time, and a key
    // reached again afterwards is written anew.
    if (std::exchange(binding.ShownKey, holding) == holding && holding)
        return;
    if (_shape == Shape::Switched)
        return Switch(*target, from);

    // Must be read before the first Set, and is kept from then on; a later reading would take in
    // the track's own output.
    if (!binding.Initial && _getter)
        binding.Initial = Get(*target);
    // For a relative track that starts at 10, a key of 5 means 15, while "*" means 10.
    if (!binding.Rest)
        binding.Rest = _isRelative ? *binding.Initial : glm::vec4(0);
    const auto valueOf = [&](const Key& key) { return key.Value ? *key.Value + *binding.Rest : *binding.Initial; };
    // The ease belongs to the key being approached. From 0 at time 0 to 10 at time 2, Linear gives
    // 2.5 at 0.5.
    glm::vec4 value = glm::mix(valueOf(from), valueOf(to), Eased(to.Easing, InverseLerp(from.Time, to.Time, time)));
    if (_channel) {
        const float moved = value[*_channel];
        // Reads the field afresh, so that other writers' changes to the remaining channels
        // survive.
        value = Get(*target);
        value[*_channel] = moved;
    }
    Set(*target, value);
}

// Numeric keys were parsed on construction, but the text of switched ones is read only when
// applied. This therefore writes each of them into the target, which is left with the last.
void Track::CheckKeys(const Binding& binding) const {
    if (_shape != Shape::Switched || !binding.Target)
        return;
    for (const Key& key : _keys)
        Switch(*binding.Target, key);
}

void Track::Switch(Entity& target, const Key& key) const {
    // The member is read in the context of an object: the component's owner, or the target itself.
    const auto* component = dynamic_cast<Component*>(&target);
    Object& owner = component ? component->Owner() : static_cast<Object&>(target);
    ReadMember(target, {.Owner = &owner, .Source = _source.lock()}, key.Text, _memberName);
}

// Parts that the shape lacks stay 0.
glm::vec4 Track::Get(Entity& target) const {
    glm::vec4 result(0);
    _getter->Get(target, [&](ValueRef value) {
        if (_shape == Shape::Vector2)
            result = glm::vec4(value.As<glm::vec2>(), 0, 0);
        else if (_shape == Shape::Vector3)
            result = glm::vec4(value.As<glm::vec3>(), 0);
        else if (_shape == Shape::Vector4)
            result = value.As<glm::vec4>();
        else if (_shape == Shape::Colour)
            result = value.As<Color>().ToVector();
        else
            result.x = value.As<float>();
    });
    return result;
}

// Turns the vec4 back into the field's own type; whole numbers round, so 2.6 is written as 3. The
// last branch is for colours, since Apply sends switched values elsewhere.
void Track::Set(Entity& target, glm::vec4 value) const {
    const auto set = [&](const auto& typed) { _setter->Set(target, ValueRef(typed)); };
    if (_shape == Shape::Whole)
        set(RoundToInt(value.x));
    else if (_shape == Shape::Real)
        set(value.x);
    else if (_shape == Shape::Vector2)
        set(glm::vec2(value));
    else if (_shape == Shape::Vector3)
        set(glm::vec3(value));
    else if (_shape == Shape::Vector4)
        set(value);
    else
        set(Color{value.r, value.g, value.b, value.a});
}

} // namespace backline

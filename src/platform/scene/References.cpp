/*
 * Resolves the text by which templates refer to objects, components and operations. A path is
 * searched outwards from the object that owns the field, and a class name then picks the object
 * itself or one of its components. Wiring goes one step further and turns
 * "Object:Class.Operation(argument)" into a callable, with names, types and arguments checked
 * while the field is read and not when the event fires. What cannot be resolved fails through the
 * markup, which knows where it was written.
 */
#include "platform/scene/References.h"

#include "platform/base/TypeName.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace backline {
namespace {

constexpr auto None = std::string_view::npos;

Object& RequireObject(const FieldContext& context, const Markup& markup, std::string_view path) {
    Object* object = context.Owner ? FindNearest(*context.Owner, path) : nullptr;
    if (!object)
        markup.Fail(fmt::format("{}: there is no object \"{}\"", markup.Name, path));
    return *object;
}

Entity& RequireTyped(const Markup& markup, Object& object, std::string_view type) {
    Entity* entity = FindByTypeName(object, type);
    if (!entity)
        markup.Fail(fmt::format("{}: {} has no {}", markup.Name, object.Name, type));
    return *entity;
}

std::function<void(ValueRef)> ReadCall(const FieldContext& context, const Markup& markup, std::string_view text,
                                       const ValueType* passed) {
    const auto open = text.find('(');
    // For "Door:Lock.Open(3)" the head is "Door:Lock.Open", the call "Lock.Open" and the argument
    // "3". Cutting at the parenthesis first keeps a colon or dot inside the argument from being
    // taken for a separator. Without a colon, npos + 1 is 0 and the call is the whole head.
    const auto head = text.substr(0, open);
    const auto colon = head.find(':');
    const auto call = head.substr(colon + 1);
    const auto dot = call.find('.');
    if (dot == None || (open != None && !text.ends_with(')')))
        markup.Fail(fmt::format("\"{}\" must read [Object:]Class.Operation[(argument)]", text));

    Object& object = RequireObject(context, markup, colon == None ? "" : head.substr(0, colon));
    // The callable keeps a handle, so a call does nothing once the target is gone.
    const Handle<Entity> target = RequireTyped(markup, object, call.substr(0, dot));
    const MemberInfo* operation = target->GetTypeInfo().Find(call.substr(dot + 1));
    if (!operation || !operation->IsOperation)
        markup.Fail(fmt::format("{} is no operation", call));

    // Empty parentheses count as no argument, so "Lock.Open()" reads like "Lock.Open".
    const auto argument = open == None ? "" : text.substr(open + 1, text.size() - open - 2);
    if (!argument.empty()) {
        if (!operation->BindArgument)
            markup.Fail(fmt::format("{} takes no argument that XML can give", call));
        if (auto* checker = context.Check ? dynamic_cast<IChecksWiredCalls*>(target.Get()) : nullptr)
            checker->ExpectCall(call.substr(dot + 1), markup.Piece(argument));
        // The argument is bound once, here. The value that the event passes is ignored.
        return [target, bound = operation->BindArgument(context, markup.Piece(argument))](ValueRef) {
            if (target)
                bound(*target);
        };
    }
    // Without a fixed argument the event's own value is handed on, so its type must convert to
    // what the operation takes.
    if (operation->Type && !(passed && passed->ConvertsTo(*operation->Type)))
        markup.Fail(fmt::format("{} needs a {}", call, operation->Type->Name()));
    return [target, operation](ValueRef value) {
        if (target)
            operation->Set(*target, value);
    };
}

} // namespace

Object* FindNearest(Object& from, std::string_view path) {
    if (path.empty() || path == ".")
        return &from;
    const auto slash = path.find('/');
    const auto first = path.substr(0, slash);
    const auto rest = slash == None ? "" : path.substr(slash + 1);
    // The rest is searched from the parent outwards again, so "../Door" can also find a Door
    // further up. Going above a root gives null.
    if (first == "..")
        return from.Parent() ? FindNearest(*from.Parent(), rest) : nullptr;

    for (Object* scope = &from; scope; scope = scope->Parent()) {
        if (Object* match = scope->Find(path))
            return match;
        // An ancestor can itself be the first part of the path: from inside Panel, "Panel/Close"
        // finds the Close below that Panel. Matches below a scope come before the scope itself.
        if (Object* match = scope->Name != first ? nullptr : rest.empty() ? scope : scope->Find(rest))
            return match;
    }
    return nullptr;
}

Entity* FindByTypeName(Object& object, std::string_view type) {
    if (type == "Object")
        return &object;
    // A class name that is not registered gives null, just like a class the object lacks.
    if (const TypeInfo* wanted = TypeInfo::Named(type)) {
        for (const auto& component : object.Components()) {
            if (component->GetTypeInfo().Is(*wanted))
                return component.get();
        }
    }
    return nullptr;
}

Entity& detail::ResolveReference(const FieldContext& context, const Markup& markup, bool (*accepts)(Entity&),
                                 const std::type_info& wanted) {
    const std::string_view text = markup.Text;
    const auto colon = text.find(':');
    // ":Lock" leaves an empty path and so means the owner's own Lock.
    Object& object = RequireObject(context, markup, text.substr(0, colon));
    if (colon != None) {
        // A named component of the wrong type falls through to the failure below, and no other
        // component is tried.
        if (Entity& named = RequireTyped(markup, object, text.substr(colon + 1)); accepts(named))
            return named;
    } else if (accepts(object)) {
        return object;
    } else {
        for (const auto& component : object.Components()) {
            if (accepts(*component))
                return *component;
        }
    }
    markup.Fail(fmt::format("{}: {} has no {}", markup.Name, object.Name, TypeName(wanted)));
}

std::vector<std::function<void(ValueRef)>> detail::ReadWiring(const FieldContext& context, const Markup& markup,
                                                              const ValueType* passed) {
    std::vector<std::function<void(ValueRef)>> calls;
    // Calls keep the order in which they are written between the semicolons.
    for (const auto text : Split(markup.Text, ";"))
        calls.push_back(ReadCall(context, markup, text, passed));
    return calls;
}

} // namespace backline

#include "platform/base/Members.h"

#include "platform/base/Exception.h"
#include "platform/base/Global.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <ranges>

namespace backline {
namespace {

struct Registry {
    std::map<std::string_view, const TypeInfo& (*)()> Types;
};

std::string PublicName(std::string_view declared) {
    std::string name(declared.substr(declared.starts_with('_')));
    name[0] = static_cast<char>(std::toupper(name[0]));
    return name;
}

// From the back, so that a class's own member hides an inherited one.
template <class Predicate>
const MemberInfo* FindLast(std::span<const TypeInfo::Entry> members, Predicate matches) {
    const auto reversed = std::views::reverse(members);
    const auto entry = std::ranges::find_if(reversed, matches);
    return entry == reversed.end() ? nullptr : &entry->Info;
}

} // namespace

const TypeInfo& Reflected::StaticTypeInfo() {
    static const auto& info = *new TypeInfo("Reflected", nullptr, nullptr, {});
    return info;
}

detail::TypeRegistration::TypeRegistration(std::string_view name, const TypeInfo& (*type)()) {
    if (!Global<Registry>().Types.emplace(name, type).second)
        Throw(ExceptionType::InvalidOperation, "Two classes are registered as {}", name);
}

TypeInfo::TypeInfo(std::string_view name, const TypeInfo* base, Factory factory,
                   std::initializer_list<MemberInfo> members)
    : _name(name), _base(base), _factory(factory), _members(base ? base->_members : std::vector<Entry>()) {
    for (const MemberInfo& member : members)
        _members.push_back({PublicName(member.Declared), member});
}

const TypeInfo* TypeInfo::Named(std::string_view name) {
    const auto& types = Global<Registry>().Types;
    const auto entry = types.find(name);
    return entry == types.end() ? nullptr : &entry->second();
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Global<Registry>().Types)
        all.push_back(&type());
    return all;
}

bool TypeInfo::Is(const TypeInfo& other) const {
    return this == &other || (_base && _base->Is(other));
}

const MemberInfo* TypeInfo::Find(std::string_view name) const {
    return FindLast(_members, [&](const Entry& entry) { return entry.Name == name; });
}

const MemberInfo* TypeInfo::FindGetter(std::string_view name) const {
    return FindLast(_members, [&](const Entry& entry) { return entry.Name == name && entry.Info.Get; });
}

const MemberInfo* TypeInfo::FindSetter(std::string_view name) const {
    const auto* setter = FindLast(_members, [&](const Entry& entry) {
        const std::string_view own = entry.Name;
        return entry.Info.IsOperation && entry.Info.Type && own.starts_with("Set") && own.substr(3) == name;
    });
    return setter ? setter : FindLast(_members, [&](const Entry& entry) {
        return entry.Name == name && !entry.Info.IsOperation && (entry.Info.Set || entry.Info.Read);
    });
}

void ReadMember(Reflected& target, const FieldContext& context, const Markup& field, std::string_view name) {
    const TypeInfo& type = target.GetTypeInfo();
    const MemberInfo* member = type.FindSetter(name);
    if (!member)
        field.Fail(fmt::format("{} has no field {}", type.Name(), name));
    if (member->Read)
        member->Read(target, context, field);
    else if (member->BindArgument)
        member->BindArgument(context, field)(target);
    else
        field.Fail(fmt::format("{}.{} is a {}, which XML cannot give", type.Name(), name, member->Type->Name()));
}

void ReadMembers(Reflected& target, const FieldContext& context, const Markup& markup) {
    for (const Markup& field : markup.Children)
        ReadMember(target, context, field, field.Name);
}

} // namespace backline

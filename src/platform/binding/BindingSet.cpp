#include "platform/binding/BindingSet.h"

#include <fmt/format.h>

namespace backline {
namespace {

std::optional<std::string> FaultOf(const BindingSet::Entry& entry, const MemberInfo& member) {
    if (entry.ToTarget) {
        if (member.IsOperation)
            return "is an operation, not a value";
        if (!entry.Type && !member.Observable)
            return "announces no changes";
        if (entry.Type && !(member.Type && member.Type->ConvertsTo(*entry.Type)))
            return fmt::format("is a {}, not a {}", member.Type ? member.Type->Name() : "trigger", entry.Type->Name());
    }
    if (entry.FromTarget) {
        if (!member.Set && !member.Observable)
            return "cannot be written";
        if (member.Type && !(entry.Type && entry.Type->ConvertsTo(*member.Type)))
            return fmt::format("needs a {}", member.Type->Name());
    }
    return std::nullopt;
}

const MemberInfo* FindInClass(const TypeInfo& type, std::string_view path) {
    const auto dot = path.find('.');
    const MemberInfo* member = type.Find(path.substr(0, dot));
    if (!member || dot == std::string_view::npos)
        return member;
    const bool isObject = !member->IsOperation && member->Type && member->Type->ObjectType;
    return isObject ? FindMemberByPath(member->Type->ObjectType(), path.substr(dot + 1)) : nullptr;
}

} // namespace

void BindingSet::Trigger(std::string path, std::function<void()> target, FirstUpdate first) {
    _entries.push_back({std::move(path), nullptr, [target = std::move(target)](ValueRef) { target(); }, {}, first});
}

void BindingSet::Command(std::string path, const Event<>& event) {
    const auto connect = [&event](Sink send) { return event.Subscribe([send] { send({}); }); };
    _entries.push_back({std::move(path), nullptr, {}, connect});
}

void BindingSet::Command(std::string path, const Event<>& event, int parameter) {
    const auto connect = [&event, parameter](Sink send) {
        return event.Subscribe([send, parameter] { send(ValueRef(parameter)); });
    };
    _entries.push_back({std::move(path), &ValueTypeOf<int>, {}, connect});
}

std::vector<std::string> BindingSet::Faults(const TypeInfo& dataType) const {
    std::vector<std::string> faults;
    for (const Entry& entry : _entries) {
        const MemberInfo* member = FindMemberByPath(dataType, entry.Path);
        if (!member)
            faults.push_back(fmt::format("{} has no member {}", dataType.Name(), entry.Path));
        else if (const auto fault = FaultOf(entry, *member))
            faults.push_back(fmt::format("{}.{} {}", dataType.Name(), entry.Path, *fault));
    }
    return faults;
}

const MemberInfo* FindMemberByPath(const TypeInfo& root, std::string_view path) {
    if (const MemberInfo* member = FindInClass(root, path))
        return member;
    for (const TypeInfo* type : TypeInfo::All()) {
        if (const MemberInfo* member = type->Is(root) ? FindInClass(*type, path) : nullptr)
            return member;
    }
    return nullptr;
}

} // namespace backline

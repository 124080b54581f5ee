#pragma once

#include "model/commands/CmdBase.h"
#include "platform/base/Json.h"
#include "platform/base/OrderedMap.h"

namespace backline {

/// A JSON object that is written member by member: `Payload()("id", 3)("lvl", 1)`. Empty optionals are left out.
class Payload {
public:
    template <class T>
    Payload& operator()(const std::string& name, const T& value) {
        _members[name] = {ToJson(value)};
        return *this;
    }

    template <class T>
    Payload& operator()(const std::string& name, const std::optional<T>& value) {
        return value ? (*this)(name, *value) : *this;
    }

    /// Writes the member's name, or nothing for a value that has none.
    template <NamedEnum E>
    Payload& Named(const std::string& name, E value) {
        return EnumName(value).empty() ? *this : (*this)(name, EnumName(value));
    }

    /// Adds the versions of the build and of the static data.
    Payload& Versions();

    void MapJson(JsonMap& json);

private:
    OrderedMap<std::string, RawJson> _members;
};

/// One payload for each item, as `describe` makes it.
template <class Items, class Describe>
std::vector<Payload> PayloadsOf(const Items& items, Describe describe) {
    std::vector<Payload> payloads;
    for (const auto& item : items)
        payloads.push_back(describe(item));
    return payloads;
}

/// A telemetry event: its constructor fills `Input`, and executing it sends that with the versions. It reports nothing,
/// so never chain one.
class EventCmd : public CmdBase {
public:
    void Execute() override;

protected:
    explicit EventCmd(std::string name) : _name(std::move(name)) {}

    /// Sends `Input` as it is.
    void Send();

    Payload Input;

private:
    std::string _name;
};

/// A random id in the form 8-4-4-4-12, which ties the events of one concert, chest or draw together.
std::string NewGuid();

} // namespace backline

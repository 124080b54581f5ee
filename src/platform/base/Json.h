#pragma once

#include "platform/base/DateTime.h"
#include "platform/base/Exception.h"
#include "platform/base/Strings.h"
#include "platform/base/Traits.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

// A record names its members once, for reading and writing alike:
//
//     struct Reward {
//         ItemType Type{};
//         std::optional<int> Amount;
//         void MapJson(JsonMap& json) { json("type", Type)("a", Amount); }
//         void OnJsonRead(); // optional: runs after the members are read
//     };
//
// Members may be numbers, booleans, texts, enumerations (as integers), DateTime, RawJson, records, optionals and
// shared pointers (left out when empty), sequences, sets, maps (keyed by text, integer or enumeration) and tuples
// ("Item1"...). Unknown members and nulls are ignored; a wrong type throws Format, naming the member.

namespace backline {

/// Any JSON value, kept as its compact text. Empty stands for null.
struct RawJson {
    std::string Text;
    bool operator==(const RawJson&) const = default;
};

enum class JsonFormatting { Compact, Indented };

/// What a document from outside may hold, so that reading it costs what its bounds allow and no more.
struct JsonBounds {
    /// Values in the whole document, counted as the text is parsed: a larger one is never built.
    std::size_t Values = std::numeric_limits<std::size_t>::max();
    /// Items of any one list, or members of any one object.
    std::size_t Items = std::numeric_limits<std::size_t>::max();
};

/// A document beyond its bounds. The message names the bound and the member that passed it, and quotes nothing else.
class JsonTooLarge : public Exception {
public:
    explicit JsonTooLarge(const std::string& message) : Exception(ExceptionType::Format, message) {}
};

/// A value inside a parsed document.
class JsonReader {
public:
    explicit JsonReader(const nlohmann::ordered_json& node, std::string_view name = {},
                        std::size_t items = std::numeric_limits<std::size_t>::max())
        : _node(&node), _name(name), _items(items) {}

    bool IsNull() const;
    bool IsText() const;
    bool Boolean() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    double Real(double limit) const;
    const std::string& Text() const;
    DateTime Date() const;
    std::string Raw() const;
    void ExpectObject() const;
    /// Nothing when it is absent or null.
    std::optional<JsonReader> Member(std::string_view name) const;
    void ForEachMember(const std::function<void(std::string_view, JsonReader)>& visit) const;
    std::size_t ElementCount() const;
    JsonReader Element(std::size_t index) const;
    [[noreturn]] void Fail(std::string_view expected) const;

private:
    JsonReader Child(const nlohmann::ordered_json& node, std::string_view name) const {
        return JsonReader(node, name, _items);
    }
    /// Throws JsonTooLarge past the bound on items.
    void ExpectItems(std::size_t count) const;

    const nlohmann::ordered_json* _node;
    std::string_view _name;
    std::size_t _items;
};

/// A place inside a document that is being written.
class JsonWriter {
public:
    explicit JsonWriter(nlohmann::ordered_json& node) : _node(&node) {}

    void Boolean(bool value);
    void Integer(std::int64_t value);
    void Real(float value);
    void Real(double value);
    void Text(std::string_view value);
    void Raw(std::string_view json);
    void BeginObject();
    void BeginArray();
    /// Of an object that has no member of that name yet.
    JsonWriter Member(std::string_view name);
    JsonWriter Element();

private:
    nlohmann::ordered_json* _node;
};

template <class T>
void ReadJson(JsonReader json, T& value);
template <class T>
void WriteJson(JsonWriter json, const T& value);

template <class T>
concept JsonNullable = IsInstanceOf<T, std::optional> || IsInstanceOf<T, std::shared_ptr>;

/// What `MapJson` is handed: it reads or writes each member that it is shown.
class JsonMap {
public:
    explicit JsonMap(JsonReader reader) : _reader(reader) {}
    explicit JsonMap(JsonWriter writer) : _writer(writer) {}

    bool IsReading() const { return _reader.has_value(); }

    template <class T>
    JsonMap& operator()(std::string_view name, T& member) {
        if (!_reader) {
            if (IsPresent(member))
                WriteJson(_writer->Member(name), member);
        } else if (const auto json = _reader->Member(name)) {
            ReadJson(*json, member);
        }
        return *this;
    }

private:
    template <class T>
    static bool IsPresent(const T& member) {
        if constexpr (JsonNullable<T>)
            return static_cast<bool>(member);
        else if constexpr (std::same_as<T, RawJson>)
            return !member.Text.empty();
        else
            return true;
    }

    std::optional<JsonReader> _reader;
    std::optional<JsonWriter> _writer;
};

namespace detail {

void ParseJson(std::string_view text, JsonBounds bounds, const std::function<void(JsonReader)>& read);
std::string PrintJson(JsonFormatting formatting, const std::function<void(JsonWriter)>& write);

template <class T>
concept JsonRecord = requires(T& record, JsonMap& map) {
    record.MapJson(map);
};

template <class T>
concept JsonTuple = IsInstanceOf<T, std::tuple> || IsInstanceOf<T, std::pair>;

template <class Tuple>
void MapTuple(JsonMap map, Tuple& tuple) {
    int number = 0;
    std::apply([&](auto&... items) { (map("Item" + std::to_string(++number), items), ...); }, tuple);
}

template <class Key>
std::optional<Key> ParseJsonKey(std::string_view text) {
    if constexpr (std::is_enum_v<Key>) {
        if (const auto number = ParseNumber<std::underlying_type_t<Key>>(text))
            return static_cast<Key>(*number);
        if constexpr (NamedEnum<Key>)
            return ParseEnum<Key>(text);
        return std::nullopt;
    } else if constexpr (std::integral<Key>) {
        return ParseNumber<Key>(text);
    } else {
        return Key(text);
    }
}

template <class Key>
std::string JsonKey(const Key& key) {
    if constexpr (NamedEnum<Key>) {
        if (!EnumName(key).empty())
            return std::string(EnumName(key));
    }
    if constexpr (std::is_enum_v<Key> || std::integral<Key>)
        return std::to_string(static_cast<std::int64_t>(key));
    else
        return key;
}

} // namespace detail

template <class T>
void ReadJson(JsonReader json, T& value) {
    if (json.IsNull())
        return;
    if constexpr (std::same_as<T, bool>) {
        value = json.Boolean();
    } else if constexpr (std::integral<T>) {
        using Limits = std::numeric_limits<T>;
        value = static_cast<T>(json.Integer(Limits::min(), std::min<std::uint64_t>(Limits::max(), INT64_MAX)));
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(json.Real(std::numeric_limits<T>::max()));
    } else if constexpr (std::is_enum_v<T>) {
        const auto member = detail::ParseJsonKey<T>(json.IsText() ? json.Text() : json.Raw());
        if (!member)
            json.Fail("a member of its enumeration");
        value = *member;
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.Text();
    } else if constexpr (std::same_as<T, DateTime>) {
        value = json.Date();
    } else if constexpr (std::same_as<T, RawJson>) {
        value.Text = json.Raw();
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        typename T::value_type item{};
        ReadJson(json, item);
        value = std::move(item);
    } else if constexpr (IsInstanceOf<T, std::shared_ptr>) {
        auto item = std::make_shared<std::remove_const_t<typename T::element_type>>();
        ReadJson(json, *item);
        value = std::move(item);
    } else if constexpr (detail::JsonRecord<T>) {
        json.ExpectObject();
        JsonMap map(json);
        value.MapJson(map);
        if constexpr (requires { value.OnJsonRead(); })
            value.OnJsonRead();
    } else if constexpr (detail::JsonTuple<T>) {
        json.ExpectObject();
        detail::MapTuple(JsonMap(json), value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        value.clear();
        json.ForEachMember([&](std::string_view name, JsonReader member) {
            const auto key = detail::ParseJsonKey<typename T::key_type>(name);
            if (!key)
                member.Fail("a valid key");
            ReadJson(member, value[*key]);
        });
    } else {
        value.clear();
        for (std::size_t i = 0, count = json.ElementCount(); i < count; ++i) {
            typename T::value_type item{};
            ReadJson(json.Element(i), item);
            value.insert(value.end(), std::move(item));
        }
    }
}

template <class T>
void WriteJson(JsonWriter json, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        json.Boolean(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        json.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        json.Real(value);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        json.Text(value);
    } else if constexpr (std::same_as<T, DateTime>) {
        json.Text(value.ToIso());
    } else if constexpr (std::same_as<T, RawJson>) {
        json.Raw(value.Text);
    } else if constexpr (JsonNullable<T>) {
        if (value)
            WriteJson(json, *value);
    } else if constexpr (detail::JsonRecord<T>) {
        json.BeginObject();
        JsonMap map(json);
        // One mapping serves both ways, and a writing map only reads the members.
        const_cast<T&>(value).MapJson(map);
    } else if constexpr (detail::JsonTuple<T>) {
        json.BeginObject();
        detail::MapTuple(JsonMap(json), const_cast<T&>(value));
    } else if constexpr (requires { typename T::mapped_type; }) {
        json.BeginObject();
        for (const auto& [key, item] : value)
            WriteJson(json.Member(detail::JsonKey(key)), item);
    } else {
        json.BeginArray();
        for (const auto& item : value)
            WriteJson(json.Element(), item);
    }
}

/// Throws Format for text that is malformed, nested deeper than 64 levels, or holds what T cannot, and JsonTooLarge
/// for one beyond its bounds. "null" gives a default T: read an optional to tell the two apart.
template <class T>
T FromJson(std::string_view text, JsonBounds bounds) {
    T value{};
    detail::ParseJson(text, bounds, [&](JsonReader json) { ReadJson(json, value); });
    return value;
}

template <class T>
T FromJson(std::string_view text) {
    return FromJson<T>(text, JsonBounds{});
}

/// Nothing where `FromJson` would throw, and for "null".
template <class T>
std::optional<T> TryFromJson(std::string_view text) {
    try {
        return FromJson<std::optional<T>>(text);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

template <class T>
std::string ToJson(const T& value, JsonFormatting formatting = JsonFormatting::Compact) {
    return detail::PrintJson(formatting, [&](JsonWriter json) { WriteJson(json, value); });
}

} // namespace backline

#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Markup.h"
#include "platform/base/Strings.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <span>
#include <vector>

namespace backline {

/// Where a field is being read: the scene layer defines it, and this layer only passes it on.
struct FieldContext;

/// How a T is written in XML. Specialise it, with `static void Read(const FieldContext&, const Markup&, T&)`, in the
/// header that declares T. A reader fails through `Markup::Fail`.
template <class T>
struct FieldReader;

template <class T>
concept TemplateField = requires(const FieldContext& context, const Markup& markup, T& value) {
    FieldReader<T>::Read(context, markup, value);
};

template <TemplateField T>
T ReadField(const FieldContext& context, const Markup& markup) {
    T value{};
    FieldReader<T>::Read(context, markup, value);
    return value;
}

/// What a plain record's `void MapFields(FieldMap& fields) { fields("Scene", Scene)("Picture", Picture); }` is handed.
class FieldMap {
public:
    FieldMap(const FieldContext& context, const Markup& markup) : _context(context), _markup(markup) {}

    template <TemplateField T>
    FieldMap& operator()(std::string_view name, T& member) {
        _known.push_back(name);
        if (const Markup* field = _markup.Find(name))
            FieldReader<T>::Read(_context, *field, member);
        return *this;
    }

    void RefuseUnknown() const;

private:
    const FieldContext& _context;
    const Markup& _markup;
    std::vector<std::string_view> _known;
};

namespace detail {
bool ReadBoolean(const Markup& markup);
/// One number stands for all of them; a missing last one of three stays as it is.
void ReadFloats(const Markup& markup, std::span<float> values);
[[noreturn]] void FailField(const Markup& markup, std::string_view expected);
} // namespace detail

template <>
struct FieldReader<bool> {
    static void Read(const FieldContext&, const Markup& markup, bool& value) { value = detail::ReadBoolean(markup); }
};

template <>
struct FieldReader<std::string> {
    static void Read(const FieldContext&, const Markup& markup, std::string& value) { value = markup.Text; }
};

template <class T>
requires std::is_arithmetic_v<T>
struct FieldReader<T> {
    static void Read(const FieldContext&, const Markup& markup, T& value) {
        const auto number = ParseNumber<T>(Trim(markup.Text));
        if (!number)
            detail::FailField(markup, std::is_integral_v<T> ? "a whole number" : "a number");
        value = *number;
    }
};

/// A member's name, in any case.
template <NamedEnum T>
struct FieldReader<T> {
    static void Read(const FieldContext&, const Markup& markup, T& value) {
        std::string names = "one of";
        for (const auto& entry : EnumEntries<T>) {
            if (ToLower(entry.Name) == ToLower(markup.Text)) {
                value = entry.Value;
                return;
            }
            names.append(" ").append(entry.Name);
        }
        detail::FailField(markup, names);
    }
};

/// "x y z".
template <glm::length_t Size>
struct FieldReader<glm::vec<Size, float>> {
    static void Read(const FieldContext&, const Markup& markup, glm::vec<Size, float>& value) {
        detail::ReadFloats(markup, {&value.x, Size});
    }
};

template <TemplateField T>
struct FieldReader<std::optional<T>> {
    static void Read(const FieldContext& context, const Markup& markup, std::optional<T>& value) {
        value = ReadField<T>(context, markup);
    }
};

/// "a, b, c", or one child element (of any name) for each item.
template <TemplateField T>
struct FieldReader<std::vector<T>> {
    static void Read(const FieldContext& context, const Markup& markup, std::vector<T>& items) {
        items.clear();
        for (const Markup* element : markup.Elements())
            items.push_back(ReadField<T>(context, *element));
        for (const auto piece : Split(markup.Text, ","))
            items.push_back(ReadField<T>(context, markup.Piece(piece)));
    }
};

template <class T>
requires requires(T& record, FieldMap& fields) {
    record.MapFields(fields);
}
struct FieldReader<T> {
    static void Read(const FieldContext& context, const Markup& markup, T& record) {
        FieldMap fields(context, markup);
        record.MapFields(fields);
        fields.RefuseUnknown();
    }
};

} // namespace backline

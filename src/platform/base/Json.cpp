#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace backline {

using Json = nlohmann::ordered_json;

namespace {

constexpr int MaxDepth = 64;

// Copying and printing a document recurse, so depth is refused before anything is built.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (letter == '"')
            inText = !inText;
        else if (inText)
            i += letter == '\\';
        else if (letter == ']' || letter == '}')
            --depth;
        else if ((letter == '[' || letter == '{') && ++depth > MaxDepth)
            Throw(ExceptionType::Format, "JSON is nested deeper than {} levels", MaxDepth);
    }
}

Json Parse(std::string_view text) {
    CheckDepth(text);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        Throw(ExceptionType::Format, "Malformed JSON at byte {}", error.byte);
    } catch (const Json::exception&) {
        Throw(ExceptionType::Format, "JSON holds a number that is out of range");
    }
}

std::string Print(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace

bool JsonReader::IsNull() const {
    return _node->is_null();
}

bool JsonReader::IsText() const {
    return _node->is_string();
}

bool JsonReader::Boolean() const {
    if (!_node->is_boolean())
        Fail("true or false");
    return _node->get<bool>();
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
    const auto value = _node->is_number() ? _node->get<long double>() : NAN;
    if (!(value >= min && value <= max) || value != std::floor(value))
        Fail(fmt::format("an integer from {} to {}", min, max));
    return static_cast<std::int64_t>(value);
}

double JsonReader::Real(double limit) const {
    if (!_node->is_number() || std::abs(_node->get<double>()) > limit)
        Fail("a number");
    return _node->get<double>();
}

const std::string& JsonReader::Text() const {
    if (!IsText())
        Fail("a text");
    return _node->get_ref<const std::string&>();
}

DateTime JsonReader::Date() const {
    const auto date = DateTime::Parse(Text());
    if (!date)
        Fail("a date");
    return *date;
}

std::string JsonReader::Raw() const {
    return Print(*_node, -1);
}

void JsonReader::ExpectObject() const {
    if (!_node->is_object())
        Fail("an object");
}

std::optional<JsonReader> JsonReader::Member(std::string_view name) const {
    ExpectObject();
    for (const auto& [key, member] : _node->get_ref<const Json::object_t&>()) {
        if (key == name && !member.is_null())
            return JsonReader(member, key);
    }
    return std::nullopt;
}

void JsonReader::ForEachMember(const std::function<void(std::string_view, JsonReader)>& visit) const {
    ExpectObject();
    for (const auto& [key, member] : _node->get_ref<const Json::object_t&>())
        visit(key, JsonReader(member, key));
}

std::size_t JsonReader::ElementCount() const {
    if (!_node->is_array())
        Fail("a list");
    return _node->size();
}

JsonReader JsonReader::Element(std::size_t index) const {
    return JsonReader(_node->at(index), _name);
}

void JsonReader::Fail(std::string_view expected) const {
    if (_name.empty())
        Throw(ExceptionType::Format, "The JSON document must be {}", expected);
    Throw(ExceptionType::Format, "JSON member \"{}\" must be {}", _name, expected);
}

void JsonWriter::Boolean(bool value) {
    *_node = value;
}

void JsonWriter::Integer(std::int64_t value) {
    *_node = value;
}

void JsonWriter::Real(float value) {
    // Widening through the shortest text keeps 0.1f from being written as 0.10000000149.
    Real(ParseNumber<double>(fmt::to_string(value)).value_or(value));
}

void JsonWriter::Real(double value) {
    *_node = value;
}

void JsonWriter::Text(std::string_view value) {
    *_node = value;
}

void JsonWriter::Raw(std::string_view json) {
    if (!json.empty())
        *_node = Parse(json);
}

void JsonWriter::BeginObject() {
    *_node = Json::object();
}

void JsonWriter::BeginArray() {
    *_node = Json::array();
}

JsonWriter JsonWriter::Member(std::string_view name) {
    return JsonWriter((*_node)[std::string(name)]);
}

JsonWriter JsonWriter::Element() {
    return JsonWriter(_node->emplace_back());
}

void detail::ParseJson(std::string_view text, const std::function<void(JsonReader)>& read) {
    const Json document = Parse(text);
    read(JsonReader(document));
}

std::string detail::PrintJson(JsonFormatting formatting, const std::function<void(JsonWriter)>& write) {
    Json document;
    write(JsonWriter(document));
    return Print(document, formatting == JsonFormatting::Indented ? 2 : -1);
}

} // namespace backline

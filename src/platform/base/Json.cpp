/*
 * Reads and writes JSON through the nlohmann library while keeping its types and exceptions behind
 * JsonReader and JsonWriter. For reading, ParseJson has the Builder make a document from the
 * parser's events, then hands a JsonReader on its root to a callback; each reader checks the kind
 * of its value before giving it out. For writing, PrintJson gives a callback a JsonWriter on an
 * empty document, which is filled in place and then printed. Readers and writers only point into
 * that document, so none may be kept after the callback returns.
 */
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <unordered_map>

namespace backline {

using Json = nlohmann::ordered_json;

namespace {

// Counts open objects and arrays together: the 64th level is accepted and the 65th refused.
constexpr int MaxDepth = 64;
/// An object with fewer keys is searched for a key; a larger one keeps an index of them.
constexpr std::size_t IndexedKeys = 32;

/// Builds a document as the parser reads it, in time that grows with the text alone: the library's own builder searches
/// all the keys before each new one. A key that comes again keeps its place and takes the later value. Stops at the
/// value past its bound, so that a document costs no more than that many.
class Builder {
public:
    Builder(Json& root, std::size_t maxValues) : _root(root), _valuesLeft(maxValues) {}

    bool null() { return Place(nullptr); }
    bool boolean(bool value) { return Place(value); }
    bool number_integer(Json::number_integer_t value) { return Place(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Place(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Place(value); }
    bool string(std::string& value) { return Place(std::move(value)); }
    // JSON text has no binary values; the parser's interface merely demands the method.
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // Finds or makes the slot that the next value fills. The index is built once, when a key
    // arrives at an object that already holds 32, and is kept up from then on. A position equal to
    // the member count means that the key is new.
    bool key(std::string& name) {
        Container& open = _open.back();
        auto& members = open.Node->get_ref<Json::object_t&>();
        std::size_t at = members.size();
        if (!open.Keys.empty() || members.size() >= IndexedKeys) {
            if (open.Keys.empty())
                for (std::size_t i = 0; i < members.size(); ++i)
                    open.Keys.emplace(members.begin()[i].first, i);
            // Copies the name into the index, which must come before the name is moved into the
            // member below.
            at = open.Keys.try_emplace(name, at).first->second;
        } else {
            at = std::ranges::find(members, name, &Json::object_t::value_type::first) - members.begin();
        }
        if (at == members.size())
            members.emplace_back(std::move(name), nullptr);
        _member = &members.begin()[at].second;
        return true;
    }

    // The parser reports a number such as 1e999 as another type of error than malformed text,
    // which is what tells the two messages apart.
    template <class Error>
    bool parse_error(std::size_t, const std::string&, const Error& error) {
        // The library's own message quotes the text, which may hold a secret.
        if constexpr (std::same_as<Error, Json::parse_error>)
            _failure = fmt::format("Malformed JSON at byte {}", error.byte);
        else
            _failure = "JSON holds a number that is out of range";
        return false;
    }

    const std::string& Failure() const { return _failure; }
    bool IsTooLarge() const { return _isTooLarge; }

private:
    // An object or array whose end has not been read yet. Node stays valid although it points into
    // the parent's storage, because the parent gets no further items until this one closes.
    struct Container {
        Json* Node;
        std::unordered_map<std::string, std::size_t> Keys;
    };

    // Puts a value where the parser stands: at the root when nothing is open, at the end of an
    // open list, or in the slot that `key` chose, replacing the earlier value of a repeated key.
    Json* Add(Json value) {
        if (_open.empty())
            return &(_root = std::move(value));
        Json& parent = *_open.back().Node;
        if (parent.is_array())
            return &parent.emplace_back(std::move(value));
        return &(*_member = std::move(value));
    }

    // Counts each object and list as one value besides what it holds, so [1,2] costs 3. Under a
    // bound of 2 the second number is refused, and _values then equals the bound, which the
    // message gives.
    bool Count() {
        if (_valuesLeft-- == 0) {
            _failure = fmt::format("JSON may hold at most {} values", _values);
            _isTooLarge = true;
            return false;
        }
        ++_values;
        return true;
    }

    bool Place(Json value) {
        if (!Count())
            return false;
        Add(std::move(value));
        return true;
    }

    // Copying, printing and freeing a document recurse, so depth is refused before it is built.
    bool Open(Json value) {
        if (!Count())
            return false;
        if (_open.size() == MaxDepth) {
            _failure = fmt::format("JSON is nested deeper than {} levels", MaxDepth);
            return false;
        }
        // Add runs before the push, so it still sees the parent as the innermost container.
        _open.push_back({Add(std::move(value)), {}});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Json& _root;
    std::vector<Container> _open;
    // Valid only from a key to its value, since the next key may move the members.
    Json* _member = nullptr;
    std::size_t _valuesLeft;
    std::size_t _values = 0;
    std::string _failure;
    bool _isTooLarge = false;
};

Json Parse(std::string_view text, std::size_t maxValues = std::numeric_limits<std::size_t>::max()) {
    Json document;
    Builder builder(document, maxValues);
    if (!Json::sax_parse(text, &builder)) {
        // Both are Exceptions of type Format, so a caller who does not care about the bound can
        // catch them alike.
        if (builder.IsTooLarge())
            throw JsonTooLarge(builder.Failure());
        Throw(ExceptionType::Format, "{}", builder.Failure());
    }
    return document;
}

std::string Print(const Json& json, int indent) {
    // Text that is not valid UTF-8 gets replacement characters, where the library would otherwise
    // throw. An indent of -1 prints everything on one line.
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
    // Anything but a number becomes NaN, which fails the comparisons below, so one test refuses
    // wrong kinds, values out of range and fractions. 3.0 is accepted as 3, and 3.5 is not.
    const auto value = _node->is_number() ? _node->get<long double>() : NAN;
    if (!(value >= min && value <= max) || value != std::floor(value))
        Fail(fmt::format("an integer from {} to {}", min, max));
    return static_cast<std::int64_t>(value);
}

double JsonReader::Real(double limit) const {
    // The limit is the largest value of the type being read, so 1e39 is refused for a float
    // instead of overflowing it.
    if (!_node->is_number() || std::abs(_node->get<double>()) > limit)
        Fail("a number");
    return _node->get<double>();
}

// The reference points into the document and lasts no longer than it.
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
    ExpectItems(_node->size());
}

std::optional<JsonReader> JsonReader::Member(std::string_view name) const {
    ExpectObject();
    for (const auto& [key, member] : _node->get_ref<const Json::object_t&>()) {
        // Treating null as absent leaves the caller's value as it was.
        if (key == name && !member.is_null())
            return Child(member, key);
    }
    return std::nullopt;
}

// Visits null members too, unlike Member, so a map being read gets a default item for such a key.
void JsonReader::ForEachMember(const std::function<void(std::string_view, JsonReader)>& visit) const {
    ExpectObject();
    for (const auto& [key, member] : _node->get_ref<const Json::object_t&>())
        visit(key, Child(member, key));
}

std::size_t JsonReader::ElementCount() const {
    if (!_node->is_array())
        Fail("a list");
    ExpectItems(_node->size());
    return _node->size();
}

// Expects an index below ElementCount, which has also checked that this is a list; otherwise the
// library throws an exception of its own. An element carries the name of its list, so that a
// failure can say where it lies.
JsonReader JsonReader::Element(std::size_t index) const {
    return Child(_node->at(index), _name);
}

void JsonReader::ExpectItems(std::size_t count) const {
    if (count <= _items)
        return;
    if (_name.empty())
        throw JsonTooLarge(fmt::format("The JSON document may hold at most {} items", _items));
    throw JsonTooLarge(fmt::format("JSON member \"{}\" may hold at most {} items", _name, _items));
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

// Parses the text again, so malformed JSON throws Format here and cannot spoil the output. Empty
// text leaves the node as it is, which is null for a new member or element.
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
    // Appended without a search, which would cost a large map the square of its size.
    auto& members = _node->get_ref<Json::object_t&>();
    // The new writer points into the member storage, which the next call may move, so a member
    // must be finished before another is begun. BeginObject must have come first.
    return JsonWriter(members.emplace_back(std::string(name), nullptr).second);
}

// As with Member, finish one element before asking for the next. BeginArray comes first so that an
// empty list prints as [] and not as null.
JsonWriter JsonWriter::Element() {
    return JsonWriter(_node->emplace_back());
}

void detail::ParseJson(std::string_view text, JsonBounds bounds, const std::function<void(JsonReader)>& read) {
    // The bound on values acts during parsing; the one on items acts as the readers reach each
    // object or list.
    const Json document = Parse(text, bounds.Values);
    read(JsonReader(document, {}, bounds.Items));
}

std::string detail::PrintJson(JsonFormatting formatting, const std::function<void(JsonWriter)>& write) {
    // Starts as null, which is what gets printed when the callback writes nothing, as for an empty
    // optional.
    Json document;
    write(JsonWriter(document));
    return Print(document, formatting == JsonFormatting::Indented ? 2 : -1);
}

} // namespace backline

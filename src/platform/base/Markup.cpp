#include "platform/base/Markup.h"

#include "platform/base/Exception.h"

#include <pugixml.hpp>

#include <algorithm>
#include <utility>

namespace backline {
namespace {

class Converter {
public:
    Converter(std::string_view xml, std::string_view file) : _file(std::make_shared<std::string>(file)) {
        for (auto at = xml.find('\n'); at != std::string_view::npos; at = xml.find('\n', at + 1))
            _lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
    }

    int LineAt(std::ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin());
    }

    Markup Convert(pugi::xml_node element) const {
        Markup markup{element.name(), element.child_value(), {}, false, _file, LineAt(element.offset_debug())};
        for (const auto attribute : element.attributes()) {
            if (markup.Find(attribute.name()))
                markup.Fail(fmt::format("{} is given twice", attribute.name()));
            markup.Children.push_back({attribute.name(), attribute.value(), {}, true, _file, markup.Line});
        }
        for (const auto child : element.children()) {
            if (child.type() == pugi::node_element)
                markup.Children.push_back(Convert(child));
        }
        return markup;
    }

private:
    std::shared_ptr<const std::string> _file;
    std::vector<std::ptrdiff_t> _lineEnds;
};

} // namespace

Markup Markup::Parse(std::string_view xml, std::string_view file) {
    const Converter converter(xml, file);
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!result)
        Throw(ExceptionType::Content, "{}:{}: {}", file, converter.LineAt(result.offset), result.description());
    return converter.Convert(document.document_element());
}

const Markup* Markup::Find(std::string_view name) const {
    const auto child = std::ranges::find(Children, name, &Markup::Name);
    return child == Children.end() ? nullptr : &*child;
}

Markup* Markup::Find(std::string_view name) {
    return const_cast<Markup*>(std::as_const(*this).Find(name));
}

const Markup& Markup::Require(std::string_view name) const {
    const Markup* child = Find(name);
    if (!child)
        Fail(fmt::format("{} needs {}", Name, name));
    return *child;
}

std::string_view Markup::TextOf(std::string_view name, std::string_view fallback) const {
    const Markup* child = Find(name);
    return child ? child->Text : fallback;
}

std::vector<const Markup*> Markup::Elements() const {
    std::vector<const Markup*> elements;
    for (const Markup& child : Children) {
        if (!child.IsAttribute)
            elements.push_back(&child);
    }
    return elements;
}

Markup Markup::Piece(std::string_view text) const {
    return {Name, std::string(text), {}, true, File, Line};
}

std::string Markup::Where() const {
    return fmt::format("{}:{}", File ? *File : "?", Line);
}

void Markup::Fail(std::string_view message) const {
    Throw(ExceptionType::Content, "{}: {}", Where(), message);
}

} // namespace backline

/*
 * Parses a tagged text in one pass into plain UTF-8 and spans of style. The parser keeps the style
 * that the tags so far have set, and each stretch of letters or picture closes a span with the
 * style of that moment. Spans store only their end in the plain text, so they must be added in
 * order and after their characters.
 */
#include "platform/render/text/RichText.h"

#include "platform/base/Strings.h"
#include "platform/render/text/Fonts.h"
#include "platform/render/text/Icons.h"
#include "platform/render/text/TextTheme.h"

#include <glib.h>

namespace backline {
namespace {

constexpr std::string_view ObjectReplacement = "\uFFFC";

using GlibString = std::unique_ptr<char, decltype(&g_free)>;

/// Turkish keeps the dot on a capital i. GLib would go by the process's locale, not by the game's language.
GlibString Capitals(const char* letters) {
    if (Fonts::Language() != "tr")
        return {g_utf8_strup(letters, -1), g_free};
    // The dotted capital goes in before the rest is raised; afterwards an i and a dotless ı would
    // both be I.
    return {g_utf8_strup(ReplaceAll(letters, "i", "İ").c_str(), -1), g_free};
}

/// The values of the open tags of one kind, without allocating. Deeper nesting overwrites the innermost.
template <class T>
class TagStack {
public:
    explicit TagStack(T outermost) { _values[0] = outermost; }

    void Open(T value) { _values[_depth = std::min(_depth + 1, _values.size() - 1)] = value; }
    // A close without an open does nothing, so the outermost value in slot 0 stays.
    void Close() { _depth -= _depth > 0; }
    const T& Top() const { return _values[_depth]; }

private:
    std::array<T, 8> _values{};
    std::size_t _depth = 0;
};

class Parser {
public:
    Parser(RichText& result, const TextStyle& style) : _result(result), _style(style) {}

    void Run(std::string_view text) {
        std::size_t literal = 0;
        std::size_t open = _style.RichText ? text.find('<') : text.npos;
        for (; open != text.npos; open = text.find('<', open + 1)) {
            const std::size_t close = text.find('>', open);
            if (close == text.npos)
                break;
            // Letters before the tag are added first, so that they keep the old style. After an
            // unknown tag the search goes on just past its opening bracket, so a stray bracket
            // does not hide a real tag that follows.
            AddLetters(text.substr(literal, open - literal));
            literal = ApplyTag(text.substr(open + 1, close - open - 1)) ? close + 1 : open;
        }
        AddLetters(text.substr(literal));
        // `SpanAt` needs at least one span, even for an empty text.
        if (_result.Spans.empty())
            EndSpan();
    }

private:
    bool ApplyTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        if (equals != tag.npos)
            return OpenWithValue(tag.substr(0, equals), tag.substr(equals + 1));
        // Bold and italic are flags and do not nest: one closing tag ends them, however many were
        // opened.
        if (tag == "b" || tag == "/b")
            _bold = tag == "b";
        else if (tag == "i" || tag == "/i")
            _italic = tag == "i";
        else if (tag == "/color")
            _colors.Close();
        else if (tag == "/size")
            _scales.Close();
        else if (tag == "br")
            AddLetters("\n");
        else
            return false;
        return true;
    }

    bool OpenWithValue(std::string_view name, std::string_view value) {
        if (name == "size")
            return OpenSize(value);
        if (name == "icon")
            return AddPicture(FindIcon(value), true);
        if (name == "sprite")
            return AddPicture(TextTheme::InlineSprite(ParseNumber<int>(value).value_or(-1)), false);
        const auto color = name == "color" ? Color::Parse(value) : std::nullopt;
        if (color)
            _colors.Open(color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        const auto number = ParseNumber<float>(value.substr(0, value.size() - percent));
        if (!number || !(*number > 0))
            return false;
        _result.DependsOnSize |= !percent;
        // In a style of size 20, both "30" and "150%" give 1.5. Scales are relative to the style,
        // not to the tag outside.
        _scales.Open(std::clamp(*number / (percent ? 100 : _style.Size), 0.1f, 10.0f));
        return true;
    }

    bool AddPicture(std::shared_ptr<const Sprite> picture, bool takesFill) {
        if (!picture)
            return false;
        _result.Plain += ObjectReplacement;
        RichText::Span& span = EndSpan();
        span.Picture = std::move(picture);
        span.PictureTakesFill = takesFill;
        return true;
    }

    void AddLetters(std::string_view letters) {
        if (letters.empty())
            return;
        // Repair and capitals can both change the number of bytes, so spans are measured in
        // `Plain` and not in the input.
        GlibString valid(g_utf8_make_valid(letters.data(), static_cast<gssize>(letters.size())), g_free);
        if (_style.Uppercase)
            valid = Capitals(valid.get());
        _result.Plain += valid.get();
        EndSpan();
    }

    RichText::Span& EndSpan() {
        return _result.Spans.emplace_back(
            RichText::Span{_result.Plain.size(), _scales.Top(), _bold, _italic, _colors.Top()});
    }

    RichText& _result;
    const TextStyle& _style;
    TagStack<float> _scales{1};
    TagStack<std::optional<Color>> _colors{std::nullopt};
    bool _bold = false;
    bool _italic = false;
};

} // namespace

void RichText::Parse(std::string_view text, const TextStyle& style) {
    Plain.clear();
    Spans.clear();
    DependsOnSize = false;
    Parser(*this, style).Run(text);
}

const RichText::Span& RichText::SpanAt(std::size_t byte) const {
    // Searches all spans but the last for the first that ends beyond the byte, and otherwise falls
    // back on the last. With ends at 3 and 5, byte 3 belongs to the second.
    return *std::ranges::upper_bound(Spans.begin(), Spans.end() - 1, byte, {}, &Span::End);
}

} // namespace backline

/*
 * Reads anchors, sizes and insets from the text of markup. Each reader accepts a few fixed forms
 * and reports anything else through FailField, with a phrase that says what was expected.
 */
#include "platform/canvas/LayoutRect.h"

namespace backline {
namespace {

std::vector<float> Numbers(const Markup& markup, std::string_view expected) {
    std::vector<float> numbers;
    for (const auto word : Split(markup.Text, " ")) {
        const auto number = ParseNumber<float>(word);
        // The number is dereferenced next, so this relies on FailField not returning.
        if (!number)
            detail::FailField(markup, expected);
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace

void FieldReader<Anchors>::Read(const FieldContext&, const Markup& markup, Anchors& anchors) {
    // The order matters: rows from bottom to top, each from left to right, because the index is
    // turned into a point.
    constexpr std::string_view Names[] = {"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                          "right",       "top-left", "top",          "top-right"};
    // An unknown name gives an index equal to the array's size and goes on to be read as numbers.
    if (const auto index = std::ranges::find(Names, ToLower(markup.Text)) - Names; index < std::ssize(Names)) {
        // "top-left" has index 6: column 0 and row 2, halved to (0, 1).
        const glm::vec2 point = glm::vec2(index % 3, index / 3) / 2.0f;
        anchors = {point, point};
        return;
    }
    constexpr auto Expected = "a place such as top-left, center or bottom, or 2 or 4 fractions";
    const auto numbers = Numbers(markup, Expected);
    if (numbers.size() != 2 && numbers.size() != 4)
        detail::FailField(markup, Expected);
    // With two numbers, size() - 2 is 0, so both ends are the same point. "0 0 1 0.5" spans from
    // (0, 0) to (1, 0.5).
    anchors = {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
}

void FieldReader<LayoutSize>::Read(const FieldContext&, const Markup& markup, LayoutSize& size) {
    constexpr auto Expected = "a width and a height, each a number, fit, fill or auto";
    const auto words = Split(markup.Text, " ");
    if (words.empty() || words.size() > 2)
        detail::FailField(markup, Expected);
    // Clears what was set before; "auto" keeps the mode from this reset and so needs no branch.
    size = {};
    for (int axis = 0; axis < 2; ++axis) {
        // A single word serves both axes, so "fit" means "fit fit".
        const auto word = axis == 0 ? words.front() : words.back();
        if (const auto length = ParseNumber<float>(word)) {
            size.Modes[axis] = SizeMode::Fixed;
            size.Lengths[axis] = *length;
        } else if (word == "fit" || word == "fill") {
            size.Modes[axis] = word == "fit" ? SizeMode::Fit : SizeMode::Fill;
        } else if (word != "auto") {
            detail::FailField(markup, Expected);
        }
    }
}

void FieldReader<Insets>::Read(const FieldContext&, const Markup& markup, Insets& insets) {
    constexpr auto Expected = "one number, \"x y\" or \"left top right bottom\"";
    const auto numbers = Numbers(markup, Expected);
    // Low is left and bottom, High is right and top: "1 2 3 4" gives (1, 4) and (3, 2). Below, a
    // single number is both front and back, and so fills all four sides.
    if (numbers.size() == 4)
        insets = {{numbers[0], numbers[3]}, {numbers[2], numbers[1]}};
    else if (numbers.size() == 1 || numbers.size() == 2)
        insets.Low = insets.High = {numbers.front(), numbers.back()};
    else
        detail::FailField(markup, Expected);
}

} // namespace backline

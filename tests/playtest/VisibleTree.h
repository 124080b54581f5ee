#pragma once

#include "platform/render/Rect.h"
#include "platform/scene/Object.h"

#include <optional>

namespace backline {

class Playtest;

/// The objects that are active and not faded out, as a script names them: "Name", "Ancestor/Name", "Name[2]".
std::vector<Object*> FindVisible(std::string_view name);
/// The texts on and below an object as they are shown, joined by spaces.
std::string ShownText(const Object& object);
/// What a player reads or looks at: a text's lines, words painted into a picture, or a picture that the content brings,
/// as a city's skyline, a song's cover or a performer; the interface's own art is scenery.
struct Shown {
    enum Kind { Line, PaintedWords, Picture };
    Kind Is;
    Object* Owner;
    /// The words in quotes, or which picture.
    std::string What;
    /// Around it, in screen pixels.
    Rect Box;
};
/// Each visible text below the roots, and each visible image's painted words and picture.
std::vector<Shown> VisibleThings();
/// The rectangles, in screen pixels, in which an object and the visible objects below it draw something.
std::vector<Rect> DrawnRects(const Object& object);
/// A pixel at which a finger would reach the object's control, or its collider, right now.
std::optional<glm::vec2> TouchPoint(Object& object);
/// Steps until an object of that name stands still and would take a touch, and gives the pixel to touch.
glm::vec2 WaitForTouchPoint(Playtest& test, const std::string& name);
/// One line for each visible object, with its rectangle in a screenshot's pixels, and its text.
std::string DescribeTree();
/// A rectangle as the tree shows it, in a screenshot's pixels: "[left,top widthxheight]".
std::string DescribeRect(const Rect& box);

} // namespace backline

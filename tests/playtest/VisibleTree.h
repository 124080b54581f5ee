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
/// Words that a player reads: a text's lines, or words painted into a picture.
struct ShownWords {
    Object* Owner;
    std::string Text;
    /// Around them, in screen pixels.
    Rect Box;
};
/// Each visible text below the roots, and each visible image's painted words.
std::vector<ShownWords> VisibleTexts();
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

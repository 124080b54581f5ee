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
/// What a player reads or looks at: a text's lines, words painted into a picture, a picture that the content brings (a
/// city's skyline, a song's cover, a performer), an icon, a control (a tab, a tile, an arrow, a pin), or a landmark
/// that a renderer draws (the dots of a route). The rest of the interface's own art is scenery.
struct Shown {
    enum Kind { Line, PaintedWords, Picture, Icon, Control, Landmark };
    Kind Is;
    Object* Owner;
    /// The words in quotes, or which picture.
    std::string What;
    /// Around it, in screen pixels.
    Rect Box;
};
/// Each visible text below the roots, and each visible image's painted words and picture.
std::vector<Shown> VisibleThings();
/// An object that draws something, and its rectangle in screen pixels.
struct DrawnPart {
    const Object* Owner;
    Rect Box;
};
/// The object and the visible objects below it that draw something.
std::vector<DrawnPart> DrawnParts(const Object& object);
/// The rectangles, in screen pixels, in which an object and the visible objects below it draw something.
std::vector<Rect> DrawnRects(const Object& object);
/// Something on a canvas that hides what is drawn before it, as a badge or a panel does, but not a shade.
struct Opaque {
    Object* Owner;
    Rect Box;
};
/// Each visible object that draws an opaque panel or image.
std::vector<Opaque> OpaqueThings();
/// A pixel at which a finger would reach the object's control, or its collider, right now.
std::optional<glm::vec2> TouchPoint(Object& object);
/// Steps until an object of that name stands still and would take a touch, and gives the pixel to touch.
glm::vec2 WaitForTouchPoint(Playtest& test, const std::string& name);
/// One line for each visible object, with its rectangle in a screenshot's pixels, and its text.
std::string DescribeTree();
/// A rectangle as the tree shows it, in a screenshot's pixels: "[left,top widthxheight]".
std::string DescribeRect(const Rect& box);

} // namespace backline

#pragma once

#include "platform/canvas/graphics/Graphic.h"
#include "platform/render/Sprite.h"

#include <optional>

namespace backline {

enum class ImageFit {
    /// Whole, undistorted, and as large as the rectangle allows.
    Contain,
    /// Undistorted, and cropped to cover the rectangle.
    Cover,
    Stretch,
    /// Stretched between the sprite's borders.
    Sliced,
    Tiled,
};
BACKLINE_ENUM(ImageFit, Contain, Cover, Stretch, Sliced, Tiled)

/// Where a partly filled image starts. `Clockwise` starts at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise };
BACKLINE_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise)

/// A picture, tinted by its colour. Without a sprite it shows nothing.
class Image : public Graphic {
    BACKLINE_TYPE(Graphic);

public:
    ImageFit Fit = ImageFit::Contain;
    /// Where it sits when `Contain` leaves room, and what `Cover` keeps.
    Anchors Align;
    /// Rounds the corners; the picture then covers the rectangle from its middle.
    glm::vec4 Radius{0};
    /// The share that shows, from 0 to 1.
    float FillAmount = 1;
    backline::FillFrom FillFrom = backline::FillFrom::Left;
    /// Adds light instead of covering.
    bool Additive = false;

    const std::shared_ptr<backline::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<backline::Sprite> sprite);

    /// The painted words of its sprite (`SpriteShape::Words`) as drawn, in its rectangle's coordinates. None when the
    /// picture is sliced or tiled, which moves words apart.
    std::vector<PaintedWords> Words() const;
    /// Where it draws its whole picture, in its rectangle's coordinates. None when it has no sprite, or when the sprite
    /// is sliced or tiled into a frame or a pattern rather than shown as a picture.
    std::optional<Rect> Picture() const;

    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Draw(Painter& painter) override;

private:
    Rect PictureRect() const;
    void DrawWhole(Painter& painter, const Rect& rect) const;

    std::shared_ptr<backline::Sprite> _sprite;
};

/// A Material Design icon, written as its name.
struct IconName {
    std::shared_ptr<Sprite> Picture;
};

template <>
struct FieldReader<IconName> {
    static void Read(const FieldContext& context, const Markup& markup, IconName& icon);
};

/// An image that starts in the colour of text.
class Icon : public Image {
    BACKLINE_TYPE(Image);

public:
    Icon();

    void SetName(IconName icon) { SetSprite(std::move(icon.Picture)); }
};

} // namespace backline

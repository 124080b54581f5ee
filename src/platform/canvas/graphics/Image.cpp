/*
 * Fits a sprite into a rectangle, draws it and tells the layout what size it asks for. PictureRect
 * decides where the picture lies, and drawing, Picture and Words all start from it, so reported
 * positions follow the painted ones. Draw handles the partial fill and leaves the choice of
 * painter call to DrawWhole. An icon differs only in its first colour and in finding its sprite by
 * name.
 */
#include "platform/canvas/graphics/Image.h"

#include "platform/render/Painter.h"

namespace backline {

BACKLINE_MEMBERS(Image, Fit, Align, Radius, FillAmount, FillFrom, Additive, Sprite, SetSprite);
BACKLINE_MEMBERS(Icon, SetName);

void Image::SetSprite(std::shared_ptr<backline::Sprite> sprite) {
    if (sprite != _sprite) {
        _sprite = std::move(sprite);
        MarkDirty();
    }
}

// An image that fills its parent is a backdrop, and must not make that parent as large as the picture.

float Image::ContentWidth() {
    const LayoutRect& rect = Layout();
    if (!_sprite || rect.Mode(0) != SizeMode::Fit)
        return 0;
    const glm::vec2 size = _sprite->Size();
    // A fixed height sets the width by the picture's proportions: a 200 by 100 sprite at height 50
    // asks for 100.
    return rect.Mode(1) == SizeMode::Fixed ? rect.SizeDelta().y * size.x / size.y : size.x;
}

float Image::ContentHeight(float width) {
    return _sprite && Layout().Mode(1) == SizeMode::Fit ? width * _sprite->Size().y / _sprite->Size().x : 0;
}

Rect Image::PictureRect() const {
    const Rect box = Layout().ContentRect();
    if (Fit != ImageFit::Contain)
        return box;
    // The smaller scale lets both sides fit. A 200 by 100 sprite in a 100 by 100 box becomes 100
    // by 50, and an Align of 0.5 leaves 25 below it. Callers must have checked that there is a
    // sprite.
    const glm::vec2 scales = box.Size() / _sprite->Size();
    const glm::vec2 size = _sprite->Size() * std::min(scales.x, scales.y);
    const glm::vec2 corner = glm::mix(box.Min, box.Max - size, Align.Min);
    return {corner, corner + size};
}

std::optional<Rect> Image::Picture() const {
    if (!_sprite || Fit == ImageFit::Sliced || Fit == ImageFit::Tiled)
        return std::nullopt;
    return PictureRect();
}

std::vector<PaintedWords> Image::Words() const {
    const auto picture = Picture();
    if (!picture)
        return {};
    const Rect rect = *picture;
    const glm::vec2 size = _sprite->Size();
    // What `Cover` shows of the picture, as a share of it from the bottom left.
    Rect shown{{0, 0}, {1, 1}};
    if (Fit == ImageFit::Cover) {
        const glm::vec2 scales = rect.Size() / size;
        // For a 200 by 100 sprite in a square of 100, the scales 0.5 and 1 give a share of 0.5 by
        // 1; centred, it shows 0.25 to 0.75 across.
        const glm::vec2 share = scales / std::max(scales.x, scales.y);
        shown.Min = (1.0f - share) * Align.Min;
        shown.Max = shown.Min + share;
    }
    const auto place = [&](glm::vec2 point) {
        // A point goes from sprite units to a share of the picture, then to a share of the shown
        // part. Words that are cropped away are kept and land outside the rectangle.
        return glm::mix(rect.Min, rect.Max, (point / size - shown.Min) / shown.Size());
    };
    std::vector<PaintedWords> words;
    for (const auto& [text, box] : _sprite->Shape().Words)
        words.push_back({text, {place(box.Min), place(box.Max)}});
    return words;
}

void Image::Draw(Painter& painter) {
    if (!_sprite || FillAmount <= 0)
        return;
    const Rect rect = PictureRect();
    if (rect.Size().x <= 0 || rect.Size().y <= 0)
        return;
    const Painter::Scope scope(painter);
    painter.SetAdditive(Additive ? 1 : 0);
    if (FillAmount < 1) {
        // A fill of 0.25 sweeps 90 degrees. This path returns before DrawWhole, so Radius is not
        // consulted.
        if (FillFrom == FillFrom::Clockwise)
            return painter.DrawSector(_sprite.get(), rect, Color, 0, 360 * FillAmount);
        const int axis = FillFrom == FillFrom::Left || FillFrom == FillFrom::Right ? 0 : 1;
        // The picture keeps its full size and only the clip shrinks, so filling uncovers it
        // without squeezing. From the right, 0.25 of a width of 100 shows 75 to 100.
        Rect shown = rect;
        if (FillFrom == FillFrom::Left || FillFrom == FillFrom::Bottom)
            shown.Max[axis] = std::lerp(rect.Min[axis], rect.Max[axis], FillAmount);
        else
            shown.Min[axis] = std::lerp(rect.Max[axis], rect.Min[axis], FillAmount);
        painter.ClipTo(shown);
    }
    DrawWhole(painter, rect);
}

void Image::DrawWhole(Painter& painter, const Rect& rect) const {
    const glm::vec2 scales = rect.Size() / _sprite->Size();
    // Tested first, so rounded corners take precedence over the fits below.
    if (Radius != glm::vec4(0)) {
        painter.DrawShape(rect, {.Fill = Color, .Radius = Radius, .Picture = _sprite.get()});
    } else if (Fit == ImageFit::Cover) {
        const glm::vec2 share = scales / std::max(scales.x, scales.y);
        const glm::vec2 from = (1.0f - share) * Align.Min;
        painter.DrawSprite(*_sprite, rect, Color, {from, from + share});
    } else if (Fit == ImageFit::Sliced) {
        painter.DrawSliced(*_sprite, rect, Color);
    } else {
        // Tiling asks for more than one whole picture: 300 across a sprite 100 wide runs from 0 to
        // 3, three repeats.
        painter.DrawSprite(*_sprite, rect, Color,
                           Fit == ImageFit::Tiled ? Rect{{0, 0}, scales} : Painter::WholePicture);
    }
}

Icon::Icon() {
    Color = Color::Parse("text").value_or(Color);
}

void FieldReader<IconName>::Read(const FieldContext&, const Markup& markup, IconName& icon) {
    icon.Picture = Sprite::Find("icon:" + markup.Text);
    if (!icon.Picture)
        markup.Fail(fmt::format("there is no icon \"{}\"", markup.Text));
}

} // namespace backline

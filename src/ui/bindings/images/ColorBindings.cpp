#include "platform/animation/Tween.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/bindings/Indexing.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {
namespace {

/// Multiplies the colours of its object and of everything below it.
class GroupTint : public CanvasElement {
public:
    Color Tint;

    void Prepare(Painter& painter) override { painter.MultiplyTint(Tint); }
};

} // namespace

class ColorBoolBinding : public ComponentPropertyBinding<Graphic, bool> {
    BACKLINE_TYPE(OneWayBinding);

    void PropertyUpdated(const bool& value) override { Target().Color = value != _invert ? _trueColor : _falseColor; }

    bool _invert = false;
    Color _trueColor;
    Color _falseColor;
};
BACKLINE_MEMBERS(ColorBoolBinding, _invert, _trueColor, _falseColor);

/// An index outside the list leaves the colour as it is.
class ColorIndexBinding : public ComponentPropertyBinding<Graphic, int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    std::vector<Color> Colors;

private:
    void PropertyUpdated(const int& index) override {
        if (const Color* color = EntryAt(Colors, index))
            Target().Color = *color;
    }
};
BACKLINE_MEMBERS(ColorIndexBinding, Colors);

/// Tints its object and everything below it, leaving their own colours alone.
class GradiantFadeBinding : public BooleanBinding {
    BACKLINE_TYPE(OneWayBinding);

public:
    bool Inverted = false;

private:
    void PropertyUpdated(const bool& value) override {
        Owner().GetOrAdd<GroupTint>().Tint = value != Inverted ? _fadeColour : Color::White();
    }

    Color _fadeColour;
};
BACKLINE_MEMBERS(GradiantFadeBinding, Inverted, _fadeColour);

/// Fades every active `Drawable` on and below its object to the colour at the bound index.
template <class Drawable>
class ColorFadeBinding : public PropertyBinding<int> {
public:
    std::vector<Color> Colors;
    float FadeDuration = 0.2f;

private:
    void PropertyUpdated(const int& index) override {
        const Color* color = ExpectEntry(*this, Colors, index);
        if (!color)
            return;
        _fade.Restart();
        for (Drawable* drawable : Owner().template GetAllInChildren<Drawable>()) {
            _fade.With(drawable->Color, *color, FadeDuration, [target = Handle(drawable)](Color step) {
                if (target)
                    target->Color = step;
            });
        }
    }

    Tween _fade;
};

class GradiantFadeImageIntBinding : public ColorFadeBinding<Image> {
    BACKLINE_TYPE(OneWayBinding);
};
BACKLINE_MEMBERS(GradiantFadeImageIntBinding, Colors, FadeDuration);

class GradientFadeSpriteIntBinding : public ColorFadeBinding<SpriteRenderer> {
    BACKLINE_TYPE(OneWayBinding);
};
BACKLINE_MEMBERS(GradientFadeSpriteIntBinding, Colors, FadeDuration);

/// Sets the factor of a canvas effect: the named one, or else that of its own object.
template <class Effect>
class UIMaterialBinding : public PropertyBinding<float> {
protected:
    void PropertyUpdated(const float& value) override {
        if (Effect* effect = _effect ? _effect.Get() : this->template Get<Effect>())
            effect->EffectFactor = _invertValue ? 1 - value : value;
    }

    bool _invertValue = false;
    Handle<Effect> _effect;
};

class UIDissolveBinding : public UIMaterialBinding<UIDissolve> {
    BACKLINE_TYPE(OneWayBinding);
};
BACKLINE_MEMBERS(UIDissolveBinding, _invertValue, _effect);

class UIEffectBinding : public UIMaterialBinding<UIEffect> {
    BACKLINE_TYPE(OneWayBinding);
};
BACKLINE_MEMBERS(UIEffectBinding, _invertValue, _effect);

} // namespace backline

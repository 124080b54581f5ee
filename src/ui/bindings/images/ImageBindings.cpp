/*
 * Turns a bound value into what an image shows: a sprite found by path or index, one of two
 * sprites chosen by a number, or a fill amount. The new value arrives in `PropertyUpdated`, which
 * writes to `Target()`. The bindings with a list also override `Check`, so that a wrong path or an
 * empty list comes out in the content build. Only the fill binding carries state from one update
 * to the next.
 */
#include "platform/animation/Tween.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/scene/ContentCheck.h"
#include "ui/bindings/Indexing.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

/// Shows the sprite at the bound resource path, or none.
class ImageBinding : public ComponentPropertyBinding<Image, std::string> {
    BACKLINE_TYPE(OneWayBinding);

    void PropertyUpdated(const std::string& path) override {
        Target().SetSprite(path.empty() ? nullptr : Sprite::Find(path));
    }
};
BACKLINE_MEMBERS(ImageBinding);

/// Loads only the sprite that is asked for.
class ImageIntBinding : public ComponentPropertyBinding<Image, int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    std::vector<std::string> Paths;

    void Check(ContentCheck& check) override {
        TargetedBinding::Check(check);
        for (const std::string& path : Paths) {
            // An empty path passes, because `PropertyUpdated` takes it as no sprite.
            if (!path.empty() && !Sprite::Find(path))
                check.Fail(fmt::format("there is no sprite \"{}\"", path));
        }
    }

private:
    void PropertyUpdated(const int& index) override {
        if (const auto* path = ExpectEntry(*this, Paths, index))
            Target().SetSprite(path->empty() ? nullptr : Sprite::Find(*path));
    }
};
BACKLINE_MEMBERS(ImageIntBinding, Paths);

/// An index outside the list shows the first sprite.
class ImageIndexBinding : public ComponentPropertyBinding<Image, int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    std::vector<std::shared_ptr<Sprite>> Sprites;

    void Check(ContentCheck& check) override {
        TargetedBinding::Check(check);
        if (Sprites.empty())
            check.Fail("ImageIndexBinding needs Sprites");
    }

private:
    void PropertyUpdated(const int& index) override {
        // With three sprites, index 5 has no entry and becomes 0. The entry at 0 is still looked
        // up, since an empty list has none, and the image then keeps its sprite.
        if (const auto* sprite = ExpectEntry(*this, Sprites, EntryAt(Sprites, index) ? index : 0))
            Target().SetSprite(*sprite);
    }
};
BACKLINE_MEMBERS(ImageIndexBinding, Sprites);

class ImageComparisonBinding : public ComponentPropertyBinding<Image, int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    int CompareValue = 0;
    std::shared_ptr<Sprite> IfGreaterOrEqual;
    std::shared_ptr<Sprite> IfLess;

private:
    void PropertyUpdated(const int& value) override {
        // An equal value counts as greater: at a `CompareValue` of 3, 3 gives `IfGreaterOrEqual`
        // and 2 gives `IfLess`.
        Target().SetSprite(value >= CompareValue ? IfGreaterOrEqual : IfLess);
    }
};
BACKLINE_MEMBERS(ImageComparisonBinding, CompareValue, IfGreaterOrEqual, IfLess);

class ImageIntSelectedBinding : public ComponentPropertyBinding<Image, int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    int ValueToCheck = 0;
    std::shared_ptr<Sprite> SelectedSprite;
    std::shared_ptr<Sprite> NotSelectedSprite;

private:
    void PropertyUpdated(const int& value) override {
        Target().SetSprite(value == ValueToCheck ? SelectedSprite : NotSelectedSprite);
    }
};
BACKLINE_MEMBERS(ImageIntSelectedBinding, ValueToCheck, SelectedSprite, NotSelectedSprite);

/// Eases the fill one way and jumps the other.
class ImageFillBinding : public ComponentPropertyBinding<Image, float> {
    BACKLINE_TYPE(OneWayBinding);

public:
    float ChangeSpeed = 0.1f;
    bool SkipAnimationWhenNewValueIsBigger = false;

private:
    void PropertyUpdated(const float& value) override {
        // The direction is judged against the last bound value, not the shown fill, which may
        // still be on its way there.
        const float previous = std::exchange(_previous, value);
        const auto fill = [this](float amount) { Target().FillAmount = amount; };
        // By default a step from 0.2 to 0.8 eases and one from 0.8 to 0.3 jumps; the flag swaps
        // the two. An equal value eases either way.
        if (SkipAnimationWhenNewValueIsBigger ? value > previous : value < previous) {
            // A running ease would otherwise write over the jump.
            _easing.Kill();
            fill(value);
        } else {
            // Starts at the fill now shown, so that an ease cut short by the next goes on from
            // where it was.
            _easing.To(Target().FillAmount, value, ChangeSpeed, fill, Ease::Linear);
        }
    }

    float _previous = 0;
    Tween _easing;
};
BACKLINE_MEMBERS(ImageFillBinding, ChangeSpeed, SkipAnimationWhenNewValueIsBigger);

} // namespace backline

#include "ui/bindings/text/TextBindings.h"

#include "platform/animation/Typewriter.h"
#include "platform/scene/ContentCheck.h"
#include "ui/bindings/Delay.h"
#include "ui/viewmodels/Properties.h"

namespace backline {

std::string TextFormat::Fill(const FormatArgument& value) const {
    return FormatKey.empty() ? backline::Format(Format, value) : Localize(FormatKey, value);
}

void TextFormat::CheckFormat(ContentCheck& check, const FormatArgument& sample) const {
    check.RequireText(FormatKey);
    backline::Format(Format, sample);
}

class TextBinding : public TextBindingBase<std::string> {
    BACKLINE_TYPE(OneWayBinding);
};
BACKLINE_MEMBERS(TextBinding, Format, FormatKey);

/// The format's numeric specifiers apply.
class IntTextBinding : public TextBindingBase<int> {
    BACKLINE_TYPE(OneWayBinding);
};
BACKLINE_MEMBERS(IntTextBinding, Format, FormatKey);

class FloatBinding : public TextBindingBase<float> {
    BACKLINE_TYPE(OneWayBinding);
};
BACKLINE_MEMBERS(FloatBinding, Format, FormatKey);

/// The format is given the plain digits, so its numeric specifiers do nothing.
class TextIntBinding : public TextBindingBase<int> {
    BACKLINE_TYPE(OneWayBinding);

protected:
    void PropertyUpdated(const int& value) override { Set(Fill(std::to_string(value))); }
};
BACKLINE_MEMBERS(TextIntBinding, Format, FormatKey);

/// Counts from the last value that it was given, at first 0, to each new one.
class AnimatedTextIntBinding : public TextIntBinding {
    BACKLINE_TYPE(TextIntBinding);

public:
    float Duration = 0.2f;
    float Delay = 0;
    float ScaleMultiplier = 1;

    void StartAnimating(int newValue) {
        const auto show = [this](int value) { Base::PropertyUpdated(value); };
        _count.To(std::exchange(_previousValue, newValue), newValue, Duration, show);
        if (std::abs(ScaleMultiplier - 1) <= Negligible)
            return;
        Resize(_baseSize, _baseSize * ScaleMultiplier);
        _count.OnComplete([this] { Resize(Target().Size(), _baseSize); });
    }

private:
    static constexpr float Negligible = 0.005f;
    static constexpr float PulseSeconds = 0.2f;

    void OnCreate() override { _baseSize = Target().Size(); }

    void PropertyUpdated(const int& value) override {
        RunAfter(_delay, Delay >= Negligible ? Delay : 0, [this, value] { StartAnimating(value); });
    }

    void Resize(float from, float to) {
        // Whole sizes only: each new size is a new set of glyphs.
        _pulse.To(from, to, PulseSeconds, [this](float size) { Target().SetSize(std::round(size)); });
    }

    int _previousValue = 0;
    float _baseSize = 0;
    Subscription _delay;
    Tween _count;
    Tween _pulse;
};
BACKLINE_MEMBERS(AnimatedTextIntBinding, Duration, Delay, ScaleMultiplier, StartAnimating);

class TypewriterTextBinding : public TextBindingBase<std::string> {
    BACKLINE_TYPE(OneWayBinding);

public:
    void Check(ContentCheck& check) override {
        TextBindingBase::Check(check);
        if (!Get<Typewriter>())
            check.Fail("Cannot find text animator player component");
    }

private:
    void Set(const std::string& text) override { Owner().Require<Typewriter>().ShowText(text); }
};
BACKLINE_MEMBERS(TypewriterTextBinding, Format, FormatKey);

class TypewriterSkipBinding : public ComponentTriggerBinding<Typewriter> {
    BACKLINE_TYPE(OneWayBinding);

    void OnTrigger() override { Target().Skip(); }
};
BACKLINE_MEMBERS(TypewriterSkipBinding);

} // namespace backline

/*
 * Turns property values into formatted text. A value arrives in PropertyUpdated, goes through Fill
 * and leaves by the virtual Set, which writes to the Text, or to the Typewriter in the binding
 * that overrides it. The animated binding puts an AnimatedTextInt in between, so Fill and Set run
 * for each step of the count.
 */
#include "ui/bindings/text/TextBindings.h"

#include "platform/animation/Typewriter.h"
#include "platform/scene/ContentCheck.h"
#include "ui/bindings/text/AnimatedTextInt.h"
#include "ui/viewmodels/Properties.h"

namespace backline {

std::string TextFormat::Fill(const FormatArgument& value) const {
    // A FormatKey wins over Format. With no key and the Format "{0} / 10", the value 3 gives "3 /
    // 10".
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

    void StartAnimating(int newValue) { Counter().StartAnimating(newValue); }

private:
    void PropertyUpdated(const int& value) override { Counter().UpdateValue(value); }

    // Builds the counter at first use, with the settings and the font size of that moment; later
    // changes to Duration, Delay or ScaleMultiplier do not reach it.
    AnimatedTextInt& Counter() {
        if (!_counter) {
            // The steps go to the format as int, not as the digits that TextIntBinding passes, so
            // numeric specifiers do apply here.
            _counter.emplace(Target(), AnimatedTextInt::Settings{Duration, Delay, ScaleMultiplier},
                             [this](int value) { Set(Fill(value)); });
        }
        return *_counter;
    }

    std::optional<AnimatedTextInt> _counter;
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
    // Takes the place of the direct write to the Text, so the filled format, or an empty string,
    // goes to the Typewriter.
    void Set(const std::string& text) override { Owner().Require<Typewriter>().ShowText(text); }
};
BACKLINE_MEMBERS(TypewriterTextBinding, Format, FormatKey);

class TypewriterSkipBinding : public ComponentTriggerBinding<Typewriter> {
    BACKLINE_TYPE(OneWayBinding);

    void OnTrigger() override { Target().Skip(); }
};
BACKLINE_MEMBERS(TypewriterSkipBinding);

} // namespace backline

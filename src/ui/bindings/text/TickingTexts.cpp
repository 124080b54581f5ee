/*
 * Changes a text at timed intervals: dots that come and go, or a year that counts down. The dots
 * tick only while their component is enabled; the count begins when StartAnimation is called, and
 * ends by disposing of its own ticks. The label's current text is part of the state of the dots,
 * since each new dot is added to whatever the label holds.
 */
#include "core/localization/ILocalizer.h"
#include "platform/base/Clock.h"
#include "platform/base/ServiceContainer.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/ContentCheck.h"
#include "ui/events/EventChannels.h"

namespace backline {

/// Rewrites the text of its object by the clock.
class TickingText : public Component {
public:
    void Check(ContentCheck&) override { Label(); }

protected:
    Text& Label() const { return Owner().Require<Text>(); }
};

/// Follows a text with no, one, two and three dots in turn.
class TextAppendEllipsis : public TickingText {
    BACKLINE_TYPE(Component);

public:
    std::string Prefix;

protected:
    void OnCreate() override { Label().SetValue(Prefix); }

    void OnEnable() override {
        OwnWhileEnabled(Scheduler::Interval(0.5, [this] {
            _dots = (_dots + 1) % 4;
            // With the prefix "Wait", the ticks give "Wait.", "Wait..", "Wait..." and then "Wait"
            // again, a round of four ticks or two seconds.
            Label().SetValue(_dots == 0 ? Prefix : Label().Value() + '.');
        }));
    }

private:
    int _dots = 0;
};
BACKLINE_MEMBERS(TextAppendEllipsis, Prefix);

/// What the template says stays until the dots first start over; an empty text is filled at once.
class LocalizedTextAppendEllipsis : public TextAppendEllipsis {
    BACKLINE_TYPE(Component);

public:
    std::string LocalizationKey;

    void LocalizeText() {
        const auto* localizer = TryResolve<ILocalizer>();
        // This changes just the prefix; the label takes it over when _dots next comes back to 0.
        Prefix = localizer ? localizer->Get(LocalizationKey) : "";
    }

    void Check(ContentCheck& check) override {
        TickingText::Check(check);
        check.RequireText(LocalizationKey);
    }

private:
    // Keeps the base class from overwriting the template's text with the prefix.
    void OnCreate() override {}

    void OnEnable() override {
        LocalizeText();
        if (Label().Value().empty())
            Label().SetValue(Prefix);
        TextAppendEllipsis::OnEnable();
    }
};
BACKLINE_MEMBERS(LocalizedTextAppendEllipsis, LocalizationKey, LocalizeText);

/// Counts the years back from this one: quickly to 1984, then slowly to `EndingNumber`.
class NumberCountAnimation : public TickingText {
    BACKLINE_TYPE(Component);

public:
    int EndingNumber = 0;

    void StartAnimation() {
        // From 2000 it takes 16 quick ticks to reach 1984; the next tick finds nothing left to
        // count and puts the slow ticks in the same slot. Start has to run first, as _number is 0
        // until then and the quick part would end at once.
        _ticks = Scheduler::Interval(0.02, [this] {
            if (!TickDownTo(LastFastYear))
                _ticks = Scheduler::Interval(0.1, [this] { TickDownTo(EndingNumber); });
        });
    }

private:
    static constexpr int LastFastYear = 1984;

    void Start() override { Show(static_cast<int>(Clock::UtcNow().ToLocal().Date().year())); }

    bool TickDownTo(int last) {
        if (_number <= last) {
            _ticks.Dispose();
            return false;
        }
        Show(_number - 1);
        if (_numberTickAudioEvent)
            _numberTickAudioEvent->Raise();
        return true;
    }

    void Show(int number) {
        _number = number;
        Label().SetValue(std::to_string(number));
    }

    std::shared_ptr<AudioEvent> _numberTickAudioEvent;
    int _number = 0;
    Subscription _ticks;
};
BACKLINE_MEMBERS(NumberCountAnimation, EndingNumber, _numberTickAudioEvent, StartAnimation);

} // namespace backline

/*
 * Turns a combination of DialogButtons into buttons and reports which one was chosen. Refresh
 * passes the state's flags to Offer, which makes one button for each; a click goes through Clicked
 * to Press, which answers and then closes the popup if ClosesAfter allows it. IsClosing answers
 * Cancel when the popup goes without a press.
 */
#include "ui/popups/DialogPopupViewModel.h"

#include "platform/base/Ranges.h"
#include "ui/views/View.h"

namespace backline {

BACKLINE_MEMBERS(DialogButtonViewModel, ButtonText, ButtonColor, AnswersEscape, Clicked);
BACKLINE_MEMBERS(QuestionViewModel, Content, CanBeClosed, Buttons);
BACKLINE_MEMBERS(DialogPopupViewModel);
BACKLINE_MEMBERS(ErrorPopupViewModel, AdditionalInfo);
BACKLINE_VIEW(DialogPopupView, View<DialogPopupViewModel>);
BACKLINE_VIEW(ErrorPopupView, View<ErrorPopupViewModel>);

void DialogButtonViewModel::Set(const DialogButton& data) {
    _button = data;
    ButtonText.Set(data.Text);
    ButtonColor.Set(GetButtonIndex());
    AnswersEscape.Set(data.AnswersEscape);
}

void DialogButtonViewModel::Clicked() const {
    if (_button.ClickCallback)
        _button.ClickCallback(_button.Button);
}

int DialogButtonViewModel::GetButtonIndex() const {
    // A position, not the flag's value: the third entry gives 2 whatever its bit. A value that is
    // not listed gives the number of entries.
    const auto& entries = EnumEntries<DialogButtons>;
    return static_cast<int>(std::ranges::find(entries, _button.Button, &EnumEntry<DialogButtons>::Value) -
                            entries.begin());
}

std::vector<DialogButtons> QuestionViewModel::GetFlags(DialogButtons input) {
    std::vector<DialogButtons> flags;
    for (const auto& entry : EnumEntries<DialogButtons>) {
        if (HasFlag(input, entry.Value))
            flags.push_back(entry.Value);
    }
    return flags;
}

std::optional<DialogButtons> QuestionViewModel::EscapeAnswer(const std::vector<DialogButtons>& offered) {
    // The order is the preference: OK with Cancel gives Cancel, and No with OK gives No.
    for (const DialogButtons answer : {DialogButtons::Cancel, DialogButtons::No, DialogButtons::OK}) {
        if (Contains(offered, answer))
            return answer;
    }
    // A confirmation that is the only answer has nothing to confirm but the message.
    if (offered == std::vector{DialogButtons::Confirm})
        return DialogButtons::Confirm;
    // Confirm next to Support ends here, for example, and then no button is marked for Escape.
    return std::nullopt;
}

void QuestionViewModel::Offer(DialogButtons buttons, DialogCallback answer) {
    _answer = std::move(answer);
    const auto flags = GetFlags(buttons);
    const auto escape = EscapeAnswer(flags);
    Buttons.Set(flags | std::views::transform([this, escape](DialogButtons flag) {
                    return DialogButton{Localize(fmt::format("Generic_{}", EnumName(flag))), flag,
                                        Guard([this](DialogButtons pressed) { Press(pressed); }), flag == escape};
                }));
}

void QuestionViewModel::IsClosing() {
    // Answer sets the flag, so the closing that follows a press does not add a Cancel. A press
    // that left the popup open, such as Support on an error, counts too.
    if (!_suppliedButtonIsPressed)
        Answer(DialogButtons::Cancel);
}

void QuestionViewModel::Press(DialogButtons button) {
    // The answer comes before Close; the other way round, IsClosing would find no press and answer
    // Cancel first.
    Answer(button);
    if (ClosesAfter(button))
        Close();
}

void QuestionViewModel::Answer(DialogButtons button) {
    // Set before the callback runs, so a callback that closes the popup itself does not bring a
    // second answer.
    _suppliedButtonIsPressed = true;
    if (_answer)
        _answer(button);
}

void DialogPopupViewModel::Refresh(const UserReadGuard&) {
    Title.Set(CurrentState.Title);
    Content.Set(CurrentState.Content);
    CanBeClosed.Set(CurrentState.CanBeClosed);
    Offer(CurrentState.Buttons, CurrentState.ClickCallback);
}

void ErrorPopupViewModel::Refresh(const UserReadGuard&) {
    // Only the title is a localization key; the content and the additional info are shown as they
    // were given.
    Title.SetLocalized("PU_Error_Title");
    Content.Set(CurrentState.Content);
    AdditionalInfo.Set(CurrentState.AdditionalInfo);
    CanBeClosed.Set(CurrentState.CanBeClosed);
    Offer(CurrentState.Buttons, CurrentState.ClickCallback);
}

} // namespace backline

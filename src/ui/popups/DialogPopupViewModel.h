#pragma once

#include "model/contracts/Navigation.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

/// The texts are already localized. Closing the popup without a button answers `Cancel`.
struct DialogPopupState {
    std::string Title;
    std::string Content;
    DialogButtons Buttons{};
    DialogCallback ClickCallback;
    bool CanBeClosed = true;
};

struct ErrorPopupState {
    std::string Content;
    std::string AdditionalInfo;
    DialogButtons Buttons{};
    DialogCallback ClickCallback;
    bool CanBeClosed = true;
};

struct DialogButton {
    std::string Text;
    DialogButtons Button{};
    DialogCallback ClickCallback;
    bool AnswersEscape = false;
};

class DialogButtonViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    StringProperty ButtonText;
    /// The button's place among the members of `DialogButtons`, by which the template picks a style.
    IntProperty ButtonColor;
    BoolProperty AnswersEscape;

    void Set(const DialogButton& data);
    void Clicked() const;
    int GetButtonIndex() const;

private:
    DialogButton _button;
};

/// A popup that offers some of the `DialogButtons` and reports the answer.
class QuestionViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    StringProperty Content;
    BoolProperty CanBeClosed;
    ObservableList<DialogButtonViewModel> Buttons;

    /// The single flags of a combination, in rising order.
    static std::vector<DialogButtons> GetFlags(DialogButtons input);
    /// What Escape answers, as the back key does everywhere: the answer that backs out, or else the one that only
    /// acknowledges. None when every answer acts, as a restart does.
    static std::optional<DialogButtons> EscapeAnswer(const std::vector<DialogButtons>& offered);

protected:
    void Offer(DialogButtons buttons, DialogCallback answer);
    virtual bool ClosesAfter(DialogButtons) const { return true; }
    void IsClosing() override;

private:
    void Press(DialogButtons button);
    void Answer(DialogButtons button);

    DialogCallback _answer;
    bool _suppliedButtonIsPressed = false;
};

class DialogPopupViewModel : public WithState<QuestionViewModel, DialogPopupState> {
    BACKLINE_TYPE(QuestionViewModel);

protected:
    void Refresh(const UserReadGuard&) override;
};

class ErrorPopupViewModel : public WithState<QuestionViewModel, ErrorPopupState> {
    BACKLINE_TYPE(QuestionViewModel);

public:
    StringProperty AdditionalInfo;

protected:
    void Refresh(const UserReadGuard&) override;
    /// After writing to support the player still has to choose how to go on.
    bool ClosesAfter(DialogButtons button) const override { return button != DialogButtons::Support; }
};

} // namespace backline

/*
 * Lists the supported languages as buttons, marks the preferred one, and changes the preference
 * after a confirmation. Each button carries its language and a callback. A click leads through the
 * callback to a dialog, and just the Confirm answer stores the choice and requests a restart.
 */
#include "core/localization/LocalizationHelper.h"
#include "model/contracts/ILocalSettings.h"
#include "model/contracts/Messages.h"
#include "model/contracts/Navigation.h"
#include "ui/views/View.h"

namespace backline {

class LanguageButtonViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    struct Data {
        std::string Language;
        std::function<void(const std::string&)> Callback;
        bool Selected = false;
    };

    StringProperty LanguageName;
    BoolProperty IsSelected;

    void Set(const Data& data) {
        _data = data;
        LanguageName.SetLocalized("Popup-Languages-Button-" + data.Language);
        IsSelected.Set(data.Selected);
    }

    // Needs an earlier Set, as an empty std::function throws when called.
    void Clicked() const { _data.Callback(_data.Language); }

private:
    Data _data;
};
BACKLINE_MEMBERS(LanguageButtonViewModel, LanguageName, IsSelected, Clicked);

/// Choosing another language restarts the game, since labels read their texts once.
class LanguagePopUpViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    ObservableList<LanguageButtonViewModel> LanguageButtons;

protected:
    void Initialize(const UserReadGuard&) override {
        // If this matches no supported name, no button is marked.
        const std::string preferred = Resolve<ILocalSettings>().PreferredLanguage();
        LanguageButtons.Set(LocalizationHelper::SupportedLanguages | std::views::transform([&](std::string_view name) {
                                return LanguageButtonViewModel::Data{std::string(name), OnLanguageSelectButtonClicked,
                                                                     name == preferred};
                            }));
    }

private:
    // Static, so the buttons' callbacks hold no pointer to the pop-up.
    static void OnLanguageSelectButtonClicked(const std::string& language) {
        // The language already preferred needs no dialog and no restart.
        if (language == Resolve<ILocalSettings>().PreferredLanguage())
            return;
        // Captures a copy, since the parameter refers to the button's data, which may be gone when
        // the answer comes.
        const auto answered = [language](DialogButtons answer) {
            if (answer != DialogButtons::Confirm)
                return;
            // Stored before the restart is requested, so that the new start can find it.
            Resolve<ILocalSettings>().SetPreferredLanguage(language);
            RequestRestart::Send(LoginMethod::DeviceId);
        };
        Resolve<IDialog>().Show(Localize("LanguagePopup-Title"), Localize("LanguagePopup-Content"),
                                DialogButtons::Cancel | DialogButtons::Confirm, answered);
    }
};
BACKLINE_MEMBERS(LanguagePopUpViewModel, LanguageButtons);
BACKLINE_VIEW(LanguagePopupView, View<LanguagePopUpViewModel>);

} // namespace backline

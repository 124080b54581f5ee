#include "backend/account/ConsentCmds.h"
#include "model/contracts/Navigation.h"
#include "ui/views/View.h"

namespace backline {

/// The start-up waits behind this popup; it offers no way to decline.
class LicenseAgreementPopUpViewModel : public UiViewModelWithState<ShowLicenseAgreementCmd::State> {
    BACKLINE_TYPE(UiViewModel);

public:
    void OnConfirmButtonClicked() {
        RunCmd<RecordIfPlayerHasAgreedLicenseCmd>();
        Close();
        if (const auto goOn = std::exchange(CurrentState.OnConfirmButtonClickedCallback, nullptr))
            goOn();
    }

    void OnTermsOfUseClicked() const { Resolve<IPopups>().Open(PopupType::TermsOfUsePopup); }
    void OnPrivacyPolicyClicked() const { Resolve<IPopups>().Open(PopupType::PrivacyPolicyPopup); }
};
BACKLINE_MEMBERS(LicenseAgreementPopUpViewModel, OnConfirmButtonClicked, OnTermsOfUseClicked, OnPrivacyPolicyClicked);
BACKLINE_VIEW(LicenseAgreementPopupView, View<LicenseAgreementPopUpViewModel>);

/// For a popup that only shows fixed texts, such as the terms of use.
BACKLINE_VIEW(DocumentPopupView, View<UiViewModel>);

} // namespace backline

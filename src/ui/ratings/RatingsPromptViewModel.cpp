/*
 * Takes the player from the first star to a word of thanks. Choosing a star decides whether the
 * reasons are shown, and ReviewAvaiable whether the review button is on. OnReviewClick then opens
 * the store page or sends the stars with the reason, closes the popup and shows the thanks.
 */
#include "backend/account/ConsentCmds.h"
#include "backend/telemetry/SessionEvents.h"
#include "core/localization/ILocalizer.h"
#include "model/contracts/Navigation.h"
#include "model/contracts/Settings.h"
#include "platform/sdk/Device.h"
#include "ui/views/View.h"

namespace backline {
namespace {

constexpr int TopRating = 5;

std::string StoreLink() {
    const DevicePlatform platform = Resolve<ISettings>().Platform();
    // Without a platform there is no link to give, so this throws; any platform other than Android
    // gets the iOS link, and the links themselves are localized texts.
    if (platform == DevicePlatform::None)
        Throw(ExceptionType::InvalidArgument, "This platform has no store");
    return Localize(platform == DevicePlatform::Android ? "RatingButtonLink_Android" : "RatingButtonLink_iOS");
}

void ShowThanks() {
    const auto& texts = Resolve<ILocalizer>();
    Resolve<IDialog>().Show(texts.GetOrFallBack("PU_RatingsPrompt_Confirm_Title", "Thank You"),
                            texts.GetOrFallBack("PU_RatingsPrompt_Confirm_Body",
                                                "We appreciate your feedbacks! This will help us to improve the game"),
                            DialogButtons::OK);
}

} // namespace

/// Five stars lead to the store's page; fewer ask for a reason.
class RatingsPromptViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    /// Both are 0 until one is chosen.
    IntProperty StarClicked;
    IntProperty OptionClicked;
    BoolProperty ReviewBtnAvailibility;
    BoolProperty ShowOpionts;
    /// The headline artist's figure.
    BoolProperty ShowTavik{true};

    // Five stars are enough alone; three stars also need a reason, that is, an option above 0.
    bool ReviewAvaiable() const { return StarClicked.Value() >= TopRating || OptionClicked.Value() > 0; }

    void OnRatingStarClick(int starNumber) {
        StarClicked.Set(starNumber);
        // Only 1 to 4 stars show the reasons; 0 and 5 hide them.
        ShowOpionts.Set(starNumber >= 1 && starNumber < TopRating);
        // Comes after StarClicked is set, because ReviewAvaiable reads it. An option chosen
        // earlier is kept: going from 3 stars with option 2 to 4 stars leaves the button on.
        ReviewBtnAvailibility.Set(ReviewAvaiable());
    }

    void OnOptionClick(int optionNumber) {
        OptionClicked.Set(optionNumber);
        ReviewBtnAvailibility.Set(ReviewAvaiable());
    }

    void OnReviewClick() {
        RunCmd<RecordIfPlayerHasReviewedCmd>();
        if (!ReviewAvaiable())
            return;
        if (StarClicked.Value() >= TopRating)
            sdk::OpenUrl(StoreLink());
        else
            RunCmd<SendRatingOptionResultCmd>(StarClicked.Value(), OptionClicked.Value());
        // The thanks are a popup of their own, so this one goes first. ShowThanks is a free
        // function and needs nothing from the view model that is closing.
        ClosePopup();
        ShowThanks();
    }

    // Bound separately from ClosePopup, so the template can hide the figure without going back.
    void OnClosePopup() { ShowTavik.Set(false); }

    void ClosePopup() {
        OnClosePopup();
        GoBack();
    }

    // Records nothing, unlike DontAskAgain, so this choice does not count as a review.
    void MaybeLater() { ClosePopup(); }

    void DontAskAgain() {
        // Declining for good is recorded with the same command as a review.
        RunCmd<RecordIfPlayerHasReviewedCmd>();
        ClosePopup();
    }
};
BACKLINE_MEMBERS(RatingsPromptViewModel, StarClicked, OptionClicked, ReviewBtnAvailibility, ShowOpionts, ShowTavik,
                 OnRatingStarClick, OnOptionClick, OnReviewClick, OnClosePopup, ClosePopup, MaybeLater, DontAskAgain);
BACKLINE_VIEW(RatingsPromptView, View<RatingsPromptViewModel>);

} // namespace backline

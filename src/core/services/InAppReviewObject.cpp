/*
 * Runs the review request and then the launch for a scene component, sending errors to its event.
 */
#include "core/services/InAppReviewObject.h"

#include "platform/base/Members.h"
#include "platform/scene/Object.h"
#include "platform/sdk/Review.h"

namespace backline {

BACKLINE_MEMBERS(InAppReviewObject, ReviewErrorEvent, Init, TriggerReview);

void InAppReviewObject::Init() {
    Owner().KeepAlive();
}

void InAppReviewObject::TriggerReview() {
    using ErrorCode = std::optional<std::string>;
    // Both callbacks use this component, so each is guarded in case it is destroyed before the
    // store answers.
    sdk::Review::Instance().RequestFlow(Guard([this](const ErrorCode& requestError) {
        if (!Report(requestError))
            sdk::Review::Instance().LaunchFlow(Guard([this](const ErrorCode& launchError) { Report(launchError); }));
    }));
}

bool InAppReviewObject::Report(const std::optional<std::string>& errorCode) const {
    // Listeners get the prefixed text, for example "InAppReview timeout" for the error "timeout".
    if (errorCode)
        ReviewErrorEvent.Invoke("InAppReview " + *errorCode);
    return errorCode.has_value();
}

} // namespace backline

/*
 * Runs the store's review flow in two steps, a request and then a launch, and logs a failure of
 * either.
 */
#include "core/services/InAppReview.h"

#include "platform/base/Log.h"
#include "platform/sdk/Review.h"

namespace backline {
namespace {

constexpr Logger Log{"InAppReviewAndroid"};

} // namespace

void InAppReviewAndroid::TriggerReview() {
    sdk::Review::Instance().RequestFlow([](const std::optional<std::string>& requestError) {
        if (requestError) {
            Log.Error("Request flow operation has failed");
            return;
        }
        // Launched from inside the request's callback because it must follow a successful request.
        // Neither callback captures anything, so both may run after this object is gone.
        sdk::Review::Instance().LaunchFlow([](const std::optional<std::string>& launchError) {
            if (launchError)
                Log.Error("Launch flow operation has failed");
        });
    });
}

} // namespace backline

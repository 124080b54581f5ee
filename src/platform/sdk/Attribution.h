/*
 * Declares one shared service whose state is a user id and a fault that tests the failure of
 * Start.
 */
#pragma once

#include "platform/sdk/Fault.h"
#include "platform/sdk/Journal.h"
#include "platform/sdk/StoreProduct.h"

#include <functional>

namespace backline::sdk {

/// Tells an advertiser which players buy what.
class Attribution {
public:
    static Attribution& Instance();

    void Start(std::function<void(bool succeeded)> done);
    void SetCustomUserId(std::string userId) { _userId = std::move(userId); }
    void TrackPurchase(const StoreProduct& product, Fields attributes = {}, bool isRestored = false) const;

    struct {
        Fault Start;
    } Faults;

private:
    // Sent as "user" with each purchase; empty until SetCustomUserId, which therefore comes first.
    std::string _userId;
};

} // namespace backline::sdk

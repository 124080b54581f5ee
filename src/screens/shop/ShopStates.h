#pragma once

#include "model/user/Billing.h"

namespace backline {

struct StoreOfferState {
    /// Without one, the form offers the starter pack.
    std::optional<PlayfabDeal> Deal;
};

struct PremiumTourPurchaseState {
    PlayfabDeal PremiumTour;
};

} // namespace backline

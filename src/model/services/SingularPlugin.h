#pragma once

#include "platform/reactive/Subscription.h"
#include "platform/sdk/Attribution.h"

namespace backline {

/// Tells the attribution service who plays and what they buy.
class ISingularPlugin {
public:
    virtual ~ISingularPlugin() = default;

    virtual void Init() = 0;
    virtual void SetCustomUserId() = 0;
    virtual void TrackIapPurchase(const sdk::StoreProduct& product, const sdk::Fields& attributes, bool isRestored) = 0;
    /// Does nothing for a product that the store does not know.
    virtual void TrackIapPurchase(const std::string& productId) = 0;
};

class SingularPlugin : public ISingularPlugin {
public:
    void Init() override;
    void SetCustomUserId() override;
    void TrackIapPurchase(const sdk::StoreProduct& product, const sdk::Fields& attributes, bool isRestored) override;
    void TrackIapPurchase(const std::string& productId) override;

private:
    Lifetime _lifetime;
};

} // namespace backline

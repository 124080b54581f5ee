/*
 * Passes the player's id and purchases to the attribution SDK. Init sends the id only once the SDK
 * reports a successful start, and whatever IServerService returns at that moment is what goes out:
 * an empty id before the login.
 */
#include "model/services/SingularPlugin.h"

#include "core/services/StoreHelper.h"
#include "model/services/ServerService.h"
#include "platform/base/Log.h"

namespace backline {
namespace {

constexpr Logger Log{"SingularPlugin"};

} // namespace

void SingularPlugin::Init() {
    Log.Debug("Start Singular SDK initialization.");
    sdk::Attribution::Instance().Start(_lifetime.Guard([this](bool success) {
        Log.Debug("Singular SDK initialization...{}", success ? "done" : "failed");
        if (success)
            SetCustomUserId();
    }));
}

void SingularPlugin::SetCustomUserId() {
    sdk::Attribution::Instance().SetCustomUserId(Resolve<IServerService>().GetPlayerID());
}

void SingularPlugin::TrackIapPurchase(const sdk::StoreProduct& product, const sdk::Fields& attributes,
                                      bool isRestored) {
    sdk::Attribution::Instance().TrackPurchase(product, attributes, isRestored);
}

// Looks the product up, then reports it through the other overload as a new purchase without
// attributes, not as a restored one.
void SingularPlugin::TrackIapPurchase(const std::string& productId) {
    if (const auto product = StoreHelper::GetProductWithId(productId))
        TrackIapPurchase(*product, {}, false);
}

} // namespace backline

/*
 * Answers each request on the spot: the two methods that take a callback pass it true, with no
 * failure path, and the player id is not used.
 */
#include "core/services/CommunityManager.h"

#include "core/helpers/Extensions.h"
#include "platform/base/Log.h"

namespace backline {
namespace {

constexpr Logger Log{"CommunityManager"};

} // namespace

void CommunityManager::StartInitialize(const std::function<void(bool)>& done) {
    Log.Info("Start initialize...");
    SafeInvoke(done, true);
}

void CommunityManager::LoginCommunity(const std::string&, const std::function<void(bool)>& done) {
    Log.Info("Start login community...");
    SafeInvoke(done, true);
}

void CommunityManager::LaunchCommunity() {
    Log.Info("Display in-game forum page");
}

} // namespace backline

#pragma once

#include "core/services/CommunityManager.h"
#include "model/services/Services.h"
#include "platform/reactive/Subscription.h"

namespace backline {

class ICommunityService {
public:
    virtual ~ICommunityService() = default;

    /// Does nothing until the forum's login has answered.
    virtual void LaunchCommunity() = 0;
};

/// Logs the player in to the community forum, once, and mirrors the forum's state into the player's data.
class CommunityService : public ICommunityService, public IService {
public:
    ~CommunityService() override;

    void Subscribe(ServiceContainer& container) override;
    void Initialize() override;
    void LaunchCommunity() override;

private:
    void OnAccountChanged();
    void OnLoginResult(bool success);

    CommunityManager _manager;
    bool _isReady = false;
    Subscription _firstAccountChange;
    Lifetime _lifetime;
};

} // namespace backline

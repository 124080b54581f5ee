#pragma once

#include <functional>
#include <string>

namespace backline {

/// The community forum's adapter. There is no forum behind it: it logs and reports success.
class CommunityManager {
public:
    void StartInitialize(const std::function<void(bool)>& done);
    void InitListeners() {}
    void LoginCommunity(const std::string& playerID, const std::function<void(bool)>& done);
    void LaunchCommunity();

    std::function<void(bool)> OnForumVisibilityChnaged;
    std::function<void(bool)> OnActivityStatusChanged;
    std::function<void(bool)> OnMuteGameSoundEvent;
};

} // namespace backline

#pragma once

#include "platform/base/Exception.h"

#include <functional>
#include <map>

namespace backline {

/// Facebook's sign-in and app events. Any callback may be absent.
class IFacebookPlugin {
public:
    virtual ~IFacebookPlugin() = default;

    virtual void Init(std::function<void(bool)> done) = 0;
    virtual void LogPurchase(const std::string& iapName, double iapValue, const std::string& iapCurrency) = 0;
    virtual void LogAppEvent(const std::string& evtName, const std::map<std::string, std::string>& evtData) = 0;
    virtual void EnableAnalytics(bool enabled) = 0;
    virtual void EnableLimitedDataUseMode(bool enabled) = 0;
    virtual void EnableAdeveriseTracking(bool enabled) = 0;
    /// Replaces the callbacks of an earlier call that has not answered.
    virtual void StartLogin(std::function<void(const std::string& token)> succeed,
                            std::function<void(const Exception&)> failed, std::function<void()> cancelled) = 0;
    /// Empty when there is none.
    virtual std::string GetCurrentAccessToken() const = 0;
    virtual void Logout() = 0;
};

} // namespace backline

#pragma once

#include "platform/base/Exception.h"

#include <functional>

namespace backline {

/// Google Play's sign-in. Any callback may be absent.
class IGooglePlayPlugin {
public:
    virtual ~IGooglePlayPlugin() = default;

    virtual void Init(std::function<void(bool)> done) = 0;
    /// `cancelled` is never called: a cancellation reaches `failed` as GooglePlayAuthenticateCancelException.
    virtual void StartLogin(std::function<void(const std::string& code)> succeed,
                            std::function<void(const Exception&)> failed, std::function<void()> cancelled) = 0;
    /// Empty until a sign-in has succeeded.
    virtual std::string GetServerAuthCode() const = 0;
    virtual void Logout() = 0;
};

} // namespace backline

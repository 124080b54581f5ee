#pragma once

#include "platform/sdk/Fault.h"

#include <functional>

namespace backline::sdk {

/// With neither a token nor an error, the player cancelled.
struct SignInResult {
    std::optional<std::string> Token;
    std::optional<std::string> Error;
};

/// A provider of social accounts. The device has one account with each, whose token never changes.
class SignIn {
public:
    static SignIn& Facebook();
    static SignIn& GooglePlay();

    explicit SignIn(std::string provider) : _provider(std::move(provider)) {}

    void Initialize(std::function<void()> done);
    bool IsInitialized() const { return _initialized; }
    void Start(std::function<void(const SignInResult&)> done);
    void RefreshToken(std::function<void(const SignInResult&)> done);
    void SignOut() { _token.reset(); }
    bool IsSignedIn() const { return _token.has_value(); }
    /// Empty while signed out, and when the session has lost its token.
    std::string Token() const { return _token.value_or(""); }

    struct {
        Fault Initialize, Start, Refresh;
        /// The next grant signs in but carries no token.
        Fault EmptyToken;
        /// The next sign-in reports success, yet the account never counts as signed in.
        Fault NeverSettles;
    } Faults;

private:
    SignInResult Grant(Fault& fault);

    std::string _provider;
    bool _initialized = false;
    std::optional<std::string> _token;
};

} // namespace backline::sdk

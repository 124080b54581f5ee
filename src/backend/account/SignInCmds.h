#pragma once

#include "core/services/SignInExceptions.h"
#include "model/commands/CmdBase.h"

namespace backline {

/// The error of a sign-in from which the player backed out: `SignInCancelledException::Is(error)`.
struct SignInCancelledException : MarkerException<SignInCancelledException> {};

class AuthenticateByFacebookCmd : public CmdBase {
public:
    void Execute() override;

    std::string AccessToken;
};

class AuthenticateByGooglePlayCmd : public CmdBase {
public:
    void Execute() override;

    std::string ServerAuthCode;
};

} // namespace backline

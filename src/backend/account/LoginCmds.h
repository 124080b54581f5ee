#pragma once

#include "model/client/PlayfabCmd.h"
#include "model/commands/DelegatingCmd.h"
#include "model/contracts/Screens.h"

namespace backline {

struct LoginRequest;
struct LoginResult;

/// The first step of the start-up. A social login also ties this device to the account, whoever had it before.
class PerformLoginCmd : public CmdBase {
public:
    /// `param` is the token or code that the social sign-in gave. Throws for a method that the game lacks.
    PerformLoginCmd(LoginMethod userChoice, bool createNew, const std::string& param = {});

    void Execute() override;

private:
    LoginMethod _method;
    CmdPtr _login;
};

class LoginWithDeviceCmd : public DelegatingCmd {
public:
    explicit LoginWithDeviceCmd(bool createNew);
};

/// Logs in and, from the same answer, fills the player's data anew. A login that fails changes none of it.
class LoginBaseCmd : public PlayfabCmd {
public:
    explicit LoginBaseCmd(bool createNewUser) : _createNewUser(createNewUser) {}

protected:
    /// What the four requests share.
    LoginRequest MakeRequest() const;
    std::function<void(const LoginResult&)> ResultHandler();
    void HandleCustomError(const PlayFabError& error) override;

private:
    void HandleResult(const LoginResult& result);

    bool _createNewUser;
};

class LoginWithAndroidDeviceCmd : public LoginBaseCmd {
public:
    using LoginBaseCmd::LoginBaseCmd;

protected:
    void Action() override;
};

class LoginWithIOsDeviceCmd : public LoginBaseCmd {
public:
    using LoginBaseCmd::LoginBaseCmd;

protected:
    void Action() override;
};

class LoginWithFacebookCmd : public LoginBaseCmd {
public:
    LoginWithFacebookCmd(bool createNewUser, std::string accessToken)
        : LoginBaseCmd(createNewUser), _accessToken(std::move(accessToken)) {}

protected:
    void Action() override;

private:
    std::string _accessToken;
};

class LoginWithGoogleCmd : public LoginBaseCmd {
public:
    LoginWithGoogleCmd(bool createNewUser, std::string serverAuthCode)
        : LoginBaseCmd(createNewUser), _serverAuthCode(std::move(serverAuthCode)) {}

protected:
    void Action() override;

private:
    std::string _serverAuthCode;
};

} // namespace backline

#pragma once

#include "model/services/ServerManager.h"
#include "model/services/Services.h"

namespace backline {

/// The backend client's state, and the way in for client-API commands.
class IServerService {
public:
    virtual ~IServerService() = default;

    virtual void SetServerEnvironment(std::string_view envName) = 0;
    virtual std::string GetServerEnvName() const = 0;
    /// Empty before the login.
    virtual std::string GetPlayerID() const = 0;
    virtual ServerManager& GetManager() = 0;
    /// Starts a command's action in the next frame. Actions do not wait for one another, so one may wait for another.
    virtual void Enqueue(std::function<void()> action) = 0;
};

class ServerService : public IServerService, public IService {
public:
    void Initialize() override;

    void SetServerEnvironment(std::string_view envName) override { _manager.SwitchServerEnvironment(envName); }
    std::string GetServerEnvName() const override { return _manager.GetServerEnvName(); }
    std::string GetPlayerID() const override { return _manager.IsLoggedIn ? _manager.PlayerId : ""; }
    ServerManager& GetManager() override { return _manager; }
    void Enqueue(std::function<void()> action) override;

private:
    ServerManager _manager;
};

} // namespace backline

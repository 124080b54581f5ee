#pragma once

#include "model/services/ServerManager.h"
#include "model/services/Services.h"
#include "platform/reactive/Subscription.h"

#include <deque>
#include <mutex>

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
    /// The count of recent commands falls by one in this many seconds.
    static constexpr double TriggerInterval = 1;
    static constexpr int DelayIncreaseThreshold = 60;
    static constexpr int MaxCommandsPerMinute = 120;
    static constexpr float MaxDelay = 1.2f;

    void Initialize() override;

    void SetServerEnvironment(std::string_view envName) override { _manager.SwitchServerEnvironment(envName); }
    std::string GetServerEnvName() const override { return _manager.GetServerEnvName(); }
    std::string GetPlayerID() const override { return _manager.IsLoggedIn ? _manager.PlayerId : ""; }
    ServerManager& GetManager() override { return _manager; }
    void Enqueue(std::function<void()> action) override;

    /// The seconds for which an action that had to wait its turn is held back: none until commands come too fast.
    float GetDynamicDelay() const;

private:
    void ProcessNext();
    void Proceed();

    ServerManager _manager;
    std::mutex _syncObject;
    /// Only an action that another thread enqueued at the same moment ever waits here.
    std::deque<std::function<void()>> _commandsToExecute;
    int _invokedCommandsCount = 0;
    Subscription _delay;
    Lifetime _lifetime;
};

} // namespace backline

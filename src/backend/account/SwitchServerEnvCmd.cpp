#include "backend/account/SwitchServerEnvCmd.h"

#include "model/contracts/Messages.h"
#include "model/services/ServerService.h"

namespace backline {

void SwitchServerEnvCmd::Execute() {
    Notifier.OnStarting();
    Resolve<IServerService>().SetServerEnvironment(_envName);
    RequestRestart::Send(LoginMethod::DeviceId);
    Succeed();
}

} // namespace backline

#include "backend/account/SwitchServerEnvCmd.h"

#include "model/contracts/IStaticDataLoader.h"
#include "model/contracts/Messages.h"
#include "model/services/ServerService.h"

namespace backline {

void SwitchServerEnvCmd::Execute() {
    Notifier.OnStarting();
    Resolve<IServerService>().SetServerEnvironment(_envName);
    // The cache is keyed by revision alone, and each environment counts its own.
    Resolve<IStaticDataLoader>().Clear();
    RequestRestart::Send(LoginMethod::DeviceId);
    Succeed();
}

} // namespace backline

/*
 * Sets up the attribution, Facebook, Firebase and crash-report services at the player's choice or
 * with data the game already holds. Each command makes its calls directly and succeeds within
 * Execute, without waiting for an answer from the service.
 */
#include "backend/engagement/TrackingCmds.h"

#include "core/helpers/Extensions.h"
#include "core/services/IBacktrace.h"
#include "core/services/IFacebookPlugin.h"
#include "core/services/IFirebase.h"
#include "model/contracts/IStaticDataLoader.h"
#include "model/services/ServerService.h"
#include "model/services/SingularPlugin.h"
#include "platform/base/Log.h"

namespace backline {
namespace {

constexpr Logger Log{"TrackingCmds"};

} // namespace

void ShowIosAttPromptCmd::Execute() {
    Notifier.OnStarting();
    Resolve<ISingularPlugin>().Init();
    // The attribution service is initialised before the callback hears the answer, so code in the
    // callback can count on that call having been made.
    SafeInvoke(_callback, true);
    Succeed();
}

void EnableFacebookTrackingCmd::Execute() {
    Log.Info("Switching Facebook tracking {}", _enable ? "on" : "off");
    auto& facebook = Resolve<IFacebookPlugin>();
    facebook.EnableAdeveriseTracking(_enable);
    // The flag decides only the call above; these two get the same values either way.
    facebook.EnableAnalytics(true);
    facebook.EnableLimitedDataUseMode(false);
    Succeed();
}

void EnableFirebaseTrackingCmd::Execute() {
    Log.Info("Switching Firebase analytics {}", _enable ? "on" : "off");
    Resolve<IFirebase>().SetAnalyticsCollectionEnabled(_enable);
    Succeed();
}

void SetCrashReportCmd::Execute() {
    // Without a server service there is no environment or player to name, so the command adds
    // nothing and still succeeds.
    if (const auto* server = TryResolve<IServerService>()) {
        Notifier.OnStarting();
        auto& reports = Resolve<IBacktrace>();
        reports.AddAtrribute("ServerEnvName", server->GetServerEnvName());
        reports.AddAtrribute("PlayerID", server->GetPlayerID());
        reports.AddAtrribute("ClientStaticDataVersion", std::to_string(Resolve<IStaticDataLoader>().CurrentRevision()));
    }
    Succeed();
}

} // namespace backline

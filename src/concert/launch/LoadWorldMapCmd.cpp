/*
 * Raises the curtain, then enters the map at once if its bundle is found, or after a download if
 * not. A failed lookup or download goes through `Abandon`, which lifts the curtain again before
 * the command fails.
 */
#include "concert/launch/LoadWorldMapCmd.h"

#include "backend/content/BundleCmds.h"
#include "core/content/AssetBundlesManager.h"
#include "core/helpers/MainThread.h"
#include "model/contracts/Navigation.h"
#include "platform/base/ServiceContainer.h"
#include "platform/scene/Prefab.h"

namespace backline {

void LoadWorldMapCmd::Execute() {
    Notifier.OnStarting();
    Resolve<ISceneFlow>().ActivateFade();
    try {
        if (AssetBundlesManager::BundleExists<Prefab>("Worldmapcontainer"))
            return Enter();
    } catch (const Exception& error) {
        return Abandon(error);
    }
    MakeCmd<DownloadExtendedBundlesCmd>()
        ->IfOk(Step([this] { Enter(); }))
        .IfError(Step([this](const Exception& error) { Abandon(error); }))
        .Execute();
}

void LoadWorldMapCmd::Enter() {
    Resolve<ISceneFlow>().TransitTo(GameScene::WorldMap, _state);
    // Success is reported a frame after the scene change has been asked for, as a failure is a
    // frame after the curtain lifts.
    MainThread::DispatchOnNextFrame(Step([this] { Succeed(); }));
}

void LoadWorldMapCmd::Abandon(const Exception& error) {
    Resolve<ISceneFlow>().DeactivateFade();
    MainThread::DispatchOnNextFrame(Step([this, error] { Fail(error); }));
}

} // namespace backline

/*
 * Keeps tutorial progress in step between the user model, the device's settings and the backend.
 * Commands that change the completed set write the model first, and UploadCompletedTutorials then
 * reads the whole list back and passes it to UpdateFtueDataCmd. Undoing unfinished tutorials and
 * moving to another step change the model without that upload.
 */
#include "model/tutorial/TutorialCmds.h"

#include "model/client/PlayerDataKeys.h"
#include "model/contracts/ILocalSettings.h"
#include "model/telemetry/TelemetryCmds.h"
#include "model/user/AppModel.h"
#include "model/user/Tutorial.h"
#include "platform/base/Json.h"
#include "platform/base/Ranges.h"
#include "platform/base/ServiceContainer.h"

namespace backline {
namespace {

void UploadCompletedTutorials() {
    auto completed = AppModel::ReadUser().Tutorial().GetCompletedTutorials();
    RunCmd<UpdateFtueDataCmd>(std::move(completed));
}

} // namespace

void UpdateFtueDataCmd::Execute() {
    // Stored on the device before the upload begins, so the local copy does not depend on its
    // outcome.
    Resolve<ILocalSettings>().SetFtueProgress(_completed);
    Write(PlayerDataKey::FtueProgress, ToJson(_completed), "Successfully updated ftue progress",
          "Cannot update ftue progress.");
}

void UndoUnfinishedTutorialsCmd::Execute() {
    Notifier.OnStarting();
    AppModel::WriteUser().Tutorial().UndoAllStepsOfUnfinishedTutorials();
    Succeed();
}

void InitFtueProgressCmd::Execute() {
    const std::vector<TutorialName> onDevice = Resolve<ILocalSettings>().FtueProgress();
    std::vector<TutorialName> merged = onDevice;
    for (const TutorialName tutorial : _serverCompleted) {
        if (!Contains(merged, tutorial))
            merged.push_back(tutorial);
    }

    AppModel::WriteUser().Tutorial().InitFtueProgress(merged);
    // Without repeats, half of both lists together is what each holds when they hold the same tutorials.
    if (merged.size() != (onDevice.size() + _serverCompleted.size()) / 2)
        UploadCompletedTutorials();
}

void MarkTutorialAsCompleteCmd::Execute() {
    AppModel::WriteUser().Tutorial().MarkTutorialAsComplete(_tutorial);
    UploadCompletedTutorials();
}

void UnmarkTutorialAsCompleteCmd::Execute() {
    AppModel::WriteUser().Tutorial().UnmarkTutorialAsCompleted(_tutorial);
    UploadCompletedTutorials();
}

void MarkTutorialStepAsCompletedCmd::Execute() {
    // Telemetry names the completed step, say 2, while the model moves on to step 3.
    RunCmd<SendTutorialTelemetryEventCmd>(_tutorial, _step);
    AppModel::WriteUser().Tutorial().SetTutorialToStep(_tutorial, _step + 1);
}

} // namespace backline

/*
 * Changes buildings, island scrolling and concert results from the values that the struct's fields
 * hold. The two building operations share one helper, which checks the id before it touches the
 * user's data. Switching scrolling off also starts a tween, which the struct keeps as a member.
 */
#include "tools/debug/options/WorldCheats.h"

#include "backend/concerts/ResultCmds.h"
#include "model/data/StaticData.h"
#include "model/rules/PerformanceProgressHelper.h"
#include "model/user/AppModel.h"
#include "platform/render/Camera.h"
#include "screens/hub/HopeIslandDragCamera.h"
#include "tools/debug/options/DebugLog.h"

namespace backline {
namespace {

// Takes the operation as a member pointer, so that locking and unlocking share one check. An id
// without a name in the enum is logged and changes nothing.
void EditBuilding(BuildingId id, void (BuildingWrapper::*edit)(BuildingId)) {
    if (EnumName(id).empty())
        return DebugLog.Warn("There is no building with the id {}", static_cast<int>(id));
    (AppModel::WriteUser().Building().*edit)(id);
}

} // namespace

void WorldCheats::LockBuilding() const {
    EditBuilding(BuildingId, &BuildingWrapper::LockBuilding);
}

void WorldCheats::UnLockBuilding() const {
    EditBuilding(BuildingId, &BuildingWrapper::UnLockBuilding);
}

void WorldCheats::SetEnableOrDisableScrolling() {
    HopeIslandDragCamera::Scrolling().IsScrollingEnable = IsScrollingEnabled;
    const Handle<Camera> camera = Camera::Main();
    // Only switching off moves the camera, and without a main camera there is nothing to move.
    if (IsScrollingEnabled || !camera)
        return;
    // Only x runs to 0; y and z are read anew at each step, so other movement is kept. The camera
    // is checked each time because it may go away while the tween runs.
    _recentring.To(camera->Owner().Position().x, 0, 0.1f, [camera](float x) {
        if (camera)
            camera->Owner().SetPosition({x, camera->Owner().Position().y, camera->Owner().Position().z});
    });
}

void WorldCheats::UnlockConcert() const {
    // The concert's own data decides how many points a star takes. An unknown id submits nothing.
    if (const auto* concert = StaticData::Instance().PerformanceById.Find(ConcertID))
        RunCmd<SubmitPerformanceResultCmd>(ConcertID, PerformanceProgressHelper::GetPointsForStars(*concert, 1));
}

} // namespace backline

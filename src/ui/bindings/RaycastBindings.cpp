#include "platform/input/Fingers.h"
#include "platform/input/Physics.h"
#include "platform/render/Camera.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

/// A tap on the collider of its object calls an operation of the view model.
class RaycastBinding : public ViewBinding {
    BACKLINE_TYPE(ViewBinding);

public:
    void OnRaycastHit() const { _hit.Invoke(); }
    void Bind(BindingSet& set) override { set.Command(WrappedPath(), _hit); }

private:
    Event<> _hit;
};
BACKLINE_MEMBERS(RaycastBinding, OnRaycastHit);

/// Carries taps to the scene's `RaycastBinding`s. A scene needs one.
class BindingRaycaster : public Component {
    BACKLINE_TYPE(Component);

public:
    bool IgnoreStartedOverGui = true;
    bool IgnoreIsOverGui = false;

protected:
    void Start() override { _camera = Camera::Main(); }
    void OnEnable() override {
        OwnWhileEnabled(Fingers::OnFingerTap().Subscribe([this](const Finger& finger) { OnTap(finger); }));
    }

private:
    void OnTap(const Finger& finger) const {
        if (!_camera || (IgnoreStartedOverGui && finger.StartedOverGui) || (IgnoreIsOverGui && finger.IsOverGui()))
            return;
        const auto hit = Physics::Raycast(_camera->ScreenToRay(finger.ScreenPosition));
        if (const auto* binding = hit ? hit->Collider->Get<RaycastBinding>() : nullptr)
            binding->OnRaycastHit();
    }

    Handle<Camera> _camera;
};
BACKLINE_MEMBERS(BindingRaycaster, IgnoreStartedOverGui, IgnoreIsOverGui);

} // namespace backline

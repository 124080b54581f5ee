#include "platform/base/Log.h"
#include "platform/canvas/LayoutRect.h"
#include "platform/canvas/controls/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "screens/hub/HopeIslandDragCamera.h"
#include "ui/bindings/ActionBindings.h"

namespace backline {
namespace {

constexpr Logger Log{"ActionBinding"};

} // namespace

/// Tells a building's view model which building it is. It must come after the view on their object.
class BuildingIntBinding : public ViewBinding {
    BACKLINE_TYPE(ViewBinding);

public:
    int BuildingId = 0;

private:
    void Bind(BindingSet& set) override { set.ToSource(WrappedPath(), _announced); }

    void Start() override {
        Base::Start();
        _announced.Invoke(BuildingId);
    }

    Event<int> _announced;
};
BACKLINE_MEMBERS(BuildingIntBinding, BuildingId);

/// Plays its particles when a flag turns true, or false if inverted; but not before it has been true once.
class BuildingEffectBinding : public ComponentPropertyBinding<ParticleSystem, bool> {
    BACKLINE_TYPE(OneWayBinding);

public:
    bool Invert = false;

private:
    void PropertyUpdated(const bool& value) override {
        if (value != Invert && _hasBeenTrue)
            Target().Play();
        _hasBeenTrue |= value;
    }

    bool _hasBeenTrue = false;
};
BACKLINE_MEMBERS(BuildingEffectBinding, Invert);

/// Slides its object to the building with the bound id, and then calls the operation at `EventPath`.
class CameraMoveBinding : public PropertyBinding<int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    /// In the order of their ids, from 1.
    std::vector<Handle<Object>> Buildings;
    float CameraMoveDuration = 0.2f;
    std::string EventPath;

private:
    void Bind(BindingSet& set) override {
        PropertyBinding::Bind(set);
        set.Command(EventPath, _event);
    }

    void PropertyUpdated(const int& id) override {
        if (id >= 1 && id <= std::ssize(Buildings))
            MoveCamera(*Buildings[id - 1]);
    }

    void MoveCamera(const Object& building) {
        // A building has no place until its canvas has been laid out, which a new scene's has not.
        building.Require<LayoutRect>().RebuildLayout();
        const glm::vec3 from = Owner().WorldPosition();
        const glm::vec3 to(building.WorldPosition().x, from.y, from.z);
        _move.To(from, to, CameraMoveDuration, [this](glm::vec3 position) { Owner().SetWorldPosition(position); })
            .OnComplete([this] { _event.Invoke(); });
    }

    Event<> _event;
    Tween _move;
};
BACKLINE_MEMBERS(CameraMoveBinding, Buildings, CameraMoveDuration, EventPath);

/// The button on its object calls an operation and then `Callback`, unless the click only ended a drag of the island.
class HopeIslandActionBinding : public ActionInvokerBinding {
    BACKLINE_TYPE(ActionInvokerBinding);

public:
    Event<> Callback;

private:
    void OnEnable() override {
        const auto* button = Get<Button>();
        if (!button)
            return Log.Error("Cannot find Button script on this object");
        OwnWhileEnabled(button->OnClick.Subscribe([this] {
            if (!HopeIslandDragCamera::Scrolling().CanButtonClick)
                return;
            Invoke();
            Callback.Invoke();
        }));
    }
};
BACKLINE_MEMBERS(HopeIslandActionBinding, Callback);

/// Carries a layer of the island's canvas along with the main camera, so that it seems far away.
class Parallax : public Component {
    BACKLINE_TYPE(Component);

public:
    /// 0 stays with the island, 1 with the camera.
    float Distance = 0;

private:
    void LateUpdate() override {
        const float cameraX = Owner().Parent()->WorldToLocal(Camera::Main()->Owner().WorldPosition()).x;
        Owner().Require<LayoutRect>().SetAnchoredPosition({cameraX * Distance, 0});
    }
};
BACKLINE_MEMBERS(Parallax, Distance);

} // namespace backline

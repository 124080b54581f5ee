/*
 * Gives the persistent canvas a camera after each scene load, and switches a blocking overlay by
 * message. The canvas stays while scenes change, so its camera has to be looked up anew each time.
 */
#include "ui/navigation/UICanvas.h"

#include "model/contracts/Messages.h"
#include "platform/canvas/Canvas.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "ui/navigation/SceneFlow.h"
#include "ui/navigation/ScreenLayers.h"
#include "ui/story/MultiCharacterDialogs.h"
#include "ui/story/StoryMessages.h"

namespace backline {

BACKLINE_MEMBERS(UICanvas, Forms, Popups, Errors, SceneFlow, MultiCharacterDialogs, StoryMessages);

Camera* InterfaceCamera() {
    const auto cameras = Camera::All();
    // The first tagged camera wins; the main one stands in when none has the tag.
    const auto tagged = std::ranges::find_if(cameras, [](const Camera* camera) { return camera->Owner().Tag == "UI"; });
    return tagged == cameras.end() ? Camera::Main() : *tagged;
}

void UICanvas::OnEnable() {
    OwnWhileEnabled(Scenes::Loaded().Subscribe([this](const std::string&) { OnSceneLoaded(); }));
}

void UICanvas::OnSceneLoaded() const {
    // The canvas must sit on the same object as this component, as Require asks the owner for it.
    Owner().Require<Canvas>().WorldCamera = InterfaceCamera();
}

/// Blocks the interface while backend calls pile up.
class UiOverlay : public Component {
    BACKLINE_TYPE(Component);

public:
    Handle<Object> Overlay;

protected:
    void Start() override {
        Own(MessageBroker::Receive<OverlayStatusChanged>().Subscribe([this](const OverlayStatusChanged& message) {
            // Any status other than Visible hides the overlay.
            Overlay->SetActive(message.Status == OverlayStatus::Visible);
        }));
    }
};
BACKLINE_MEMBERS(UiOverlay, Overlay);

} // namespace backline

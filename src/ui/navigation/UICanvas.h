#pragma once

#include "platform/scene/Component.h"

namespace backline {

class Camera;
class Errors;
class Forms;
class MultiCharacterDialogs;
class Popups;
class SceneFlow;
class StoryMessages;

/// The camera tagged "UI", or else the main one.
Camera* InterfaceCamera();

/// The root of the canvas that outlives every scene and carries the navigation services.
class UICanvas : public Component {
    BACKLINE_TYPE(Component);

public:
    Handle<backline::Forms> Forms;
    Handle<backline::Popups> Popups;
    Handle<backline::Errors> Errors;
    Handle<backline::SceneFlow> SceneFlow;
    Handle<backline::MultiCharacterDialogs> MultiCharacterDialogs;
    Handle<backline::StoryMessages> StoryMessages;

protected:
    void OnEnable() override;

private:
    void OnSceneLoaded() const;
};

} // namespace backline

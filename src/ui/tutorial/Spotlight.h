#pragma once

#include "platform/render/Rect.h"
#include "platform/scene/Component.h"

namespace backline {

class CanvasGroup;
class LayoutRect;
class Prefab;
class TutorialStepBinding;

/// Covers a screen but for a window over one of its objects, and hands a tap on that window to the object's button.
/// It never traps the player: it stands aside while anything else lies over the screen, and when its target fails to
/// turn up.
class Spotlight : public Component {
    BACKLINE_TYPE(Component);

public:
    /// The root of the screen.
    Handle<Object> Screen;
    /// "Name" or "Ancestor/Name" below the screen. It is looked up as the game runs, since it may be a list's item.
    std::string Target;
    /// Off for a target that is only being shown.
    bool PressesTarget = true;
    /// How long the screen is left to itself first, in seconds, with the player's touches held off.
    float Delay = 0;
    Handle<TutorialStepBinding> Step;
    /// Off for a step that something else completes.
    bool CompletesStep = true;
    /// The side or corner of the target on which the arrow would rather stand ("top", "bottom-left"), or "none". The
    /// arrow takes the nearest one to it where it covers nothing that the screen shows, and none when every side would.
    std::string Pointer = "top";

    /// Ends the spotlight.
    void Press();

private:
    enum class Reach { Covered, Missing, InReach };

    void OnEnable() override { _waited = 0; }
    void LateUpdate() override;

    Object* FindTarget() const;
    Reach ReachOf(const Object* target) const;
    void Frame(const Object& target) const;
    /// Shows the arrow on the side that `Pointer` chooses, around the window at those pixels.
    void PlaceArrow(const Object& target, const Rect& window) const;

    /// All that is drawn, the window included.
    Handle<Object> _look;
    Handle<LayoutRect> _window;
    Handle<CanvasGroup> _touches;
    /// Keeps a second tap off whatever the first one opens, until the next step has begun.
    std::shared_ptr<Prefab> _shield;
    float _waited = 0;
};

} // namespace backline

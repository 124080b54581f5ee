#pragma once

#include "platform/canvas/pointer/PointerEvent.h"
#include "platform/canvas/pointer/TouchArea.h"

namespace backline {

/// A control. With everything below it, it brightens under the mouse, shrinks under a finger and greys when disabled.
class Selectable : public TouchArea, public IPointerHandler {
    BACKLINE_TYPE(TouchArea);

public:
    float PressedScale = 0.95f;
    /// Off for a control that must not show its states, such as a whole-screen "tap to continue".
    bool ShowsStates = true;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// It is enabled and interactable, and no group above it says otherwise.
    bool Responds() const;

    void Prepare(Painter& painter) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Moves between 0 and 1 by the clock, so that a control at rest needs no update.
    class Fade {
    public:
        void Aim(bool on);
        float Value() const;

    private:
        float _from = 0;
        bool _on = false;
        double _since = 0;
    };

    void ShowLooks();

    bool _interactable = true;
    /// Shown in place of the greying while it is not interactable, as for the chosen one of several tabs.
    Handle<Object> _disabledLook;
    Fade _hover;
    Fade _press;
};

} // namespace backline

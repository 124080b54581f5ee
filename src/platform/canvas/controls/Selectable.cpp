/*
 * Works out a control's look anew each time it is painted. The pointer handlers only aim two
 * fades, one for hover and one for press; Prepare reads them back from the clock and tints and
 * scales the painter. Responds decides whether a press may start.
 */
#include "platform/canvas/controls/Selectable.h"

#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/render/Painter.h"

namespace backline {
namespace {

constexpr float FadeSeconds = 0.09f;
constexpr float HoverLight = 0.16f;
constexpr float PressShade = 0.24f;
constexpr Color DisabledTint{0.72f, 0.72f, 0.72f, 0.9f};

} // namespace

BACKLINE_MEMBERS(Selectable, PressedScale, ShowsStates, Interactable, SetInteractable, _disabledLook);

void Selectable::Fade::Aim(bool on) {
    // The current value must be taken before _on and _since change, so that a fade turned round
    // halfway goes on from there without a jump.
    _from = Value();
    _on = on;
    _since = Clock::Time();
}

float Selectable::Fade::Value() const {
    // Aimed on from 0 at time 10, it gives 0.5 at 10.045 and stays at 1 from 10.09.
    return std::lerp(_from, _on ? 1.0f : 0.0f, Clamp01(static_cast<float>(Clock::Time() - _since) / FadeSeconds));
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowLooks();
}

bool Selectable::Responds() const {
    // The walk starts at the control's own object; a group that is not enabled has no say.
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        if (const auto* group = object->Get<CanvasGroup>(); group && group->IsEnabled() && !group->Interactable)
            return false;
    }
    return _interactable && IsActiveAndEnabled();
}

void Selectable::ShowLooks() {
    if (_disabledLook)
        _disabledLook->SetActive(!_interactable);
}

void Selectable::OnEnable() {
    Base::OnEnable();
    ShowLooks();
}

void Selectable::OnDisable() {
    Base::OnDisable();
    // A control disabled while held thus comes back at rest.
    _hover = _press = {};
}

void Selectable::Prepare(Painter& painter) {
    if (!ShowsStates || (!_interactable && _disabledLook))
        return;
    if (!_interactable) {
        painter.SetDesaturation(1);
        painter.MultiplyTint(DisabledTint);
        return;
    }
    const float press = _press.Value();
    // Fully hovered and pressed, it is 1 + 0.16 - 0.24 = 0.92.
    const float light = 1 + HoverLight * _hover.Value() - PressShade * press;
    painter.MultiplyTint({light, light, light, 1});
    if (press > 0) {
        const float scale = std::lerp(1.0f, PressedScale, press);
        // Keeps the middle in place: at scale 0.95 a centre of 100 moves to 95, and the shift of 5
        // brings it back.
        const glm::vec2 shift = Layout().LocalRect().Center() * (1 - scale);
        painter.MultiplyTransform({{scale, 0, 0, 0}, {0, scale, 0, 0}, {0, 0, 1, 0}, {shift, 0, 1}});
    }
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _hover.Aim(true);
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _hover.Aim(false);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    _press.Aim(Responds());
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _press.Aim(false);
}

} // namespace backline

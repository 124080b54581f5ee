/*
 * Holds a number between two bounds and shows it through the anchors of a fill and a knob. The
 * notifying setters go through Change, which stores, redraws and then raises the event if the
 * visible value differs. A press or drag becomes a share of the track and takes the same path.
 */
#include "platform/canvas/controls/Slider.h"

#include "platform/base/Numbers.h"

namespace backline {

BACKLINE_MEMBERS(Slider, OnValueChanged, WholeNumbers, Vertical, Value, SetValue, MinValue, SetMinValue, MaxValue,
                 SetMaxValue, _fill, _knob);
BACKLINE_MEMBERS(ProgressBar);
BACKLINE_MEMBERS(Scrollbar, Size, SetSize);

// The value is kept as it was given, so that it and its bounds may arrive in any order.
float Slider::Value() const {
    // The lower bound is applied last and so wins when they cross: 5 and 3 give 5.
    const float value = std::max(std::min(_value, _maxValue), _minValue);
    return WholeNumbers ? std::rint(value) : value;
}

float Slider::NormalizedValue() const {
    return InverseLerp(_minValue, _maxValue, Value());
}

void Slider::SetValue(float value) {
    Change(_value, value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = std::isnan(value) ? 0 : value;
    Show();
}

void Slider::Change(float& field, float value) {
    // Read before the write, because the field may be a bound that moves the visible value too.
    const float before = Value();
    field = std::isnan(value) ? 0 : value;
    Show();
    if (Value() != before)
        OnValueChanged.Invoke(Value());
}

void Slider::Show() {
    const float value = NormalizedValue();
    const auto along = [&](float from, float to) {
        return Vertical ? Anchors{{0, from}, {1, to}} : Anchors{{from, 0}, {to, 1}};
    };
    if (_fill) {
        _fill->Owner().SetActive(value > 0);
        _fill->SetAnchor(along(0, value));
    }
    if (_knob) {
        // The knob travels only over what its own length leaves: with a share of 0.2, a value
        // halfway covers 0.4 to 0.6.
        const float start = value * (1 - KnobShare());
        _knob->SetAnchor(along(start, start + KnobShare()));
    }
}

std::optional<float> Slider::TrackPosition(glm::vec2 pixel) const {
    // Anchors are shares of the parent, so the pixel is measured there too.
    const LayoutRect* moving = _knob ? _knob.Get() : _fill.Get();
    const LayoutRect& track = moving ? moving->Owner().Parent()->Require<LayoutRect>() : Layout();
    const auto local = track.ScreenToLocal(pixel);
    const Rect box = track.ContentRect();
    const int axis = Vertical ? 1 : 0;
    if (!local || box.Size()[axis] <= 0)
        return std::nullopt;
    return ((*local)[axis] - box.Min[axis]) / box.Size()[axis];
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Base::OnPointerDown(event);
    // With a share of 0.2 and a value halfway, a press at 0.45 grips 0.05 into the knob and moves
    // nothing. One at 0.9 misses it, so the knob is centred there. The grip must be set before
    // OnDrag uses it.
    const float intoKnob = TrackPosition(event.Position).value_or(0) - NormalizedValue() * (1 - KnobShare());
    _grip = intoKnob >= 0 && intoKnob <= KnobShare() ? intoKnob : KnobShare() / 2;
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (const auto position = TrackPosition(event.Position); position && Responds())
        SetValue(std::lerp(_minValue, _maxValue, InverseLerp(0, 1 - KnobShare(), *position - _grip)));
}

void Scrollbar::SetSize(float share) {
    _size = std::isnan(share) ? 1 : Clamp01(share);
    Show();
}

} // namespace backline

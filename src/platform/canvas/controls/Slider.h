#pragma once

#include "platform/canvas/controls/Selectable.h"

namespace backline {

/// A value between two bounds. It sets the anchors of its `Fill` and its `Knob` inside their parents.
class Slider : public Selectable, public IDragHandler {
    BACKLINE_TYPE(Selectable);

public:
    Slider() { PressedScale = 1; }

    /// Raised for every change, whoever made it.
    Event<float> OnValueChanged;
    bool WholeNumbers = false;
    /// From the bottom up, instead of from left to right.
    bool Vertical = false;

    float Value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _minValue; }
    void SetMinValue(float value) { Change(_minValue, value); }
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value) { Change(_maxValue, value); }
    float NormalizedValue() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override { Show(); }
    /// The share of the track that the knob covers.
    virtual float KnobShare() const { return 0; }
    void Show();

private:
    void Change(float& field, float value);
    /// Where a pixel lies along the track, from 0 to 1.
    std::optional<float> TrackPosition(glm::vec2 pixel) const;

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    Handle<LayoutRect> _fill;
    Handle<LayoutRect> _knob;
    /// Where the finger holds the knob, from its start, as a share of the track.
    float _grip = 0;
};

/// A slider that only shows its value.
class ProgressBar : public Slider {
    BACKLINE_TYPE(Slider);

public:
    bool TakesTouches() const override { return false; }
    bool HandlesPointers() const override { return false; }
};

/// A slider whose knob has a length.
class Scrollbar : public Slider {
    BACKLINE_TYPE(Slider);

public:
    /// The knob's share of the track.
    float Size() const { return _size; }
    void SetSize(float share);

private:
    float KnobShare() const override { return _size; }

    float _size = 0.2f;
};

} // namespace backline

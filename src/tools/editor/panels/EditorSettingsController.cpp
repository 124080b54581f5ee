/*
 * Ties the settings controls and the shared editor data together in both directions. Wire passes
 * each control's changes to the data, and Redraw writes the data back into the controls. Redraw
 * does so without notifying, because a notification would store the value and register a change
 * once more.
 */
#include "platform/base/Numbers.h"
#include "platform/canvas/controls/Slider.h"
#include "tools/editor/EditorPanel.h"

namespace backline::editor {

/// The scroll speed, the zoom and the volumes.
class EditorSettingsController : public EditorPanel {
    BACKLINE_TYPE(EditorPanel);

    struct SliderPair {
        Handle<Text> Indicator;
        // The type is qualified because the member of the same name hides it in this struct.
        Handle<backline::Slider> Slider;

        void Show(float value, float percent) const {
            Slider->SetValueWithoutNotify(value);
            Indicator->SetValue(fmt::format("{}%", RoundToInt(percent)));
        }

        void MapFields(FieldMap& fields) { fields("Indicator", Indicator)("Slider", Slider); }
    };

    void Wire() override {
        UserSettings& settings = _data->UserSettings;
        WireInteger(*_scrollSpeed, 1, UserSettings::MostScrollSpeed, [&](int speed) { settings.ScrollSpeed = speed; });
        // More rows in view are shorter ones, so the slider runs against the row height.
        Own(_rowHeight.Slider->OnValueChanged.Subscribe([this](float value) {
            // On a slider from 20 to 100, the value 30 means a height of 90, and Redraw turns 90
            // back into 30.
            _data->DisplaySettings.RowHeight = Mirrored(value);
            _data->RegisterChange();
        }));
        Follow(_musicVolume.Slider->OnValueChanged, settings.MusicVolume);
        Follow(_fretVolume.Slider->OnValueChanged, settings.FretVolume);
        Follow(_playFretSounds->OnValueChanged, settings.PlayFretSounds);
    }

    template <class T>
    void Follow(const Event<T>& changed, T& setting) {
        // The handler keeps a reference to the setting, so the setting must stay in place for as
        // long as the subscription is owned. The control's event and the setting must have the
        // same type.
        Own(changed.Subscribe([this, &setting](T value) {
            setting = value;
            _data->RegisterChange();
        }));
    }

    /// A row height to the slider's value and back.
    float Mirrored(float value) const { return _rowHeight.Slider->MinValue() + _rowHeight.Slider->MaxValue() - value; }

    void Redraw() override {
        const UserSettings& settings = _data->UserSettings;
        const float rowHeight = _data->DisplaySettings.RowHeight;
        _scrollSpeed->SetValueWithoutNotify(std::to_string(settings.ScrollSpeed));
        // The percentage grows as the rows shrink: a height of 60 reads 100%, and one of 40 reads
        // 150%.
        _rowHeight.Show(Mirrored(rowHeight), 6000 / rowHeight);
        _musicVolume.Show(settings.MusicVolume, settings.MusicVolume * 100);
        _fretVolume.Show(settings.FretVolume, settings.FretVolume * 100);
        _playFretSounds->SetIsOnWithoutNotify(settings.PlayFretSounds);
    }

    Handle<InputField> _scrollSpeed;
    SliderPair _rowHeight;
    SliderPair _musicVolume;
    SliderPair _fretVolume;
    Handle<Toggle> _playFretSounds;
};
BACKLINE_MEMBERS(EditorSettingsController, _scrollSpeed, _rowHeight, _musicVolume, _fretVolume, _playFretSounds);

} // namespace backline::editor

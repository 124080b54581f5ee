/*
 * Turns a clip into a fixed number of loudness slices and paints those around the caret.
 * Initialize subscribes twice to the data's changes: a different clip fills _amplitudes anew,
 * while any change sets the element's height to the clip's length at the current scale. Draw
 * spreads the slices over that height, so a zoom needs no new measuring.
 */
#include "tools/editor/grid/WaveformSpectrumGenerator.h"

#include "platform/audio/ClipPlayer.h"
#include "platform/render/Painter.h"
#include "tools/editor/TempoHelpers.h"

namespace backline::editor {

BACKLINE_MEMBERS(WaveformSpectrumGenerator, Width, Gain, BackgroundColor, WaveColor, PlayedColor);

std::vector<float> MeasureWaveform(std::span<const float> samples, int columns) {
    std::vector<float> amplitudes(columns);
    const std::size_t count = amplitudes.size();
    for (std::size_t column = 0; column < count && !samples.empty(); ++column) {
        // The start is rounded down and the end up, so neighbours may share a sample but no slice
        // is empty, and the mean never divides by zero. Ten samples in four columns give 0 to 3, 2
        // to 5, 5 to 8 and 7 to 10.
        const std::size_t first = column * samples.size() / count;
        const std::size_t last = ((column + 1) * samples.size() + count - 1) / count;
        float sum = 0;
        for (const float sample : samples.subspan(first, last - first))
            sum += std::abs(sample);
        amplitudes[column] = sum / static_cast<float>(last - first);
    }
    return amplitudes;
}

void WaveformSpectrumGenerator::Initialize(std::shared_ptr<LevelEditorData> data) {
    _data = std::move(data);
    const auto clips = _data->OnChange().Select([this](Unit) { return _data->State.Clip; });
    Own(clips.DistinctUntilChanged().Subscribe([this](const auto& clip) { UpdateTexture(clip); }));
    Own(_data->OnChange().Subscribe([this](Unit) { UpdateScale(); }));
}

void WaveformSpectrumGenerator::UpdateTexture(const std::shared_ptr<const Clip>& clip) {
    _amplitudes = MeasureWaveform(clip ? std::span(clip->Samples) : std::span<const float>(), Width);
}

void WaveformSpectrumGenerator::UpdateScale() {
    Layout().SetSizeDelta({Layout().SizeDelta().x, TempoHelpers::UnitsPerSecond(*_data) * _data->State.ClipLength()});
}

void WaveformSpectrumGenerator::Draw(Painter& painter) {
    const Rect song = Layout().LocalRect();
    // The height is divided into slices below, and then divides the range in view, so it must be
    // above zero.
    if (_amplitudes.empty() || song.Size().y <= 0)
        return;
    const DisplaySettings& display = _data->DisplaySettings;
    const float caret = _data->State.TrackPosition.Value() * TempoHelpers::UnitsPerSecond(*_data);
    const float bottom = std::max(caret - display.SpaceBelowCaret, 0.0f);
    const float top = std::min(bottom + display.DisplayHeight, song.Size().y);
    const auto paint = [&](float reach, float from, float to, Color color) {
        const float middle = song.Center().x;
        painter.DrawRect({{middle - reach, song.Min.y + from}, {middle + reach, song.Min.y + to}}, color);
    };

    const float edge = song.Size().x / 2;
    paint(edge, bottom, top, BackgroundColor);
    const float slice = song.Size().y / static_cast<float>(_amplitudes.size());
    // The + 1 takes in the slice that top falls into, and the cap stops at the last slice when top
    // is the song's end.
    const auto end = std::min(static_cast<std::size_t>(top / slice) + 1, _amplitudes.size());
    for (auto column = static_cast<std::size_t>(bottom / slice); column < end; ++column) {
        const float from = static_cast<float>(column) * slice;
        // With a width of 200, a gain of 1 and an amplitude of 0.5 this is 1 + 75 = 76, of 100 to
        // the edge. The 1 keeps silence visible as a thin line.
        const float reach = std::min(edge, 1 + song.Size().x * 0.75f * Gain * _amplitudes[column]);
        paint(reach, from, static_cast<float>(column + 1) * slice, from < caret ? PlayedColor : WaveColor);
    }
}

} // namespace backline::editor

#pragma once

#include "platform/canvas/CanvasElement.h"
#include "tools/editor/LevelEditorData.h"

namespace backline::editor {

/// The mean absolute value of each of `columns` equal slices of the samples.
std::vector<float> MeasureWaveform(std::span<const float> samples, int columns);

/// The song's loudness along the grid, mirrored about a centre line. A song is far longer than any texture at the
/// grid's scale, so it is measured once and only the slices on screen are drawn.
class WaveformSpectrumGenerator : public CanvasElement, public ILevelEditorComponent {
    BACKLINE_TYPE(CanvasElement);

public:
    /// The number of slices.
    int Width = 16384;
    /// At 1, a mean amplitude of 2/3 reaches the edges.
    float Gain = 1;
    Color BackgroundColor = Color::Clear();
    Color WaveColor;
    /// Of what lies before the caret.
    Color PlayedColor;

    void Initialize(std::shared_ptr<LevelEditorData> data) override;
    void Draw(Painter& painter) override;

private:
    void UpdateTexture(const std::shared_ptr<const Clip>& clip);
    void UpdateScale();

    std::shared_ptr<LevelEditorData> _data;
    std::vector<float> _amplitudes;
};

} // namespace backline::editor

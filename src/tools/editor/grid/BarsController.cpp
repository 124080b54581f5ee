/*
 * Draws the part of the grid that is on screen: lanes, beat and half-beat lines, and row labels.
 * BarsController listens to the track position but redraws only when the caret reaches another
 * piece. Each redraw works out the first visible beat or piece and how many fit, and ShowWindow
 * spreads that range over pooled elements. Lanes are the exception: they have one column each, and
 * draw their own cells.
 */
#include "concert/level/MetreHelpers.h"
#include "platform/base/Format.h"
#include "platform/base/Ranges.h"
#include "tools/editor/EditorPanel.h"
#include "tools/editor/TempoHelpers.h"
#include "tools/editor/grid/LaneController.h"

namespace backline::editor {
namespace {

/// Easy and Normal are played without the two middle lanes.
constexpr std::array LanesToSkip{2, 3};

// The skipped indices count from 0, so on Easy and Normal the lanes labelled 3 and 4 are missing.
bool IsLaneShown(int lane, PerformanceDifficulty difficulty) {
    return difficulty == PerformanceDifficulty::Hard || !Contains(LanesToSkip, lane);
}

/// Gives `show` an element for each of `count` indices from `first`, and hides those outside [0, `total`). An index
/// keeps its element while it stays on screen, so scrolling by a row rewrites one label and not all of them.
template <class T>
void ShowWindow(ComponentPool<T>& pool, int first, int count, int total, const auto& show) {
    pool.SetRentedCount(count);
    for (int index = first; index < first + count; ++index) {
        // With a count of 5, going from first 10 to 11 leaves 11 to 14 in slots 1 to 4, and 15
        // takes slot 0 from 10. A count of 0 never gets here, so there is no division by it.
        T& element = *pool.Rented()[MetreCoordinates::Mod(index, count)];
        element.Owner().SetActive(index >= 0 && index < total);
        if (element.Owner().IsActiveSelf())
            show(element, index);
    }
}

} // namespace

/// The line at the start of a beat, with its number and time.
class BeatSeparator : public Component {
    BACKLINE_TYPE(Component);

public:
    void Show(const LevelEditorData& data, int beat) {
        const MetreData& metre = data.Level().Metre;
        // Beats count from 0, so with four to a bar 0, 4 and 8 get the bar's colour. BeatsPerBar
        // must not be 0.
        _line->Color = _label->Color = beat % metre.BeatsPerBar == 0 ? _barColor : _beatColor;
        _label->SetValue(Format("{0} <size=60%>{1:f1}s", beat + 1, MetreHelpers::BeatToTime(metre, beat)));
        UpdatePosition(Owner().Require<LayoutRect>(), data, {beat, 0});
    }

private:
    Handle<Panel> _line;
    Handle<Text> _label;
    Color _barColor = Color::White();
    Color _beatColor{0.5f, 0.5f, 0.5f};
};
BACKLINE_MEMBERS(BeatSeparator, _line, _label, _barColor, _beatColor);

/// The grid: its lanes, and the lines and labels of the rows that are on screen.
class BarsController : public EditorPanel {
    BACKLINE_TYPE(EditorPanel);

    void Wire() override {
        // The position itself is ignored: the piece is read from the data, and
        // DistinctUntilChanged drops the moves that stay within it.
        const auto row = [this](float) { return TempoHelpers::CurrentPieceIndex(*_data); };
        Own(_data->OnTrackPositionChange().Select(row).DistinctUntilChanged().Subscribe([this](int) { Redraw(); }));
    }

    void Redraw() override {
        DrawLanes();
        DrawSeparators();
        DrawRowLabels();
    }

    void DrawLanes() {
        const RhythmGameLevelInfo& level = _data->Level();
        const int count = static_cast<int>(level.Lanes.size());
        // The callback runs only for columns that join. They join and leave at the end, so one
        // that stays keeps its index.
        _lanes.SetRentedCount(count, [&](LaneController& lane, int index) { lane.Initialize(_data, index); });
        _laneLabels.SetRentedCount(count, [](Text& label, int index) { label.SetValue(std::to_string(index + 1)); });
        for (int index = 0; index < count; ++index) {
            LaneController& lane = *_lanes.Rented()[index];
            const bool isShown = IsLaneShown(index, level.Difficulty);
            lane.Owner().SetActive(isShown);
            _laneLabels.Rented()[index]->Owner().SetActive(isShown);
            // A hidden lane keeps its old cells, and this call brings them up to date once it is
            // shown again.
            if (isShown)
                lane.Redraw();
        }
    }

    void DrawSeparators() {
        const int piecesPerBeat = _data->Level().Metre.PiecesPerBeat;
        const int first = MetreCoordinates::FromPieceIndex(TempoHelpers::FirstShownPiece(*_data), piecesPerBeat).Beat;
        // The two extra beats cover a partial beat at either end. With 23 rows and 4 pieces to a
        // beat, pieces 3 to 25 touch beats 0 to 6, which is 23 / 4 + 2 = 7.
        const int count = _data->DisplaySettings.RowsToShow() / piecesPerBeat + 2;
        const int total = TempoHelpers::TotalBeatCount(*_data);
        ShowWindow(_beatSeparators, first, count, total,
                   [&](BeatSeparator& line, int beat) { line.Show(*_data, beat); });

        const int half = piecesPerBeat / 2;
        // With one piece to a beat the half is 0 and would lie on the beat's own line, so the
        // count of 0 returns these lines to the pool.
        ShowWindow(_halfBeatSeparators, first, half > 0 ? count : 0, total, [&](LayoutRect& line, int beat) {
            UpdatePosition(line, *_data, {beat, half});
        });
    }

    void DrawRowLabels() {
        const auto show = [&](Text& label, int piece) {
            const auto cell = MetreCoordinates::FromPieceIndex(piece, _data->Level().Metre.PiecesPerBeat);
            // The number starts again at each beat: with 4 pieces to a beat, piece 6 is the third
            // of its beat and reads 3.
            label.SetValue(std::to_string(cell.Piece + 1));
            UpdatePosition(label.Layout(), *_data, cell);
            UpdateHeight(label.Layout(), *_data, cell);
        };
        ShowWindow(_rowLabels, TempoHelpers::FirstShownPiece(*_data), _data->DisplaySettings.RowsToShow(),
                   TempoHelpers::TotalPieceCount(*_data), show);
    }

    ComponentPool<LaneController> _lanes;
    ComponentPool<Text> _laneLabels;
    ComponentPool<BeatSeparator> _beatSeparators;
    ComponentPool<LayoutRect> _halfBeatSeparators;
    ComponentPool<Text> _rowLabels;
};
BACKLINE_MEMBERS(BarsController, _lanes, _laneLabels, _beatSeparators, _halfBeatSeparators, _rowLabels);

} // namespace backline::editor

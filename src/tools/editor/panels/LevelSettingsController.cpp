/*
 * Edits the level's general data and shows it. Each edit of the level made here ends in Set, which
 * replaces the whole level through SetLevel, and the subdivision buttons leave their change to
 * LevelEditorHelpers. Tempo and offset go through SetTempo together, because the beat times are
 * worked out from both. Redraw then fills the controls from the level, without notifying those
 * that would otherwise report an edit.
 */
#include "concert/level/MetreHelpers.h"
#include "platform/canvas/controls/Dropdown.h"
#include "tools/editor/EditorPanel.h"
#include "tools/editor/LevelEditorHelpers.h"

namespace backline::editor {

/// The level's name, song, difficulty, tempo and subdivision.
class LevelSettingsController : public EditorPanel {
    BACKLINE_TYPE(EditorPanel);

    static constexpr int MostBpm = 250;
    static constexpr int MostPiecesToDouble = 15;

    void Wire() override {
        using Limits = std::numeric_limits<int>;
        // Handed over as a function, so that the limit can follow a clip that is loaded after
        // wiring. A clip of 183.5 seconds allows offsets up to 183500.
        const auto songMilliseconds = [this] { return static_cast<int>(_data->State.ClipLength() * 1000); };
        WireInteger(*_bpm, 1, MostBpm, [this](int bpm) { SetBpm(bpm); });
        WireInteger(*_offset, 0, songMilliseconds, [this](int offset) { SetOffset(offset); });
        WireInteger(*_songId, Limits::min(), Limits::max(), [this](int id) { SetSongId(id); });

        Own(_fewerPieces->OnClick.Subscribe([this] { LevelEditorHelpers::HalveBeatSubdivision(*_data); }));
        Own(_morePieces->OnClick.Subscribe([this] { LevelEditorHelpers::DoubleBeatSubdivision(*_data); }));
        Own(_fixOffset->OnClick.Subscribe([this] {
            // Makes the caret's position the offset, in whole milliseconds: 1.5 seconds becomes
            // 1500.
            SetOffset(static_cast<int>(_data->State.TrackPosition.Value() * 1000));
            _data->RegisterChange();
        }));

        std::vector<std::string> names;
        for (const auto& entry : EnumEntries<PerformanceDifficulty>)
            names.emplace_back(entry.Name);
        _difficulty->SetOptions(std::move(names));
        Own(_difficulty->OnValueChanged.Subscribe([this](int index) {
            // The options were added in the order of EnumEntries, so the chosen index leads back
            // to its entry.
            Set(&RhythmGameLevelInfo::Difficulty, EnumEntries<PerformanceDifficulty>.at(index).Value);
            _data->RegisterChange();
        }));
    }

    void Redraw() override {
        const RhythmGameLevelInfo& level = _data->Level();
        const MetreData& metre = level.Metre;
        // Two beat times span a single interval and so a single tempo. From three on the intervals
        // may differ, and no one number for tempo or offset would be true.
        const bool isVariable = metre.BeatTimes && metre.BeatTimes->size() >= 3;
        _bpm->SetValueWithoutNotify(isVariable ? "Variable" : std::to_string(metre.Bpm));
        _offset->SetValueWithoutNotify(isVariable ? "N/A" : std::to_string(metre.Offset));
        _beatSubdivision->SetValue(std::to_string(metre.PiecesPerBeat));
        // Only an even number can be halved without a remainder: 12 goes to 6 and then 3, where
        // the button locks.
        _fewerPieces->SetInteractable(metre.PiecesPerBeat % 2 == 0);
        // Doubling is open up to 15, so it can lead to 30 at most; from 16 on the button locks.
        _morePieces->SetInteractable(metre.PiecesPerBeat <= MostPiecesToDouble);

        _levelName->SetValue(_data->State.LevelFilePath.stem().string());
        _trackName->SetValue(level.TrackName);
        _songId->SetValueWithoutNotify(std::to_string(level.SongId));
        // This agrees with the index lookup in Wire only while the enum's values count from 0 in
        // the order of its entries.
        _difficulty->SetValueWithoutNotify(static_cast<int>(level.Difficulty));
    }

    const MetreData& Metre() const { return _data->Level().Metre; }

    void SetBpm(int bpm) { SetTempo(bpm, Metre().Offset); }
    void SetOffset(int offset) { SetTempo(Metre().Bpm, offset); }
    void SetSongId(int id) { Set(&RhythmGameLevelInfo::SongId, id); }

    template <class T>
    void Set(T RhythmGameLevelInfo::*member, T value) {
        // The change is made on a copy, so the data sees one finished level and never a
        // half-changed one.
        RhythmGameLevelInfo level = _data->Level();
        level.*member = std::move(value);
        _data->SetLevel(std::move(level));
    }

    /// Drops an imported tempo map.
    void SetTempo(int bpm, int offset) {
        // Starts from the current metre, so that the subdivision is kept while tempo, offset and
        // beat times are replaced together.
        MetreData metre = Metre();
        metre.Bpm = bpm;
        metre.Offset = offset;
        metre.BeatTimes = MetreHelpers::CalculateBeatTimesFromBpm(bpm, offset);
        Set(&RhythmGameLevelInfo::Metre, std::move(metre));
    }

    Handle<InputField> _bpm;
    Handle<InputField> _offset;
    Handle<InputField> _songId;
    Handle<Text> _levelName;
    Handle<Text> _trackName;
    Handle<Text> _beatSubdivision;
    Handle<Dropdown> _difficulty;
    Handle<Button> _fewerPieces;
    Handle<Button> _morePieces;
    Handle<Button> _fixOffset;
};
BACKLINE_MEMBERS(LevelSettingsController, _bpm, _offset, _songId, _levelName, _trackName, _beatSubdivision, _difficulty,
                 _fewerPieces, _morePieces, _fixOffset);

} // namespace backline::editor

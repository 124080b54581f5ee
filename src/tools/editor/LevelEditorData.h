#pragma once

#include "platform/reactive/Observable.h"
#include "tools/editor/EditorSettings.h"
#include "tools/editor/LevelStack.h"

namespace backline {
struct Clip;
}

namespace backline::editor {

/// The flicks are in the order of `GestureDirection`.
enum class Brush {
    Tap,
    HoldStart,
    HoldEnd,
    FlickNorth,
    FlickNorthEast,
    FlickEast,
    FlickSouthEast,
    FlickSouth,
    FlickSouthWest,
    FlickWest,
    FlickNorthWest,
    Copy,
    Paste,
    Erase,
    EraseArea,
};
BACKLINE_ENUM(Brush, Tap, HoldStart, HoldEnd, FlickNorth, FlickNorthEast, FlickEast, FlickSouthEast, FlickSouth,
              FlickSouthWest, FlickWest, FlickNorthWest, Copy, Paste, Erase, EraseArea)

/// Notes with their lanes, in cells counted from where the copy began.
struct CopyBuffer {
    std::vector<std::pair<int, ItemInformation>> Items;
    /// The subdivision that they were copied at.
    int PiecesPerBeat = 0;
};

struct BrushData {
    Brush SelectedBrush = Brush::Tap;
    int CopyBeats = 1;
    /// The span that a paste replaces, which is that of the last copy.
    int PasteBeats = 0;
    int EraseBeats = 0;
    std::optional<editor::CopyBuffer> CopyBuffer;
};

/// Everything about the editing that the history leaves alone.
struct LevelEditorState {
    /// The caret, in seconds from the start of the song.
    ReactiveProperty<float> TrackPosition;
    std::shared_ptr<const backline::Clip> Clip;
    std::filesystem::path LevelFilePath;
    /// The level as it was last loaded, saved or begun.
    RhythmGameLevelInfo SavedLevel;
    editor::BrushData BrushData;

    /// Five minutes without a song.
    float ClipLength() const;
    /// Keeps the caret inside the song.
    void MoveCaret(float seconds);
};

/// The level, its history and the editor's state. Whoever changes any of it calls `RegisterChange`, and every panel
/// redraws; the caret announces itself.
class LevelEditorData {
public:
    editor::DisplaySettings DisplaySettings;
    editor::LoadSettings LoadSettings;
    editor::UserSettings UserSettings;
    LevelEditorState State;

    const RhythmGameLevelInfo& Level() const { return _level; }
    /// One step of the history.
    void SetLevel(RhythmGameLevelInfo level);
    /// A step too, so that unsaved work can be had back; but undoing it forgets the file, which is not that work's.
    void SetLevelFromFile(RhythmGameLevelInfo level, std::filesystem::path file);
    void SetLevelAndClearUndo(RhythmGameLevelInfo level);

    bool CanUndo() const { return !_undoStack.IsEmpty(); }
    bool CanRedo() const { return !_redoStack.IsEmpty(); }
    void Undo();
    void Redo();

    void RegisterChange() const { _onChange.OnNext({}); }
    const Observable<Unit>& OnChange() const { return _onChange; }
    /// Gives the caret's time at once, and then whenever it moves.
    const Observable<float>& OnTrackPositionChange() const { return State.TrackPosition; }

private:
    bool StackExchange(LevelStack& from, LevelStack& to);

    RhythmGameLevelInfo _level;
    LevelStack _undoStack;
    LevelStack _redoStack;
    int _stepsSinceFile = 0;
    Subject<Unit> _onChange;
};

/// A part of the editor's scene that shows the data. The controller finds them all when the scene starts.
class ILevelEditorComponent {
public:
    virtual ~ILevelEditorComponent() = default;

    virtual void Initialize(std::shared_ptr<LevelEditorData> data) = 0;
};

} // namespace backline::editor

/*
 * Keeps the level's history as two stacks of whole levels, and the caret within the song. SetLevel
 * pushes the present level and drops the redo steps; Undo and Redo trade it between the stacks. A
 * count of steps since the last file tells Undo when to forget the path.
 */
#include "tools/editor/LevelEditorData.h"

#include "platform/audio/ClipPlayer.h"
#include "tools/editor/StartInfo.h"

namespace backline::editor {

float LevelEditorState::ClipLength() const {
    return Clip ? Clip->Length() : LongestSong;
}

void LevelEditorState::MoveCaret(float seconds) {
    constexpr float LastMoment = 0.1f;
    // A song of 180 s stops the caret at 179.9. The outer max prevents a negative time for clips
    // under 0.1 s.
    TrackPosition.Set(std::max(0.0f, std::min(seconds, ClipLength() - LastMoment)));
}

void LevelEditorData::SetLevel(RhythmGameLevelInfo level) {
    _undoStack.Push(std::exchange(_level, std::move(level)));
    _redoStack.Clear();
    ++_stepsSinceFile;
}

void LevelEditorData::SetLevelFromFile(RhythmGameLevelInfo level, std::filesystem::path file) {
    SetLevel(std::move(level));
    State.LevelFilePath = std::move(file);
    _stepsSinceFile = 0;
}

void LevelEditorData::SetLevelAndClearUndo(RhythmGameLevelInfo level) {
    _level = std::move(level);
    _stepsSinceFile = 0;
    _undoStack.Clear();
    _redoStack.Clear();
}

void LevelEditorData::Undo() {
    // After a file the count is 0. One edit makes it 1, the first undo 0, and the second -1: that
    // level is older than the file.
    if (StackExchange(_undoStack, _redoStack) && --_stepsSinceFile < 0)
        State.LevelFilePath.clear();
}

void LevelEditorData::Redo() {
    if (StackExchange(_redoStack, _undoStack))
        ++_stepsSinceFile;
}

bool LevelEditorData::StackExchange(LevelStack& from, LevelStack& to) {
    if (from.IsEmpty())
        return false;
    to.Push(std::exchange(_level, from.Pop()));
    return true;
}

} // namespace backline::editor

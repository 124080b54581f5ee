#include "tools/editor/LevelEditorData.h"

#include "platform/audio/ClipPlayer.h"

namespace backline::editor {

float LevelEditorState::ClipLength() const {
    return Clip ? Clip->Length() : 300;
}

void LevelEditorState::MoveCaret(float seconds) {
    constexpr float LastMoment = 0.1f;
    TrackPosition.Set(std::max(0.0f, std::min(seconds, ClipLength() - LastMoment)));
}

void LevelEditorData::SetLevel(RhythmGameLevelInfo level) {
    _undoStack.Push(std::exchange(_level, std::move(level)));
    _redoStack.Clear();
}

void LevelEditorData::SetLevelAndClearUndo(RhythmGameLevelInfo level) {
    _level = std::move(level);
    _undoStack.Clear();
    _redoStack.Clear();
}

void LevelEditorData::StackExchange(LevelStack& from, LevelStack& to) {
    if (!from.IsEmpty())
        to.Push(std::exchange(_level, from.Pop()));
}

} // namespace backline::editor

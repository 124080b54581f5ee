/*
 * Moves levels, music and tempo between files and the editor's data. Level files are read through
 * ParseEditableLevel, and levels from the editor are written through ForFile, which cuts them to
 * the clip and names them after the file. Methods that change the data call RegisterChange once
 * the new level or clip is in place. Reading and checking come before the data is touched, so a
 * file that is refused leaves the open level as it was.
 */
#include "tools/editor/files/LevelFiles.h"

#include "model/data/StaticData.h"
#include "platform/audio/ClipPlayer.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "tools/editor/LevelEditorHelpers.h"
#include "tools/editor/files/EditableLevel.h"
#include "tools/editor/files/MidiFile.h"

namespace backline::editor {
namespace {

namespace fs = std::filesystem;

/// The level as it goes into a file of that name.
RhythmGameLevelInfo ForFile(const LevelEditorData& data, const fs::path& file) {
    // Works on a copy; the editor's own level changes only if the caller puts the result back.
    RhythmGameLevelInfo level = LevelEditorHelpers::TruncateLevel(data.Level(), data.State.ClipLength());
    level.LevelName = file.stem();
    return level;
}

void SetClip(LevelEditorState& state, std::shared_ptr<const Clip> clip) {
    state.Clip = std::move(clip);
    state.MoveCaret(state.TrackPosition.Value());
}

bool Exists(const fs::path& file) {
    std::error_code unreadable;
    return fs::exists(file, unreadable);
}

// The music folder is tried first, one extension after another in their listed order, and then the
// game's own song with the level's id.
std::optional<fs::path> FindMusic(const LevelEditorData& data) {
    const RhythmGameLevelInfo& level = data.Level();
    const fs::path folder = EditorHost::Instance().Resolve(data.LoadSettings.MusicFolder);
    for (const std::string& extension : LevelFiles::MusicFileExtensions) {
        // The track name comes from the level, so it is checked before it becomes part of a path.
        if (IsSafeFileName(level.TrackName) && Exists(folder / (level.TrackName + extension)))
            return folder / (level.TrackName + extension);
    }
    const fs::path song = LevelFiles::GameSongPath(level.SongId);
    return Exists(song) ? std::optional(song) : std::nullopt;
}

std::optional<int> GameSongIdOf(const fs::path& file) {
    if (!StaticData::HasInstance())
        return std::nullopt;
    for (const SongDetails& song : StaticData::Instance().SongsRhythm) {
        // Paths are compared as written, without asking the disk, so another spelling of the same
        // file does not match.
        if (file == LevelFiles::GameSongPath(song.Id))
            return song.Id;
    }
    return std::nullopt;
}

} // namespace

fs::path LevelFiles::BuiltLevelsFolder() {
    return ContentDirectory() / "bundles" / "levels";
}

std::string LevelFiles::GameSongTrackName(int songId) {
    return fmt::format("Song_{}", songId);
}

fs::path LevelFiles::GameSongPath(int songId) {
    // The id fills both places: 12 gives "bundles/song_12_pck/song_12_pck.bytes".
    return ContentDirectory() / fmt::format("bundles/song_{0}_pck/song_{0}_pck.bytes", songId);
}

fs::path LevelFiles::GetLevelPath(const LoadSettings& settings, const std::string& name) {
    // The ending is appended rather than replaced, so a name such as "Song.v2" keeps its ".v2".
    return EditorHost::Instance().Resolve(settings.SaveFolder) / (name + ".json");
}

fs::path LevelFiles::GetExportLevelPath(const LoadSettings& settings, const std::string& name) {
    return EditorHost::Instance().Resolve(settings.ExportFolder) / (name + ".json");
}

void LevelFiles::Load(LevelEditorData& data, const fs::path& file) {
    // The next build would write over whatever was saved among its own files.
    const bool isBuilt = file.parent_path() == BuiltLevelsFolder();
    // A built level gets a path in the save folder under the same name, and a later save can go
    // there.
    data.SetLevelFromFile(ParseEditableLevel(ReadFile(file)),
                          isBuilt ? GetLevelPath(data.LoadSettings, file.stem()) : file);
    // Read back from the data, so that the saved copy equals the level the editor now holds.
    data.State.SavedLevel = data.Level();
    // Saving cuts a level to its song, so the last level's must not stay.
    data.State.Clip.reset();
    data.RegisterChange();
    data.State.MoveCaret(0);
}

void LevelFiles::Save(LevelEditorData& data, const fs::path& file) {
    RhythmGameLevelInfo level = ForFile(data, file);
    // Written before the state changes: if it throws, the path and the saved level still describe
    // the last good save.
    WriteFile(file, ToJson(level, JsonFormatting::Indented));
    data.State.LevelFilePath = file;
    data.State.SavedLevel = level;
    // The editor takes over the cut and renamed level, so that it matches the file. The saved copy
    // is made first because the level is moved away here.
    data.SetLevelAndClearUndo(std::move(level));
    data.RegisterChange();
}

void LevelFiles::LoadMusic(LevelEditorData& data, const fs::path& file) {
    // The clip is loaded before the state is touched, so a file that fails to load leaves the old
    // music.
    SetClip(data.State, std::make_shared<Clip>(Clip::Load(file)));
    RhythmGameLevelInfo level = data.Level();
    const auto songId = GameSongIdOf(file);
    level.TrackName = songId ? GameSongTrackName(*songId) : file.stem().string();
    // Music that is not one of the game's songs changes the track name but keeps the level's song
    // id.
    level.SongId = songId.value_or(level.SongId);
    // Loading the music that the level already names does not set the level again.
    if (level != data.Level())
        data.SetLevel(std::move(level));
    data.RegisterChange();
}

void LevelFiles::LoadMusicByTrackName(LevelEditorData& data) {
    const auto file = FindMusic(data);
    // Music that is not found is no error: the clip is cleared and the level keeps its track name.
    SetClip(data.State, file ? std::make_shared<Clip>(Clip::Load(*file)) : nullptr);
    data.RegisterChange();
}

fs::path LevelFiles::Export(const LevelEditorData& data, const std::string& name) {
    const fs::path file = GetExportLevelPath(data.LoadSettings, name);
    // Unlike Save, this leaves the editor's level, path and saved copy alone.
    WriteFile(file, ToJson(ForFile(data, file)));
    return file;
}

void LevelFiles::ExportFile(const LoadSettings& settings, const fs::path& file) {
    // The file is parsed and checked before writing starts, so a level that cannot be edited never
    // replaces an earlier export.
    WriteFile(GetExportLevelPath(settings, file.stem()), ToJson(ParseEditableLevel(ReadFile(file))));
}

void MidiReader::LoadMidi(LevelEditorData& data, const fs::path& file) {
    RhythmGameLevelInfo level = data.Level();
    level.Metre.BeatTimes = CalculateBeatTimesFromMidi(MidiFile::Parse(ReadFile(file)));
    // The new beat times are tried on a copy, so a tempo that is refused leaves the level
    // unchanged. Notes keep their beats and pieces and so move in time with the new tempo.
    RequireEditable(level);
    data.SetLevel(std::move(level));
    data.RegisterChange();
}

} // namespace backline::editor

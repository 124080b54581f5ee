#pragma once

#include "tools/editor/LevelEditorData.h"

// The editor's files. Each operation that fails throws Io or Format, and leaves the data as it was.

namespace backline::editor {

namespace LevelFiles {

inline const std::vector<std::string> MusicFileExtensions{".mp3", ".wav", ".ogg"};

/// Where the content build left the game's charts.
std::filesystem::path BuiltLevelsFolder();
/// One of the game's own songs, as it is named in a level and as the content build left it.
std::string GameSongTrackName(int songId);
std::filesystem::path GameSongPath(int songId);
std::filesystem::path GetLevelPath(const LoadSettings& settings, const std::string& name);
std::filesystem::path GetExportLevelPath(const LoadSettings& settings, const std::string& name);

/// One step of the history, and no song yet. A chart of the built game will be saved among the sources.
void Load(LevelEditorData& data, const std::filesystem::path& file);
/// Names the level after the file, cuts it to the song, and clears the history.
void Save(LevelEditorData& data, const std::filesystem::path& file);

/// Names the level's track after the file. One of the game's songs also gives its id.
void LoadMusic(LevelEditorData& data, const std::filesystem::path& file);
/// Takes the song that the level names: from the music folder, or else the game's song of the level's id. Without
/// either, the editor is left with no song.
void LoadMusicByTrackName(LevelEditorData& data);

/// Writes the level, cut to the song and without indentation, under that name. Answers the file.
std::filesystem::path Export(const LevelEditorData& data, const std::string& name);
/// The same for a saved level, as it is.
void ExportFile(const LoadSettings& settings, const std::filesystem::path& file);

} // namespace LevelFiles

namespace MidiReader {

/// Replaces the level's beat times by the file's, as one step of the history.
void LoadMidi(LevelEditorData& data, const std::filesystem::path& file);

} // namespace MidiReader
} // namespace backline::editor

/*
 * Saves and loads levels and songs in a temporary folder, and checks what becomes of the level,
 * its file path, the history and the caret. Refused files must leave the editor as it was. The
 * fixture starts with two edits at the edge of the song, so that cutting the level and undoing an
 * edit both show.
 */
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "tools/editor/EditorFixture.h"
#include "tools/editor/files/EditableLevel.h"
#include "tools/editor/files/LevelFiles.h"

namespace backline::editor {
namespace {

class EditorFiles : public EditorFixture {
protected:
    EditorFiles() {
        // The song's grid ends with 20.3, so this tap survives a save and the next one, at 21.0,
        // does not.
        Click(Brush::Tap, {20, 3});
        Click(Brush::Tap, {21, 0});
    }

    TemporaryDirectory Folder;
    // Folder must be declared first, as this path is built from it.
    const std::filesystem::path File = Folder.Path() / "Encore.json";
};

TEST_F(EditorFiles, SavingNamesTheLevelCutsItToTheSongAndClearsTheHistory) {
    LevelFiles::Save(Data, File);
    EXPECT_EQ(Lane(), "20.3:tap");
    EXPECT_EQ(Data.Level().LevelName, "Encore");
    EXPECT_FALSE(Data.CanUndo());
    EXPECT_EQ(RhythmGameLevelInfo::Parse(ReadFile(File)), Data.Level());
}

TEST_F(EditorFiles, UndoingALoadCannotSaveTheOldLevelOverTheLoadedOne) {
    LevelFiles::Save(Data, File);
    LevelFiles::Load(Data, File);
    // Adds an undo step on top of the load.
    Data.SetLevel(Data.Level());

    // Takes back that step alone, so the level still belongs to its file.
    Data.Undo();
    EXPECT_EQ(Data.State.LevelFilePath, File);
    // Goes back behind the load. The path is emptied with it, so the older level has no file that
    // a save could overwrite.
    Data.Undo();
    EXPECT_TRUE(Data.State.LevelFilePath.empty());
}

TEST_F(EditorFiles, AFailureLosesNothing) {
    const RhythmGameLevelInfo before = Data.Level();
    const auto song = Data.State.Clip;
    WriteFile(File, "damaged");

    // File is a regular file, so nothing can be created below it.
    EXPECT_THROW(LevelFiles::Save(Data, File / "below-a-file.json"), Exception);
    EXPECT_THROW(LevelFiles::Load(Data, File), Exception);
    EXPECT_THROW(LevelFiles::LoadMusic(Data, File), Exception);
    EXPECT_THROW(MidiReader::LoadMidi(Data, File), Exception);

    EXPECT_EQ(Data.Level(), before);
    EXPECT_EQ(Data.State.Clip, song);
    EXPECT_TRUE(Data.State.LevelFilePath.empty());
    // The newest step is still the tap at 21.0: the failed save neither cut the level nor cleared
    // the history, and the failed loads added no step.
    Data.Undo();
    EXPECT_EQ(Lane(), "20.3:tap");
}

TEST_F(EditorFiles, ALevelThatTheGridCannotShowIsRefused) {
    using Level = RhythmGameLevelInfo;
    const std::function<void(Level&)> damages[] = {
        [](Level& level) { level.Metre.BeatsPerBar = 0; },
        [](Level& level) {
            // A beat of four microseconds.
            level.Metre.BeatTimes = {0, 4};
        },
        [](Level& level) {
            // A first beat that lasts a million seconds.
            level.Metre.BeatTimes = {-1'000'000'000'000, 0};
        },
        [](Level& level) { level.Lanes.resize(ConcertLaneCount + 1); },
        [](Level& level) { level.Lanes[1].Items.insert({.FlickDirection = GestureDirection{8}}); },
    };
    // Shows that the undamaged level passes, so each refusal below comes from its damage.
    EXPECT_NO_THROW(ParseEditableLevel(ToJson(Data.Level())));
    for (const auto& damage : damages) {
        // A new copy for each case keeps the damages apart.
        Level level = Data.Level();
        damage(level);
        EXPECT_THROW(ParseEditableLevel(ToJson(level)), Exception) << ToJson(level.Metre);
    }
}

TEST_F(EditorFiles, ALevelFindsItsSongInTheMusicFolder) {
    Data.LoadSettings.MusicFolder = Folder.Path();
    // The 16,000 samples are two interleaved channels at 8000 a second, which makes one second.
    WriteFile(Folder.Path() / "Demo.wav", EncodeSound(std::vector(2 * 8000, 0.5f), 8000, SoundFormat::Wave));
    Data.State.MoveCaret(5);
    LevelFiles::LoadMusic(Data, Folder.Path() / "Demo.wav");
    // The caret stood at 5 s and is pulled back to a tenth before the end of the shorter song.
    EXPECT_FLOAT_EQ(Data.State.TrackPosition.Value(), 0.9f);

    LevelFiles::Save(Data, File);
    LevelFiles::Load(Data, File);
    // Loading a level lets go of the song, which is then looked up by name in the music folder.
    EXPECT_FALSE(Data.State.Clip);
    LevelFiles::LoadMusicByTrackName(Data);
    EXPECT_FLOAT_EQ(Data.State.ClipLength(), 1);
}

} // namespace
} // namespace backline::editor

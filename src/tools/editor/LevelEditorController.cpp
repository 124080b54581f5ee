/*
 * Runs the editor's scene. Start takes back the data left by Play or makes new data, hands it to
 * the components below its object and then announces a first change, which makes them draw. The
 * tool bar's methods edit that shared data or pass a request to the picker, whose choice comes
 * back to a private method such as LoadFrom or SaveTo. File work goes through Attempt, which turns
 * an exception into a message in the status bar. Changed user settings are written after a quiet
 * moment and, if need be, on leaving.
 */
#include "tools/editor/LevelEditorController.h"

#include "concert/launch/LaunchCmds.h"
#include "concert/level/MetreHelpers.h"
#include "core/localization/ILocalizer.h"
#include "model/data/StaticData.h"
#include "platform/base/Files.h"
#include "platform/base/Global.h"
#include "platform/base/Json.h"
#include "platform/base/ServiceContainer.h"
#include "platform/input/Keys.h"
#include "tools/editor/StartInfo.h"
#include "tools/editor/files/LevelFiles.h"

namespace backline::editor {
namespace {

namespace fs = std::filesystem;

/// Holds the designer's work while the concert has the scene.
struct Intermission {
    std::shared_ptr<LevelEditorData> Data;
};

FilePlace ProjectPlace(std::string name, const std::string& folder) {
    return {std::move(name), EditorHost::Instance().Resolve(folder)};
}

FilePlace HomePlace() {
    const char* home = std::getenv("HOME");
    return {"Home", home ? home : "/"};
}

FilePlace GameSongsPlace() {
    FilePlace place{"Game songs", ContentDirectory() / "bundles"};
    // Without static data the place offers its folder but no named entries.
    if (!StaticData::HasInstance())
        return place;
    for (const SongDetails& song : StaticData::Instance().SongsRhythm) {
        place.Entries.push_back({.Name = LevelFiles::GameSongTrackName(song.Id),
                                 .Path = LevelFiles::GameSongPath(song.Id),
                                 .Detail = Resolve<ILocalizer>().Get(song.NameKey)});
    }
    return place;
}

std::string NameOf(const fs::path& file) {
    return file.filename();
}

} // namespace

BACKLINE_MEMBERS(LevelEditorController, DisplaySettings, LoadSettings, New, Undo, Redo, Load, Save, SaveAs, LoadMusic,
                 LoadMidi, Export, ExportAll, Play, PlayOnDevice, _picker, _status, _undoButton, _redoButton,
                 _untitledLook, _unsavedLook, _connectedLook);

void LevelEditorController::Start() {
    // Taking the data empties the global, so a later start that does not follow Play begins with a
    // new level.
    _data = std::exchange(RunGlobal<Intermission>().Data, nullptr);
    if (!_data)
        _data = NewData();
    BindDataToUserPrefs();
    // The listeners must be in place before the RegisterChange at the end, or they would miss the
    // first drawing.
    Own(_data->OnChange().Subscribe([this](Unit) { ShowDocument(); }));
    // Panels that start out inactive need the data too, since this is the one time it is handed
    // out.
    for (auto* component : Owner().GetAllInChildren<ILevelEditorComponent>(Search::IncludeInactive))
        component->Initialize(_data);
    _server.emplace().Initialize(EditorHost::Instance().ListenAddress);
    _data->RegisterChange();
}

void LevelEditorController::OnDestroy() {
    _server.reset();
    // Catches a change of the last half second, which the throttled subscription may not have
    // written yet.
    StoreUserSettings();
}

void LevelEditorController::Update() {
    _connectedLook->SetActive(_server->Connected());
    // With the picker open the shortcuts rest, so that none of them changes the level or asks for
    // another file behind it.
    if (!Keys::IsHeld(Key::Control) || _picker->IsOpen())
        return;
    if (Keys::WentDown(Key::Z))
        Undo();
    else if (Keys::WentDown(Key::Y))
        Redo();
    else if (Keys::WentDown(Key::S))
        Save();
}

std::shared_ptr<LevelEditorData> LevelEditorController::NewData() const {
    auto data = std::make_shared<LevelEditorData>();
    data->DisplaySettings = DisplaySettings;
    data->LoadSettings = LoadSettings;
    data->UserSettings = UserSettings::Load();
    // At 0 the area brush would seem to be broken.
    data->State.BrushData.EraseBeats = 1;
    // With the history cleared, Undo cannot step back to the blank level that LevelEditorData is
    // constructed with.
    data->SetLevelAndClearUndo(NewLevel());
    data->State.SavedLevel = data->Level();
    return data;
}

RhythmGameLevelInfo LevelEditorController::NewLevel() const {
    return MetreHelpers::Validate(RhythmGameLevelInfo::New(LoadSettings.DefaultLaneCount));
}

void LevelEditorController::BindDataToUserPrefs() {
    // The present settings count as stored, so nothing is written until one of them differs.
    _storedSettings = _data->UserSettings;
    // A slider changes its setting in every frame of a drag, and the disk need not hear of each.
    constexpr double QuietSeconds = 0.5;
    Own(_data->OnChange().Throttle(QuietSeconds).Subscribe([this](Unit) { StoreUserSettings(); }));
}

void LevelEditorController::StoreUserSettings() {
    // The exchange returns the old copy while the new one takes its place, so old is compared with
    // new and Store writes the new. `_data` is still null if the object is destroyed before its
    // Start.
    if (_data && std::exchange(_storedSettings, _data->UserSettings) != _data->UserSettings)
        _storedSettings.Store();
}

void LevelEditorController::ShowDocument() {
    _undoButton->SetInteractable(_data->CanUndo());
    _redoButton->SetInteractable(_data->CanRedo());
    _untitledLook->SetActive(_data->State.LevelFilePath.empty());
    // Compared by content, so undoing back to the saved level turns the mark off again.
    _unsavedLook->SetActive(_data->Level() != _data->State.SavedLevel);
}

void LevelEditorController::New() {
    // This is a step of the history: Undo brings the former level back, but not its file, so the
    // next Save asks for a name.
    _data->SetLevel(NewLevel());
    _data->State.LevelFilePath.clear();
    _data->State.SavedLevel = _data->Level();
    _data->RegisterChange();
}

void LevelEditorController::Undo() {
    // The data's own Undo announces nothing, so the redraw has to be asked for here.
    _data->Undo();
    _data->RegisterChange();
}

void LevelEditorController::Redo() {
    _data->Redo();
    _data->RegisterChange();
}

void LevelEditorController::Load() {
    const FilePlace charts{"Game charts", LevelFiles::BuiltLevelsFolder()};
    Pick({"Load a level", {".json"}, {ProjectPlace("Saved levels", LoadSettings.SaveFolder), charts, HomePlace()}},
         &LevelEditorController::LoadFrom);
}

void LevelEditorController::LoadFrom(const fs::path& file) {
    // When the level fails to load, its song is not tried. When only the song fails, the warning
    // names the track instead of the file.
    if (!Attempt("load " + NameOf(file), [&] { LevelFiles::Load(*_data, file); }))
        return;
    if (Attempt("load the song " + _data->Level().TrackName, [&] { LevelFiles::LoadMusicByTrackName(*_data); }))
        _status->Say(fmt::format("Loaded {}{}", NameOf(file), _data->State.Clip ? "" : ", without a song"));
}

void LevelEditorController::Save() {
    if (_data->State.LevelFilePath.empty())
        SaveAs();
    else
        SaveTo(fs::path(_data->State.LevelFilePath));
}

void LevelEditorController::SaveAs() {
    // The name under which the content build would put the level into the game.
    const RhythmGameLevelInfo& level = _data->Level();
    const auto name = fmt::format("{}_{}", LevelFiles::GameSongTrackName(level.SongId), EnumName(level.Difficulty));
    Pick({"Save the level", {".json"}, {ProjectPlace("Saved levels", LoadSettings.SaveFolder), HomePlace()}, name},
         &LevelEditorController::SaveTo);
}

void LevelEditorController::SaveTo(const fs::path& file) {
    if (Attempt("save " + NameOf(file), [&] { LevelFiles::Save(*_data, file); }))
        _status->Say("Saved " + file.string());
}

void LevelEditorController::LoadMusic() {
    Pick({"Load a song",
          LevelFiles::MusicFileExtensions,
          {GameSongsPlace(), ProjectPlace("Music folder", LoadSettings.MusicFolder), HomePlace()}},
         &LevelEditorController::LoadMusicFrom);
}

void LevelEditorController::LoadMusicFrom(const fs::path& file) {
    if (Attempt("load " + NameOf(file), [&] { LevelFiles::LoadMusic(*_data, file); }))
        _status->Say(fmt::format("Loaded {}. Space plays it.", _data->Level().TrackName));
}

void LevelEditorController::LoadMidi() {
    Pick({"Load a tempo map", {".mid", ".midi"}, {ProjectPlace("Music folder", LoadSettings.MusicFolder), HomePlace()}},
         &LevelEditorController::LoadMidiFrom);
}

void LevelEditorController::LoadMidiFrom(const fs::path& file) {
    if (Attempt("load " + NameOf(file), [&] { MidiReader::LoadMidi(*_data, file); }))
        _status->Say(fmt::format("Took {} beats from {}", _data->Level().Metre.BeatTimes->size(), NameOf(file)));
}

void LevelEditorController::Export() {
    // The file's name without its extension: "a/b.json" exports as "b". It is empty as long as the
    // level has no file.
    const std::string name = _data->State.LevelFilePath.stem();
    if (name.empty())
        return _status->Warn("Save the level first, so that it has a name.");
    // The success message is part of the action, so a failed export shows the warning alone.
    Attempt("export " + name, [&] { _status->Say("Exported " + LevelFiles::Export(*_data, name).string()); });
}

void LevelEditorController::ExportAll() {
    const EditorHost& host = EditorHost::Instance();
    std::vector<fs::path> files;
    if (!Attempt("list the levels", [&] { files = ListFiles(host.Resolve(LoadSettings.SaveFolder), ".json"); }))
        return;
    // A file that fails shows its own warning, and the others are still exported. The total
    // appears only when all went well, so it does not replace a warning; with no files it reports
    // 0.
    const auto exported = std::ranges::count_if(files, [&](const fs::path& file) {
        return Attempt("export " + NameOf(file), [&] { LevelFiles::ExportFile(LoadSettings, file); });
    });
    if (exported == std::ssize(files))
        _status->Say(
            fmt::format("Levels exported to {}: {}", host.Resolve(LoadSettings.ExportFolder).string(), exported));
}

void LevelEditorController::Play() {
    if (!HasStaticData())
        return;
    if (_server->Connected())
        return _status->Warn(
            "Play in the editor disabled because there is a connected device. Use Play on Device instead.");

    Attempt("play", [&] {
        // Comes first, so that if it throws, nothing has been left in Intermission.
        RhythmGameStartInfo startInfo = GetStartInfo(*_data);
        startInfo.ReturnScene = GameScene::LevelEditor;
        // This shared pointer keeps the level, its history and the editor's state alive once the
        // controller is gone.
        RunGlobal<Intermission>().Data = _data;
        // Attempt sees only what is thrown during this call. A failure that the command reports
        // goes to IfError instead.
        MakeCmd<LoadPerformanceWithStartInfoCmd>(std::move(startInfo))
            ->IfError(Guard([this](const Exception& failure) { _status->Warn("Cannot play: " + failure.Message()); }))
            .Execute();
    });
}

void LevelEditorController::PlayOnDevice() {
    if (!HasStaticData())
        return;
    Attempt("play", [&] {
        // A false answer has two causes, and Connected tells them apart: a level too large, or no
        // device.
        if (_server->SendData(ToJson(GetStartInfo(*_data))))
            _status->Say(fmt::format("Playing on connected devices: {}", _server->DeviceCount()));
        else if (_server->Connected())
            _status->Warn("The level is too large to send.");
        else
            _status->Warn(
                fmt::format("No device is connected. This machine is {}.", fmt::join(LocalAddresses(), " or ")));
    });
}

void LevelEditorController::Pick(FileRequest request, FileAction action) {
    // Binds the member function to this controller, so that callers need only name their places
    // and the method that takes the file.
    request.Chosen = Guard([this, action](const fs::path& file) { (this->*action)(file); });
    _picker->Open(std::move(request));
}

bool LevelEditorController::Attempt(std::string_view what, const std::function<void()>& action) {
    // Only exceptions derived from std::exception become messages; others pass on to the caller.
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        _status->Warn(fmt::format("Cannot {}. {}", what, failure.what()));
        return false;
    }
}

bool LevelEditorController::HasStaticData() {
    if (!StaticData::HasInstance())
        _status->Warn("Enable Scene Autoload and try again");
    return StaticData::HasInstance();
}

} // namespace backline::editor

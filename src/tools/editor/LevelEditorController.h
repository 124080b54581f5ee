#pragma once

#include "platform/canvas/controls/Button.h"
#include "tools/editor/LevelEditorData.h"
#include "tools/editor/StatusBar.h"
#include "tools/editor/files/FilePicker.h"
#include "tools/editor/link/EditorLink.h"

namespace backline::editor {

/// The root of the editor's scene: it owns the data and the link to devices, and answers the tool bar.
class LevelEditorController : public Component {
    BACKLINE_TYPE(Component);

public:
    editor::DisplaySettings DisplaySettings;
    editor::LoadSettings LoadSettings;

    void New();
    void Undo();
    void Redo();
    void Load();
    void Save();
    void SaveAs();
    void LoadMusic();
    void LoadMidi();
    void Export();
    void ExportAll();
    /// Leaves for the concert. The level and its history are there again when the editor next opens.
    void Play();
    void PlayOnDevice();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    using FileAction = void (LevelEditorController::*)(const std::filesystem::path&);

    void Update() override;
    std::shared_ptr<LevelEditorData> NewData() const;
    RhythmGameLevelInfo NewLevel() const;
    void BindDataToUserPrefs();
    void StoreUserSettings();
    void ShowDocument();

    /// Runs `action` on the file that the designer picks.
    void Pick(FileRequest request, FileAction action);
    void LoadFrom(const std::filesystem::path& file);
    void SaveTo(const std::filesystem::path& file);
    void LoadMusicFrom(const std::filesystem::path& file);
    void LoadMidiFrom(const std::filesystem::path& file);
    /// Shows "Cannot `what`" and the reason, and answers false, when the action throws.
    bool Attempt(std::string_view what, const std::function<void()>& action);
    bool HasStaticData();

    Handle<FilePicker> _picker;
    Handle<StatusBar> _status;
    Handle<Button> _undoButton;
    Handle<Button> _redoButton;
    Handle<Object> _untitledLook;
    Handle<Object> _unsavedLook;
    Handle<Object> _connectedLook;

    std::shared_ptr<LevelEditorData> _data;
    std::optional<EditorLinkServer> _server;
    UserSettings _storedSettings;
};

} // namespace backline::editor

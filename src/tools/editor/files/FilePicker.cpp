/*
 * Runs a file dialog for one request at a time, to open a file or to name one for saving. Open
 * stores the request and shows a first place; from there, place buttons, folder rows, GoUp and
 * typed folders all lead to Show, which lists the new folder. A file leaves through Choose, either
 * straight from a clicked row or by way of Confirm, which completes and checks the typed path. The
 * request must be stored before anything is listed, since its extensions decide which files
 * appear.
 */
#include "tools/editor/files/FilePicker.h"

#include "platform/base/Ranges.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/InputField.h"
#include "platform/canvas/controls/ScrollView.h"
#include "platform/input/Input.h"
#include "platform/scene/Prefab.h"

namespace backline::editor {
namespace {

namespace fs = std::filesystem;

/// What is left out of a larger folder can still be typed.
constexpr std::size_t MostRows = 300;
/// It lies among the built charts, and is no level.
constexpr std::string_view BundleSettingsFile = "bundle.json";

// Follows links, so a link to a folder counts as a folder. A path that cannot be read is of
// neither type asked for here, and nothing is thrown.
bool Is(const fs::path& path, fs::file_type type) {
    std::error_code unreadable;
    return fs::status(path, unreadable).type() == type;
}

std::string SizeOf(const fs::directory_entry& file) {
    std::error_code unreadable;
    const auto bytes = file.file_size(unreadable);
    // Rounded up: 1 byte shows as 1 KB and 1025 bytes as 2 KB.
    return unreadable ? "" : fmt::format("{} KB", (bytes + 1023) / 1024);
}

/// Orders "Song_2" before "Song_10".
std::string SortKey(const FileEntry& entry) {
    constexpr std::size_t Width = 12;
    // The leading digit puts folders before files.
    std::string key = entry.IsFolder ? "0" : "1";
    std::string number;
    // The added line break is no digit, so it flushes a number at the very end of the name.
    // "Song_2" becomes "1song_000000000002" and "Song_10" becomes "1song_000000000010", each with
    // the line break after it.
    for (const char letter : ToLower(entry.Name) + '\n') {
        if (letter >= '0' && letter <= '9') {
            number += letter;
            continue;
        }
        if (!number.empty())
            key += fmt::format("{:0>{}}", std::exchange(number, {}), Width);
        key += letter;
    }
    return key;
}

void Label(const Object& row, std::string_view part, std::string_view value) {
    row.Find(part)->Require<Text>().SetValue(value);
}

} // namespace

BACKLINE_MEMBERS(FilePicker, Opened, Closed, Close, Confirm, GoUp, _window, _title, _folderName, _problem,
                 _confirmLabel, _path, _places, _rows, _scroll, _empty, _placeTemplate, _rowTemplate);

void FilePicker::Open(FileRequest request) {
    _request = std::move(request);
    _window->SetActive(true);
    _title->SetValue(_request.Title);
    _confirmLabel->SetValue(_request.SaveName ? "Save" : "Open");

    _places->DestroyChildren();
    for (const FilePlace& place : _request.Places) {
        Object& button = _placeTemplate->Instantiate(_places.Get());
        Label(button, "Label", place.Name);
        // The handler keeps its own copy of the place, so it does not depend on the stored
        // request.
        button.Require<Button>().OnClick.Subscribe(Guard([this, place] { Show(place); })).Detach();
    }
    // When saving, the first place will do even if it is empty. When opening, the first place with
    // entries is taken, or the very first if none has them.
    const auto suits = [&](const FilePlace& place) { return _request.SaveName || !EntriesOf(place).empty(); };
    const auto first = std::ranges::find_if(_request.Places, suits);
    _path->SetValue(_request.SaveName.value_or(""));
    Show(first == _request.Places.end() ? _request.Places.at(0) : *first);
    // The path's field has the keyboard, and would keep the first Escape to itself.
    _escape = Input::Edited().Subscribe([this](const InputEvent& event) {
        if (const auto* key = std::get_if<KeyEvent>(&event); key && key->Code == Key::Escape)
            Close();
    });
    Opened.Invoke();
}

void FilePicker::Close() {
    _escape.Dispose();
    _window->SetActive(false);
    Closed.Invoke();
}

void FilePicker::GoUp() {
    Show({.Folder = _folder.parent_path()});
}

void FilePicker::Confirm() {
    const fs::path typed = Trim(_path->Value());
    if (typed.empty())
        return Refuse("Choose a file, or type its path.");
    // An absolute path replaces the folder in this join, and normalising resolves any ".." in what
    // was typed.
    fs::path path = (_folder / typed).lexically_normal();
    if (Is(path, fs::file_type::directory)) {
        _path->SetValue("");
        // A path typed with a slash at its end has no file name. Its parent is the same folder
        // without the slash, which GoUp needs to reach the folder above.
        return Show({.Folder = path.has_filename() ? path : path.parent_path()});
    }

    const std::string& extension = _request.Extensions.at(0);
    // With ".json" as the first extension, saving "Song.v2" gives "Song.v2.json". When opening,
    // "Song.v2" is looked for as it stands, and only a name without an extension gets one.
    if (_request.SaveName ? path.extension() != extension : !path.has_extension())
        path += extension;
    const bool exists = Is(path, fs::file_type::regular);
    if (!_request.SaveName && !exists)
        return Refuse(fmt::format("There is no file {}.", path.filename().string()));
    // The first call stores the path and is refused; a second call with the same path goes
    // through. Another existing file is asked about anew.
    if (_request.SaveName && exists && std::exchange(_agreedToReplace, path) != path)
        return Refuse(fmt::format("{} is there already. Save again to replace it.", path.filename().string()));
    Choose(path);
}

std::vector<FileEntry> FilePicker::EntriesOf(const FilePlace& place) const {
    // Such entries are shown as given: not filtered, sorted or cut to MostRows.
    if (!place.Entries.empty())
        return place.Entries;
    std::vector<FileEntry> entries;
    std::error_code unreadable;
    // With the error code, a folder that cannot be read ends the loop instead of throwing, and so
    // appears empty or cut short.
    for (fs::directory_iterator file(place.Folder, unreadable); file != end(file); file.increment(unreadable)) {
        const std::string name = file->path().filename();
        if (name.starts_with('.') || name == BundleSettingsFile)
            continue;
        if (Is(*file, fs::file_type::directory))
            entries.push_back({.Name = name, .Path = *file, .IsFolder = true});
        else if (Contains(_request.Extensions, ToLower(file->path().extension().string())))
            entries.push_back({.Name = name, .Path = *file, .Detail = SizeOf(*file)});
    }
    // Sorting comes before the cut, so the rows that are kept are the first in order, folders
    // ahead of files.
    std::ranges::sort(entries, {}, SortKey);
    entries.resize(std::min(entries.size(), MostRows));
    return entries;
}

void FilePicker::Show(const FilePlace& place) {
    _folder = place.Folder;
    // Moving to a folder withdraws the consent to replace a file.
    _agreedToReplace.clear();
    _folderName->SetValue(_folder.string());
    _problem->SetValue("");
    // Disables the button of the place on show. A folder reached by a row, GoUp or typing carries
    // no place name, so the named buttons stay usable.
    for (const auto& button : _places->Children())
        button->Require<Button>().SetInteractable(button->Find("Label")->Require<Text>().Value() != place.Name);

    const std::vector<FileEntry> entries = EntriesOf(place);
    _rows->DestroyChildren();
    for (const FileEntry& entry : entries)
        AddRow(entry);
    _empty->SetActive(entries.empty());
    _scroll->ScrollToStart();
    _path->Focus();
}

void FilePicker::AddRow(const FileEntry& entry) {
    Object& row = _rowTemplate->Instantiate(_rows.Get());
    row.Name = entry.Name;
    Label(row, "Label", entry.Name);
    Label(row, "Detail", entry.Detail);
    // The row holds both icons, and the one that does not fit is hidden.
    row.Find(entry.IsFolder ? "FileIcon" : "FolderIcon")->SetActive(false);
    row.Require<Button>().OnClick.Subscribe(Guard([this, entry] { Pick(entry); })).Detach();
}

void FilePicker::Pick(const FileEntry& entry) {
    if (entry.IsFolder)
        return Show({.Folder = entry.Path});
    if (!_request.SaveName)
        return Choose(entry.Path);
    // When saving, a click only fills in the name, so that Confirm can still ask before replacing
    // the file.
    _path->SetValue(entry.Name);
    _path->Focus();
}

void FilePicker::Choose(const fs::path& file) {
    // The callback is taken out of the request and the picker closed before it runs, so it can
    // open the picker again with a new request.
    const auto chosen = std::exchange(_request.Chosen, nullptr);
    Close();
    if (chosen)
        chosen(file);
}

void FilePicker::Refuse(std::string_view problem) {
    _problem->SetValue(problem);
    _path->Focus();
}

} // namespace backline::editor

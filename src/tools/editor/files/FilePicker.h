#pragma once

#include "platform/scene/Component.h"

#include <filesystem>

namespace backline {
class InputField;
class Prefab;
class ScrollView;
class Text;
} // namespace backline

namespace backline::editor {

struct FileEntry {
    std::string Name;
    std::filesystem::path Path;
    std::string Detail;
    bool IsFolder = false;
};

/// A short cut at the picker's side.
struct FilePlace {
    std::string Name;
    std::filesystem::path Folder;
    /// Listed in place of what the folder holds.
    std::vector<FileEntry> Entries;
};

struct FileRequest {
    std::string Title;
    /// With their dots, in lower case. A name that is typed without one gets the first.
    std::vector<std::string> Extensions;
    /// At least one. To read a file, the picker opens at the first that has something to show.
    std::vector<FilePlace> Places;
    /// Set to choose a file to write: the name to offer.
    std::optional<std::string> SaveName;
    std::function<void(const std::filesystem::path&)> Chosen;
};

/// Lets the designer choose a file from a list, or type its path.
class FilePicker : public Component {
    BACKLINE_TYPE(Component);

public:
    Event<> Opened;
    Event<> Closed;

    void Open(FileRequest request);
    bool IsOpen() const { return _window->IsActiveSelf(); }
    void Close();
    /// Takes what was typed: a folder is entered, a file is chosen. Replacing a file takes a second call.
    void Confirm();
    void GoUp();

private:
    std::vector<FileEntry> EntriesOf(const FilePlace& place) const;
    void Show(const FilePlace& place);
    void AddRow(const FileEntry& entry);
    void Pick(const FileEntry& entry);
    void Choose(const std::filesystem::path& file);
    void Refuse(std::string_view problem);

    Handle<Object> _window;
    Handle<Text> _title;
    Handle<Text> _folderName;
    Handle<Text> _problem;
    Handle<Text> _confirmLabel;
    Handle<InputField> _path;
    Handle<Object> _places;
    Handle<Object> _rows;
    Handle<ScrollView> _scroll;
    Handle<Object> _empty;
    std::shared_ptr<Prefab> _placeTemplate;
    std::shared_ptr<Prefab> _rowTemplate;

    FileRequest _request;
    Subscription _escape;
    std::filesystem::path _folder;
    std::filesystem::path _agreedToReplace;
};

} // namespace backline::editor

#pragma once

namespace backline {

/// The game's claim on the data folder, for as long as it runs.
class DataFolder {
public:
    /// Throws, with one line for the player, when the folder cannot be written, another copy of the game has it, or
    /// the device id in it is damaged.
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    int _descriptor = -1;
};

} // namespace backline

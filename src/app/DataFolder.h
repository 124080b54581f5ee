#pragma once

#include <dirent.h>
#include <memory>

namespace backline {

/// The game's claim on the data folder, for as long as it runs.
class DataFolder {
public:
    /// Throws, with one line for the player, when the folder cannot be written, another copy of the game has it, or
    /// the device id in it is damaged. Clears what writes that a crash cut short left in it.
    DataFolder();

private:
    std::unique_ptr<DIR, int (*)(DIR*)> _folder{nullptr, closedir};
};

} // namespace backline

#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>

namespace backline {

/// Room on the disk held back in advance, in the file `reserve` of a folder, for what must not be lost when the disk
/// fills up: what the player has paid for or earned, and their settings. Those are written at once with that room, and
/// nothing of theirs waits in memory for room to come back. Whatever else finds no room fails, as it would without
/// the reserve. The game and its backend share the one of the data folder; any thread may use it.
class DiskReserve {
public:
    /// Enough for a concert's result and the settings many times over.
    static constexpr std::uintmax_t Size = 1 << 20;

    /// The folder's. It holds nothing until it is first refilled, which the owner of the folder does once the files
    /// that a start cannot go without are made.
    static DiskReserve& In(const std::filesystem::path& folder);
    /// Runs in the thread that gives up a reserve, when it does so for the first time since the disk had as much room
    /// again beside it: the disk is full.
    static void WhenGivenUp(std::function<void()> listener);

    explicit DiskReserve(std::filesystem::path folder);
    DiskReserve(const DiskReserve&) = delete;
    DiskReserve& operator=(const DiskReserve&) = delete;

    /// Runs `write`, and when that throws DiskFull, gives up the reserve, runs it once more, and holds back again what
    /// room is left. Throws what the last run threw.
    void Keep(const std::function<void()>& write);
    /// Frees the room that it holds, for a write that must be made again, and says whether it held any.
    bool GiveUp();
    /// Holds back as much of `Size` as the disk has room for. Never throws.
    void Refill();

private:
    /// As much room again as the reserve is free on its disk.
    bool HasRoomBeside() const;

    const std::filesystem::path _file;
    std::mutex _mutex;
    std::atomic<bool> _hasTold = false;
};

} // namespace backline

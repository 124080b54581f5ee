#pragma once

#include <string>

namespace backline {

/// Sells songs and enlarges their library.
struct SongCheats {
    /// Separated by commas.
    std::string SongInstanceIds;
    bool IsSellSongEnabled = false;
    int DelayBySecond = 0;

    static void LogSongInventory();
    static void GetSongLibraryOffer();
    static void UpgradeSongLibrary();
    void GetSongSellOffer() const;
    void SellSong() const;
    void EnableOrDisableSellSong() const;
    /// Opens the songs for sale, and makes the next sale fail after the delay.
    void SimulateSellSongFailure() const;
};

/// Reveals performers and fuses shards into them.
struct PerformerCheats {
    std::string PerformerRevealCsv = "1,2";
    int PerformerShardsPerformerId = 0;
    /// Shard names, each with its quantity.
    std::string PerformerShardsDictionary = "id: qty, id: qty";

    void OpenPerformerReveal() const;
    void UsePerformerShards() const;
};

} // namespace backline

#pragma once

/// The keys of the texts that the backend keeps for each player.
namespace backline::PlayerDataKey {

// Written by the game. Of the first three, only the presence counts.
inline constexpr char NotNewPlayer[] = "NotNewPlayer";
inline constexpr char PlayerHasAgreedLicense[] = "PlayerHasAgreedLicense";
inline constexpr char PlayerHasReviewed[] = "PlayerHasReviewed";
inline constexpr char FtueProgress[] = "FtueProgress";
inline constexpr char CompletedNarrativeIdList[] = "CompletedNarrativeIdList";
inline constexpr char HighScore[] = "HighScore";

// Written only by the backend's functions.
inline constexpr char PerformanceProgress[] = "PerformanceProgress";
inline constexpr char SongLibraryLevel[] = "SongLibraryLevel";
inline constexpr char PerformerShards[] = "PerformerShards";
inline constexpr char LastModificationTimeForEnergy[] = "LastModificationTimeForEnergy";
inline constexpr char LastDailyChestOpenedTime[] = "LastDailyChestOpenedTime";
inline constexpr char BattleOfTheBandsProgress[] = "BattleOfTheBandsProgress";
/// The containers of the battle prizes that the latest login paid.
inline constexpr char BattlePrizesPaid[] = "BattlePrizesPaid";

} // namespace backline::PlayerDataKey

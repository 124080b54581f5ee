/*
 * Names the categories that the game's records share, such as item kinds, rarities, genres and
 * difficulties. No member is given a number, so its position is its number, counting from 0.
 * Fields declared with {} therefore start at the first member. Each enumeration is followed by a
 * BACKLINE_ENUM line that repeats its members in the same order, so a new member belongs in both
 * lists.
 */
#pragma once

#include "platform/base/Enum.h"

// The numbers of these enumerations are stored and sent: append, never reorder.

namespace backline {

enum class ItemType { Performer, Song, Unity, Gem, Collectable, GachaTicket, PerformerShard, Energy };
BACKLINE_ENUM(ItemType, Performer, Song, Unity, Gem, Collectable, GachaTicket, PerformerShard, Energy)

enum class CharacterRole { Vocals, Guitarist, Drummer, Bassist };
BACKLINE_ENUM(CharacterRole, Vocals, Guitarist, Drummer, Bassist)

enum class CharacterRarity { None, Common, Uncommon, Rare, Epic };
// None has no column in PerformerLevelDescription or PerformerLevelSetting, which hold thresholds
// and costs for the other four.
BACKLINE_ENUM(CharacterRarity, None, Common, Uncommon, Rare, Epic)

enum class VoiceGender { Male, Female };
BACKLINE_ENUM(VoiceGender, Male, Female)

enum class PerformerShardType { Generic, Genre, Instrument, Performer };
// The kind decides how PerformerShardDescription::UpdateTarget reads a shard's target text. A new
// kind needs a case there, or reading such a shard throws.
BACKLINE_ENUM(PerformerShardType, Generic, Genre, Instrument, Performer)

/// The colour families into which the sub-genres fall.
enum class SongGenre { Green, Blue, Yellow, Purple, Red };
BACKLINE_ENUM(SongGenre, Green, Blue, Yellow, Purple, Red)

enum class SongSubGenre {
    // Being first, this is the value of SongSubGenre{}, to which UpdateTarget falls back when a
    // shard's genre does not parse.
    RootsReggae,
    Dancehall,
    AltRock,
    PunkRock,
    Soul,
    Funk,
    House,
    Trance,
    ClassicPop,
    Country,
    OldSchoolHipHop,
    Trap,
    Reggaeton,
    ModernLatin,
    Jazz,
    Blues
};
BACKLINE_ENUM(SongSubGenre, RootsReggae, Dancehall, AltRock, PunkRock, Soul, Funk, House, Trance, ClassicPop, Country,
              OldSchoolHipHop, Trap, Reggaeton, ModernLatin, Jazz, Blues)

enum class SongType { Song, Material, Fusion, Evolution };
BACKLINE_ENUM(SongType, Song, Material, Fusion, Evolution)

enum class SongQuality { Regular, Bronze, Silver, Gold, Platinum, Diamond };
// SongSellSetting has one price field for each of these. GenreQuality is an alias, not a type of
// its own, so the compiler does not tell the two apart.
BACKLINE_ENUM(SongQuality, Regular, Bronze, Silver, Gold, Platinum, Diamond)
using GenreQuality = SongQuality;

// The numbers differ from those of the SongType members with the same names: Material is 0 here
// and 1 there. Convert by name, not by cast.
enum class SongResourceType { Material, Fusion, Evolution };
BACKLINE_ENUM(SongResourceType, Material, Fusion, Evolution)

enum class SongSlot { Headliner, SupportingSong1, SupportingSong2, SupportingSong3 };
BACKLINE_ENUM(SongSlot, Headliner, SupportingSong1, SupportingSong2, SupportingSong3)

enum class PerformanceDifficulty { Easy, Normal, Hard };
BACKLINE_ENUM(PerformanceDifficulty, Easy, Normal, Hard)

enum class PerformanceVenueType { Test, Paris, ParisFlashback };
BACKLINE_ENUM(PerformanceVenueType, Test, Paris, ParisFlashback)

enum class RhythmGameGesture { None, Tap, Hold, Slide, Flick, Vibrato, Swipe };
BACKLINE_ENUM(RhythmGameGesture, None, Tap, Hold, Slide, Flick, Vibrato, Swipe)

enum class PieceCount { One, Four, Nine, Sixteen };
// The number is a position, not the count itself: Sixteen is stored as 3.
BACKLINE_ENUM(PieceCount, One, Four, Nine, Sixteen)

enum class CollectableType { Meta, Star };
BACKLINE_ENUM(CollectableType, Meta, Star)

enum class CollectableState { Locked, InProgress, Unlockable, Unlocked };
BACKLINE_ENUM(CollectableState, Locked, InProgress, Unlockable, Unlocked)

enum class TutorialName {
    Flashback,
    FirstConcert,
    SecondConcert,
    PerformerUpgrade,
    SongSelect,
    SecondConcertHandOff,
    FlickGesture,
    Gacha
};
BACKLINE_ENUM(TutorialName, Flashback, FirstConcert, SecondConcert, PerformerUpgrade, SongSelect, SecondConcertHandOff,
              FlickGesture, Gacha)

} // namespace backline

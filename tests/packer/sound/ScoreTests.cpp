/*
 * Follows a score from its text to the notes, the playable chart and the packed sound. The parsing
 * tests check exact steps and pitches, the chart tests check what may be played, and the song
 * tests render the tune and compare cues, level notes and audio in seconds. Most of them share one
 * tune, so a change to its bars or tempos moves numbers in several tests.
 */
#include "concert/level/MetreHelpers.h"
#include "packer/sound/charts/Chart.h"
#include "packer/sound/charts/Levels.h"
#include "packer/sound/studio/Packages.h"
#include "platform/audio/ClipPlayer.h"
#include "platform/base/Exception.h"

#include <gmock/gmock.h>

namespace backline::score {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

// A bar has 16 steps, and a note without a length takes the one before it: 2+2+4+2+2+4 fills the
// first bar of the hook. The sections make eight bars, with the chorus starting at bars 2 and 5
// when counted from 0, and only the last bar is at tempo 150.
constexpr std::string_view Tune = R"(song 7
tempo 120
part lead high=73 low=66
pattern beat
  kick  x...
  snare ....x...
  hat   x.
pattern hook
  lead = c5:2 e5 g5:4 e5:2 d5 c5:4! | g5:10 r:2 e5:1 f5 g5 a5 |
pattern hit
  crash x...............
section intro  2 beat -hat -snare
section chorus 2 beat hook hit@1
section break  1 beat
section chorus 2 beat hook hit@1
tempo 150
section ending 1 beat -hat -snare
)";

Score Parse(std::string_view text) {
    return ParseScores(text, "tune.score").at(0);
}

TEST(Score, GridsFollowTheChordsAndSwing) {
    const Score score = Parse(R"(loop Vamp
steps swing
part keys program=0 from=g3  # voiced upwards from here
part bass program=33
pattern vamp
  chords C/E F#m
  keys   ....x-------....
  bass   15......8.......
section all 1 vamp transpose=2
)");
    // Swing lays 16 steps on 24 ticks, each pair being split into 2 and 1, so step 1 starts at
    // tick 2 and step 8 at tick 12. The 1 follows the bass of C/E: E, raised by two, is 30.
    EXPECT_THAT(score.FindPart("bass")->Notes,
                ElementsAre(FieldsAre(0, 2, 30, _, _), FieldsAre(2, 1, 45, _, _), FieldsAre(12, 2, 44, _, _)));
    // The held chord is struck anew where the harmony changes, giving 6 ticks of each chord.
    // Voices are stacked upwards from g3 before the transposition: 55, 60, 64 become 57, 62, 66.
    EXPECT_THAT(score.FindPart("keys")->Notes,
                ElementsAre(FieldsAre(6, 6, 57, _, _), FieldsAre(6, 6, 62, _, _), FieldsAre(6, 6, 66, _, _),
                            FieldsAre(12, 6, 59, _, _), FieldsAre(12, 6, 63, _, _), FieldsAre(12, 6, 68, _, _)));
}

TEST(Score, AWrongLineIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"flute = c4:16", "unknown part 'flute'"},
        {"keys = c4:8 d4:7 |", "bar 1 has 15 steps"},
        {"keys = h4:16", "note's name"},
        {"kick x..x.", "has 5 steps"},
        {"chords Cwide", "unknown chord"},
        {"tempo 0", "outside 30 to 400"},
        {"section verse 4 absent", "unknown pattern"},
        {"part keys volume=3", "no option 'volume'"},
    };
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { Parse(std::string("song 1\npart keys program=0\n\n") + wrong.first); },
                    testing::ThrowsMessage<Exception>(
                        testing::AllOf(testing::StartsWith("tune.score:4: "), testing::HasSubstr(wrong.second))));
    }
}

TEST(Chart, AReturningPhraseIsChartedTheSameWay) {
    const Score score = Parse(Tune);
    for (const ChartStyle& style : ChartStyles) {
        const auto chart = DeriveChart(score, style);
        const auto chorusAt = [&](int bar) {
            std::vector<std::tuple<int, int, int, Flick>> notes;
            for (const ChartNote& note : chart) {
                // The last beat leads into a different section each time.
                if (const int piece = note.Start - bar * 16; piece >= 0 && piece < 28)
                    notes.emplace_back(piece, note.Lane, note.HoldLength, note.Flicks);
            }
            return notes;
        };
        EXPECT_EQ(chorusAt(2), chorusAt(5));
        // The accented c5 starts at step 12 and must become a flick; the long g5 at step 16 must
        // become a hold in one of the higher lanes.
        EXPECT_THAT(chorusAt(2), testing::Contains(FieldsAre(12, 0, 0, testing::Ne(Flick::None))));
        EXPECT_THAT(chorusAt(2), testing::Contains(FieldsAre(16, testing::Ge(4), 8, Flick::None)));
    }
}

TEST(Chart, TheCheckRefusesWhatCannotBeHeardOrPlayed) {
    const Score score = Parse(Tune);
    // While lane 0 is held from step 32 to 40, a note in lane 4 can be played but one in lane 1
    // cannot.
    EXPECT_NO_THROW(CheckChart(score, {{32, 0, 8}, {36, 4}}));
    EXPECT_ANY_THROW(CheckChart(score, {{32, 0, 8}, {36, 1}}));
    // Nothing starts at step 33: the kick, snare and hat fall on even steps, and the hook's first
    // note lasts from 32 to 34.
    EXPECT_ANY_THROW(CheckChart(score, {{33, 0}}));
    EXPECT_ANY_THROW(CheckChart(score, {{4, 0}}));
}

TEST(Song, OneThatCannotBeAsLoudAsItsScoreAsksFailsTheBuild) {
    std::string loud(Tune);
    // Only the first line is replaced; its line end stays, so the rest of the tune parses as
    // before.
    loud.replace(0, loud.find('\n'), "song 7 level=-1");
    EXPECT_THAT([&] { PackSong(Parse(loud)); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("LUFS with its LowLead, not -1")));
}

TEST(Song, ItsBeatsAndItsLevelsNotesLieOnItsSoundThroughATempoChange) {
    const Score score = Parse(Tune);
    const SoundPackage package = PackSong(score).Song;
    const Clip backing = Clip::Decode(package.MediaByName.at("Backing"));
    const auto attackNear = [&](double seconds) {
        // The samples of both channels alternate, hence the factor of 2 here and the division
        // below. The search starts 50 ms early so that an attack ahead of its beat is found as
        // well.
        const auto from = backing.Samples.begin() + static_cast<int>((seconds - 0.05) * backing.SampleRate) * 2;
        const auto attack =
            std::find_if(from, backing.Samples.end(), [](float sample) { return std::abs(sample) > 0.06f; });
        return static_cast<double>(attack - backing.Samples.begin()) / 2 / backing.SampleRate;
    };

    // In the last bar the kick drum plays alone.
    std::vector<double> beats;
    for (const MusicCue& cue : package.Banks[0].Events[0].Cues) {
        if (cue.Type == MusicCueType::Beat && cue.Milliseconds > 14'500)
            beats.push_back(cue.Milliseconds / 1000.0);
    }
    // Seven bars at tempo 120 take 14 seconds, and a beat at 150 lasts 0.4, so the last two beats
    // fall at 14.8 and 15.2.
    ASSERT_THAT(beats, ElementsAre(14.8, 15.2));
    const auto level = MetreHelpers::Validate(DeriveLevel(score, PerformanceDifficulty::Normal));
    std::vector<double> notes;
    for (const LaneInformation& lane : level.Lanes) {
        // Beat 30 is the third beat of the last bar, as seven bars of four come before it.
        for (auto item = lane.Items.lower_bound(MetreCoordinates{30, 0}); item != lane.Items.end(); ++item)
            notes.push_back(MetreHelpers::CoordinatesToTime(level.Metre, ByCell::CellOf(*item)));
    }
    // The notes were gathered lane by lane, so their order in time is not given.
    EXPECT_THAT(notes, testing::UnorderedPointwise(testing::DoubleNear(0.001), beats));
    for (const double beat : beats)
        EXPECT_NEAR(attackNear(beat), beat, 0.005);
}

} // namespace
} // namespace backline::score

/*
 * Runs the audio producer against built sound banks, stepping frames by hand, and judges it by
 * what comes out: the messages it publishes, the samples the audio device hands to its listener,
 * and the song time it reports. The fixture sets up the model, two songs and the producer, and
 * gathers beat, bar and singing messages into one list, so a test can check their order as well as
 * their content. A song is played only after its load has reported back. The last test stands
 * apart and searches the resource templates as plain text.
 */
#include "model/contracts/Messages.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/ClipPlayer.h"
#include "platform/base/Files.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "support/BuiltBundles.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "ui/audio/MusicEventMessage.h"
#include "ui/audio/WwiseAudioProducer.h"
#include "ui/events/EventChannels.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Song 9 runs at 120 beats a minute for 12 s, then at 160.
constexpr int Song = 9;

// Members are initialised before the constructor's body runs, so the log is already capturing
// while the producer's prefab is instantiated. The subscriptions are declared last and therefore
// destroyed first, before the list their callbacks write to.
class AudioProducer : public testing::Test {
protected:
    AudioProducer() {
        UseBuiltBundles();
        AppModel::Initialize();
        StaticData data;
        // Song 2 exists to fail: its bundle name steps out of the folder, and its preview names a
        // different bundle.
        data.SongsRhythm = {
            {.Id = Song,
             .SongBundleName = "Song_9",
             .PreviewBundleName = "Song_9_Preview",
             .WwisePlayEvent = "Play_Song_9",
             .WwisePreviewEvent = "Play_Song_9_Preview"},
            {.Id = 2, .SongBundleName = "../Song_2", .PreviewBundleName = "Song_Unheard_Of"},
        };
        StaticData::Init(std::move(data));
        Producer.Initialize();
        StepFrames();

        _listening += MessageBroker::Receive<MusicEventMessage>().Subscribe([this](const MusicEventMessage& message) {
            Heard.push_back(message.Type == MusicEventType::Bar ? "bar" : std::to_string(message.CurrentPosition));
        });
        _listening += MessageBroker::Receive<PerformerSingingState>().Subscribe(
            [this](const PerformerSingingState& state) { Heard.push_back(state.IsSinging ? "singing" : "silent"); });
    }

    ~AudioProducer() override { Application::Shutdown(); }

    /// "ok", or the failure's message.
    std::string Load(int songId) {
        // An empty outcome means the load is still pending, so the wait ends when either callback
        // has written to it.
        std::string outcome;
        Producer.InitializeSong(
            songId, VoiceGender::Male, [&] { outcome = "ok"; },
            [&](const Exception& failure) { outcome = failure.Message(); });
        EXPECT_TRUE(StepUntil([&] { return !outcome.empty(); }));
        return outcome;
    }

    // Starts from 0, so silence gives exactly 0 and negative samples don't count. The listener
    // writes to a local variable and has to be removed before returning.
    static float PeakOverASecond() {
        float peak = 0;
        AudioDevice::Acquire()->Listener = [&](std::span<const float> samples) {
            peak = std::max(peak, std::ranges::max(samples));
        };
        StepSeconds(1);
        AudioDevice::Acquire()->Listener = {};
        return peak;
    }

    LogCapture Log;
    WwiseAudioProducer& Producer =
        *Resources::Load<Prefab>("Audio/WwiseAudioProducer")->Instantiate().Get<WwiseAudioProducer>();
    std::vector<std::string> Heard;

private:
    Lifetime _listening;
};

TEST_F(AudioProducer, ASongStartedAtAnOffsetKeepsStepWithTheClock) {
    ASSERT_EQ(Load(Song), "ok");
    Producer.PlaySong(Song, 10.9f, 1);
    StepSeconds(2);
    EXPECT_THAT(Heard, ElementsAre("11000", "silent", "11500", "bar", "12000", "12375", "12750"));
    EXPECT_NEAR(Producer.HeardSongTime().value(), 12.9, 0.001);

    Heard.clear();
    Producer.SeekSong(Song, 17.9f, 0);
    StepSeconds(0.4);
    EXPECT_THAT(Heard, ElementsAre("bar", "18000", "singing"));
}

// Compares each report with the sound itself: the samples heard around the report are searched for
// in the song's own file, near the beat that was reported.
TEST_F(AudioProducer, EachBeatOfASongIsReportedAsItIsHeardAfterASeekAndAPause) {
    ASSERT_EQ(Load(Song), "ok");
    const Clip song = Clip::Load(DataDirectory() / "song_9.pck");
    constexpr int Rate = AudioDevice::LoopbackRate;
    // Sample indices of the file and of the device are compared directly below, which only works
    // at one common rate.
    ASSERT_EQ(song.SampleRate, Rate);
    std::vector<float> heard;
    AudioDevice::Acquire()->Listener = [&](std::span<const float> samples) {
        // Samples of the two channels alternate; only the first of each pair is kept, and the file
        // is read with the same stride further down.
        for (std::size_t i = 0; i < samples.size(); i += 2)
            heard.push_back(samples[i]);
    };
    std::vector<std::pair<int, std::size_t>> beats; ///< The song's millisecond, and the sample then being heard.
    const Subscription reported = MessageBroker::Receive<MusicEventMessage>().Subscribe([&](const auto& message) {
        if (message.Type == MusicEventType::Beat)
            beats.emplace_back(message.CurrentPosition, heard.size());
    });
    // Frames of one millisecond keep the error of a report's position in the recorded samples
    // small against the 5 ms allowed.
    const auto run = [](int milliseconds) {
        for (int i = 0; i < milliseconds; ++i)
            Application::RunFrame(0.001);
    };

    // Across the change of tempo at 12 s.
    Producer.PlaySong(Song, 10.3f, 0);
    // 1.2 s from 10.3 s stops right at the beat of 11.5 s, where a pause could most easily lose or
    // repeat it. The 1.8 s after resuming end at 13.3 s, so the beats are 10500, 11000, 11500,
    // 12000, 12375, 12750 and 13125.
    run(1200);
    Producer.PauseSong(Song, 0);
    run(400);
    Producer.ResumeSong(Song, 0);
    run(1800);
    // The listener refers to a local vector, so it goes before an assertion can leave the test
    // early.
    AudioDevice::Acquire()->Listener = {};

    // Where in the song the sound around each report comes from: the best match within 20 ms of its beat.
    constexpr int Window = Rate / 50;
    constexpr int Reach = Rate / 50;
    ASSERT_THAT(beats, testing::SizeIs(7)) << "one report for each beat, none twice";
    for (const auto& [milliseconds, at] : beats) {
        // The comparison reads a full window on both sides of the report, so both sides must have
        // been recorded.
        ASSERT_GE(at, static_cast<std::size_t>(Window));
        ASSERT_LE(at + Window, heard.size());
        const auto beat = static_cast<std::ptrdiff_t>(milliseconds) * Rate / 1000;
        // Correlation of the song, moved by the shift, with what was heard. Dividing by the song's
        // energy keeps a loud passage from winning by loudness alone; the heard part is the same
        // for each shift and needs no such scaling. The tiny constant avoids dividing by zero in
        // silence.
        const auto match = [&](std::ptrdiff_t shift) {
            double product = 0;
            double energy = 0;
            for (std::ptrdiff_t i = -Window; i < Window; ++i) {
                const float source = song.Samples[(beat + shift + i) * 2];
                product += source * heard[at + i];
                energy += source * source;
            }
            return product / std::sqrt(energy + 1e-9);
        };
        std::ptrdiff_t best = -Reach;
        double bestMatch = match(best);
        for (std::ptrdiff_t shift = 1 - Reach; shift <= Reach; ++shift) {
            if (const double score = match(shift); score > bestMatch)
                std::tie(best, bestMatch) = std::pair(shift, score);
        }
        EXPECT_LE(std::abs(best) * 1000.0 / Rate, 5) << "the beat at " << milliseconds << " ms";
    }
}

// Unpaused, the beat at 1000 would come 0.1 s after the start. It comes only after the resume,
// which also shows that the position stayed at 0.9 s.
TEST_F(AudioProducer, APauseInTheFrameOfTheStartHolds) {
    ASSERT_EQ(Load(Song), "ok");
    Producer.PlaySong(Song, 0.9f, 1);
    Producer.PauseSong(Song, 1);
    StepSeconds(1);
    EXPECT_THAT(Heard, testing::IsEmpty());
    Producer.ResumeSong(Song, 0);
    StepSeconds(0.2);
    EXPECT_THAT(Heard, ElementsAre("1000"));
}

// The first unload makes both following requests start without the bank. If each request counted
// as a separate hold, the single unload would leave the bank in place and the song would report
// its beats.
TEST_F(AudioProducer, OneUnloadFreesABankThatWasAskedForTwiceAtOnce) {
    ASSERT_EQ(Load(Song), "ok");
    Producer.UnloadAudioBanksBySongId(Song);
    Producer.InitializeSong(Song, VoiceGender::Female, {}, {});
    ASSERT_EQ(Load(Song), "ok");

    Producer.UnloadAudioBanksBySongId(Song);
    Producer.PlaySong(Song, 0, 0);
    StepSeconds(1);
    EXPECT_THAT(Heard, testing::IsEmpty());
}

// The three loads fail for different reasons: an unknown id, a malformed package name and an
// unavailable preview. Playing an unknown song must simply do nothing.
TEST_F(AudioProducer, EveryLoadThatCannotSucceedFails) {
    EXPECT_THAT(Load(77), HasSubstr("no song with the id 77"));
    EXPECT_THAT(Load(2), HasSubstr("Not a sound package's name"));
    EXPECT_NO_THROW(Producer.PlaySong(77, 0, 0));

    bool hasFailed = false;
    Producer.InitializeSongPreview(2, {}, [&](const Exception&) { hasFailed = true; });
    EXPECT_TRUE(StepUntil([&] { return hasFailed; }));
}

// The fixture has already initialised the producer, so this is the second time. A second listener
// on the channel would play each tap twice.
TEST_F(AudioProducer, ChannelsAndFlowStatesAreHeardOnceAfterARestart) {
    Producer.Initialize();
    const auto tap = Resources::Load<AudioEvent>("GameEvents/Audio/AudioEvents/Tap");
    EXPECT_EQ(tap->Raised.ListenerCount(), 1u);
    EXPECT_GT(PeakOverASecond(), 0.01f) << "the hub's music starts with the game";

    Producer.SetFlowState(FlowState::Performance);
    // The second before measuring lets the hub's music fade, so that the peak can be compared with
    // exactly 0.
    StepSeconds(1);
    EXPECT_EQ(PeakOverASecond(), 0);
    tap->Raise();
    EXPECT_GT(PeakOverASecond(), 0.01f);

    Producer.PlayExternalSoundInALoop("Whoosh");
    // Measuring starts a second late, to hear the loop going on rather than just its beginning.
    StepSeconds(1);
    EXPECT_GT(PeakOverASecond(), 0.01f);
    Producer.PlayCrowdAudio(0);
    Producer.SetSfxVolume(0);
    StepFrames();
    EXPECT_LT(PeakOverASecond(), 1e-4f);
}

// Joins the templates outside the sound folder into one text and looks there for each sound's
// name.
TEST(SoundBoard, EverySoundIsPlayedByATemplate) {
    const auto resources = ContentDirectory() / "resources";
    const auto sounds = resources / "GameEvents/Audio/AudioEvents";
    std::string templates;
    for (const auto& file : ListFiles(resources, ".xml")) {
        if (!file.string().starts_with(sounds.string()))
            templates += ReadFile(file);
    }
    const auto mentions = [&](const std::string& text) { return templates.find(text) != std::string::npos; };
    // The crowd and the end of a loop, which the producer posts by itself.
    const std::set<std::string> posted{"Play_CrowdIntensityLvl", "Stop_Loop"};
    for (const auto& sound : ListFiles(sounds, ".xml")) {
        const std::string name = sound.stem().string();
        if (posted.contains(name))
            continue;
        // The closing quote is part of the search, so a sound isn't taken as used just because a
        // longer name begins with its own.
        EXPECT_TRUE(mentions(fmt::format("AudioEvents/{}\"", name)) || mentions(fmt::format("sound=\"{}\"", name)))
            << name << " is on the board, but nothing plays it";
    }
}

} // namespace
} // namespace backline

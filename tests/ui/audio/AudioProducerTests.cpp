#include "model/contracts/Messages.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "platform/audio/AudioDevice.h"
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

class AudioProducer : public testing::Test {
protected:
    AudioProducer() {
        UseBuiltBundles();
        AppModel::Initialize();
        StaticData data;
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
        std::string outcome;
        Producer.InitializeSong(
            songId, VoiceGender::Male, [&] { outcome = "ok"; },
            [&](const Exception& failure) { outcome = failure.Message(); });
        EXPECT_TRUE(StepUntil([&] { return !outcome.empty(); }));
        return outcome;
    }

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

TEST_F(AudioProducer, EveryLoadThatCannotSucceedFails) {
    EXPECT_THAT(Load(77), HasSubstr("no song with the id 77"));
    EXPECT_THAT(Load(2), HasSubstr("Not a sound package's name"));
    EXPECT_NO_THROW(Producer.PlaySong(77, 0, 0));

    bool hasFailed = false;
    Producer.InitializeSongPreview(2, {}, [&](const Exception&) { hasFailed = true; });
    EXPECT_TRUE(StepUntil([&] { return hasFailed; }));
}

TEST_F(AudioProducer, ChannelsAndFlowStatesAreHeardOnceAfterARestart) {
    Producer.Initialize();
    const auto tap = Resources::Load<AudioEvent>("GameEvents/Audio/AudioEvents/Tap");
    EXPECT_EQ(tap->Raised.ListenerCount(), 1u);
    EXPECT_GT(PeakOverASecond(), 0.01f) << "the hub's music starts with the game";

    Producer.SetFlowState(FlowState::Performance);
    StepSeconds(1);
    EXPECT_EQ(PeakOverASecond(), 0);
    tap->Raise();
    EXPECT_GT(PeakOverASecond(), 0.01f);

    Producer.PlayExternalSoundInALoop("Tick");
    StepSeconds(1);
    EXPECT_GT(PeakOverASecond(), 0.01f);
    Producer.PlayCrowdAudio(0);
    Producer.SetSfxVolume(0);
    StepFrames();
    EXPECT_LT(PeakOverASecond(), 1e-4f);
}

} // namespace
} // namespace backline

/*
 * Plays synthetic sounds through a loopback device and checks the samples that come out, along
 * with the beats and results the engine reports. The fixture writes a sound package to disk, loads
 * its bank and records the device's output in Heard. Frame sets the clock and updates the engine,
 * so the output grows only as a test steps time. The length of Heard is thus the clock that
 * reported beats and onsets are compared on.
 */
#include "platform/audio/ClipPlayer.h"
#include "platform/audio/SoundEngine.h"
#include "platform/base/Clock.h"
#include "platform/base/Exception.h"
#include "platform/base/Files.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

constexpr int Rate = AudioDevice::LoopbackRate;
constexpr int BeatMilliseconds = 470;
constexpr int Beats = 24;

/// A 10 ms blip on every beat.
Media Clicks() {
    // Interleaved stereo, so the doubling comes last: it keeps each beat's start on a left sample.
    std::vector<float> samples(Beats * BeatMilliseconds * Rate / 1000 * 2);
    for (int beat = 0; beat < Beats; ++beat) {
        // 10 ms of both channels. i / 2 gives left and right the same value, and the cosine starts
        // at its peak, so the onset is the very first sample.
        for (int i = 0; i < Rate / 100 * 2; ++i)
            samples[beat * BeatMilliseconds * Rate / 1000 * 2 + i] = 0.8f * std::cos(static_cast<float>(i / 2) * 0.2f);
    }
    return Media::Own(EncodeSound(samples, Rate, SoundFormat::Vorbis));
}

Media Steady(float level) {
    // Wave keeps the level exact, which the tolerances of 0.001 rely on.
    return Media::Own(EncodeSound(std::vector<float>(Rate / 2, level), Rate, SoundFormat::Wave));
}

class Sounds : public testing::Test {
protected:
    struct Beat {
        int Milliseconds;
        double ReportedAt;
    };

    Sounds() {
        SoundEvent song{.Name = "Song", .Layers = {{.MediaName = "Clicks"}}};
        for (int beat = 0; beat < Beats; ++beat)
            song.Cues.push_back({MusicCueType::Beat, beat * BeatMilliseconds});
        // The two layers are chosen by the Gender state. The trailing true makes Loud the one
        // heard while no state is set.
        const SoundEvent voice{.Name = "Voice",
                               .Layers = {{"Quiet", "Gender", "Male"}, {"Loud", "Gender", "Female", true}},
                               .VolumeParameter = "Volume",
                               .Group = "Menu",
                               .Loops = true,
                               .IsSingle = true};
        const SoundEvent crowd{
            .Name = "Crowd", .Layers = {{.MediaName = "Loud", .Parameter = "Heat", .Gains = {0, 0, 1}}}, .Loops = true};
        const SoundEvent preview{.Name = "Preview", .Layers = {{"Quiet"}}, .Mutes = {"Menu"}, .Loops = true};
        Package = {{{"Bank", {song, voice, crowd, preview}}},
                   {{"Clicks", Clicks()}, {"Quiet", Steady(0.1f)}, {"Loud", Steady(0.4f)}}};

        Device->Listener = [this](std::span<const float> samples) {
            // Keeps the left channel only, so one entry in Heard is one sample frame.
            for (std::size_t i = 0; i < samples.size(); i += 2)
                Heard.push_back(samples[i]);
        };
        Engine.AddBasePath(DataDirectory());
        EXPECT_EQ(Load("test.pck", Package.Write(), "Bank"), SoundResult::AK_Success);
    }

    // Returns the package's failure if there is one, otherwise the bank's result. The callback
    // writes to a local, so the Frame below has to deliver it before this returns.
    SoundResult Load(const std::string& file, const std::string& bytes, const std::string& bank) {
        WriteFile(DataDirectory() / file, bytes, Durability::Rebuildable);
        SoundResult result = Engine.LoadFilePackage(file).Result;
        if (result == SoundResult::AK_Success)
            Engine.LoadBankAsync(bank, [&](std::uint32_t, SoundResult loaded) { result = loaded; });
        Frame();
        return result;
    }

    void Frame(double seconds = 1.0 / 60) {
        Clock::BeginFrame(seconds);
        Engine.Update();
    }

    void Run(double seconds) {
        // Rounds a partial frame up to a whole one.
        for (int frame = 0; frame < seconds * 60; ++frame)
            Frame();
    }

    double Now() const { return static_cast<double>(Heard.size()) / Rate; }

    // Seeks while paused and lets one frame pass before resuming, so nothing of the song's
    // beginning is heard and time counts from the given place.
    void StartSongAt(int milliseconds) {
        Engine.PostEvent("Song", [this](const MusicCue& cue) { Reported.push_back({cue.Milliseconds, Now()}); });
        Engine.PauseEvent("Song", {});
        Engine.SeekOnEvent("Song", milliseconds);
        Frame();
        Engine.ResumeEvent("Song", {});
    }

    std::vector<double> Onsets() const {
        std::vector<double> onsets;
        for (std::size_t i = 0; i < Heard.size(); ++i) {
            // The gap of 0.1 s folds the many loud samples of one 10 ms blip into a single onset,
            // and is well below the 0.47 s between beats.
            if (std::abs(Heard[i]) > 0.3f && (onsets.empty() || static_cast<double>(i) / Rate > onsets.back() + 0.1))
                onsets.push_back(static_cast<double>(i) / Rate);
        }
        return onsets;
    }

    std::shared_ptr<AudioDevice> Device = AudioDevice::Acquire();
    SoundEngine Engine;
    SoundPackage Package;
    std::vector<float> Heard;
    std::vector<Beat> Reported;
};

TEST_F(Sounds, BeatsAreReportedAsTheySoundAfterASeekAndAPause) {
    const auto runFinely = [&](int milliseconds) {
        // Frames of 1 ms keep the delay between a beat sounding and being reported within the 5 ms
        // allowed below.
        for (int i = 0; i < milliseconds; ++i)
            Frame(0.001);
    };
    // The first beat after 4321 ms is number 10, at 4700. The song ends at 24 * 470 = 11280 ms,
    // within the last run, which leaves beats 10 to 23: 14 in all.
    StartSongAt(4321);
    runFinely(1500);
    Engine.PauseEvent("Song", {});
    runFinely(333);
    Engine.ResumeEvent("Song", {});
    runFinely(7000);

    const auto onsets = Onsets();
    ASSERT_EQ(Reported.size(), 14u);
    ASSERT_EQ(onsets.size(), 14u);
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        EXPECT_EQ(Reported[i].Milliseconds, static_cast<int>(i + 10) * BeatMilliseconds);
        EXPECT_NEAR(Reported[i].ReportedAt, onsets[i], 0.005);
    }
    EXPECT_EQ(Engine.HeardTime("Song"), std::nullopt);
}

TEST_F(Sounds, AStallLeavesTheMusicWholeAndItsBeatCarriesTheTimeNowHeard) {
    StartSongAt(100);
    Frame(0.05);
    Frame(0.5);
    ASSERT_EQ(Reported.size(), 1u);
    // The beat at 470 fell inside the long frame. By its end 100 + 50 + 500 = 650 ms have been
    // heard, and that is what the cue carries.
    EXPECT_NEAR(Reported[0].Milliseconds, 650, 1);

    Run(1);
    const auto onsets = Onsets();
    ASSERT_EQ(onsets.size(), 3u);
    // The beats at 470, 940 and 1410 must all have sounded, with no gap from the stall between
    // them.
    EXPECT_NEAR(onsets[2] - onsets[0], 0.94, 0.001);

    // One that outlasts the queue costs sound, but not the song's place.
    Frame(4);
    Run(1);
    // 0.1 + 0.05 + 0.5 + 1 + 4 + 1 = 6.65 s, the long frame counted in full.
    EXPECT_NEAR(Engine.HeardTime("Song").value(), 6.65, 0.005);
}

TEST_F(Sounds, AFadingInstanceIgnoresTheNextStartAndSendsNoBeats) {
    StartSongAt(100);
    Run(0.25);
    Engine.StopEvent("Song", {1000, FadeCurve::Exp3});
    // The pause, seek and resume in here must reach the new instance only. The old one goes on
    // from about 350 ms and passes its beat at 470 while fading; the new one passes 5170.
    StartSongAt(4850);
    Run(0.5);

    ASSERT_EQ(Reported.size(), 1u);
    EXPECT_EQ(Reported[0].Milliseconds, 5170);
    EXPECT_THAT(Onsets(), testing::SizeIs(2)) << "the old instance still sounds its own beat as it fades";
}

TEST_F(Sounds, StatesParametersAndMutingSetWhatIsHeard) {
    // A second is enough for the fades here to finish, so the last sample is the settled level.
    const auto level = [&] {
        Run(1);
        return Heard.back();
    };
    Engine.PostEvent("Voice");
    Engine.PostEvent("Voice");
    // One Loud layer at 0.4, not 0.8: the event is single, so the second post adds nothing.
    EXPECT_NEAR(level(), 0.4, 0.001);
    Engine.SetParameter("Volume", 0.5f);
    EXPECT_NEAR(level(), 0.2, 0.001);
    Engine.PostEvent("Preview");
    // Preview mutes the Menu group that Voice belongs to, leaving its own 0.1.
    EXPECT_NEAR(level(), 0.1, 0.001);
    Engine.StopEvent("Preview", {});
    EXPECT_NEAR(level(), 0.2, 0.001);

    Engine.StopEvent("Voice", {100});
    Engine.SetState("Gender", "Male");
    Engine.PostEvent("Voice");
    // The restarted Voice now plays Quiet: 0.1 at half volume.
    EXPECT_NEAR(level(), 0.05, 0.001);
    Engine.PostEvent("Crowd");
    Engine.SetParameter("Heat", 0.75f);
    // Heat 0.75 lies halfway between the last two gains, 0 and 1, so Crowd adds 0.4 * 0.5 = 0.2 to
    // the 0.05 of Voice.
    EXPECT_NEAR(level(), 0.25, 0.001);
}

TEST_F(Sounds, ABankStaysUntilItsLastUnload) {
    // The fixture has already loaded this bank, so it now takes two unloads to remove it.
    Engine.LoadBankAsync("Bank", [](std::uint32_t, SoundResult) {});
    Engine.PostEvent("Voice");
    Frame();
    Engine.UnloadBank("Bank");
    Run(1);
    EXPECT_GT(Heard.back(), 0.3f);

    Engine.UnloadBank("Bank");
    Engine.UnloadFilePackage(1);
    Engine.PostEvent("Preview");
    Run(1);
    // Preview cannot start, and the looping Voice, which was never stopped, has gone silent with
    // its bank.
    EXPECT_EQ(Heard.back(), 0);
}

TEST_F(Sounds, DamageIsALoadFailure) {
    std::string bytes = Package.Write();
    EXPECT_EQ(Load("cut.pck", bytes.substr(0, bytes.size() / 2), "Bank"), SoundResult::AK_InvalidFile);
    bytes[bytes.size() / 2] ^= 1;
    EXPECT_EQ(Load("flipped.pck", bytes, "Bank"), SoundResult::AK_InvalidFile);
    EXPECT_EQ(Load("empty.pck", "", "Bank"), SoundResult::AK_InvalidFile);

    // The fixture already holds a bank called Bank, so this one needs a name of its own to be
    // loaded.
    Package.Banks[0].Name = "Other";
    Package.MediaByName["Loud"] = Media::Own("not a sound");
    EXPECT_EQ(Load("noise.pck", Package.Write(), "Other"), SoundResult::AK_InvalidFile);
    EXPECT_EQ(Engine.LoadFilePackage("absent.pck").Result, SoundResult::AK_FileNotFound);
    EXPECT_EQ(Engine.LoadFilePackage("../test.pck").Result, SoundResult::AK_InvalidParameter);
    EXPECT_THROW(Clip::Decode(Media::Own("not a sound")), Exception);
}

TEST_F(Sounds, AClipPlaysFromWhereItIsPutAndRewindsAtItsEnd) {
    ClipPlayer player;
    player.SetClip(std::make_shared<Clip>(Clip::Load(DataDirectory() / "test.pck")));
    player.Seek(9.3f);
    const double start = Now();
    player.Play();
    Run(0.25);
    player.Pause();
    Run(1);
    EXPECT_NEAR(player.Time(), 9.55, 0.001);
    // Beat 20 lies at 9400 ms, 0.1 s after the start at 9.3. The next, at 9870, is not reached
    // before the pause at 9.55.
    EXPECT_THAT(Onsets(), testing::ElementsAre(testing::DoubleNear(start + 0.1, 0.002)));

    player.Play();
    Run(1);
    EXPECT_NEAR(player.Time(), 10.55, 0.001);
    // Would reach 11.55 s, past the end at 11.28.
    Run(1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0);
}

} // namespace
} // namespace backline

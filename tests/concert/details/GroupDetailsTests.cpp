/*
 * Drives the concert group's details form with a fake audio producer, and checks which difficulty
 * it opens on and that its song preview does not outlive it. The fake holds back the loaded
 * callback until a test calls it, and the flag IsPreviewing is raised by playing and lowered by
 * the StopPreview audio event. Together they let a test put the end of loading before or after the
 * form's exit.
 */
#include "concert/details/ConcertGroupDetailsViewModel.h"
#include "model/data/StaticData.h"
#include "model/tutorial/TutorialCmds.h"
#include "platform/base/ServiceContainer.h"
#include "platform/scene/Resources.h"
#include "support/OnlineGame.h"
#include "support/RecordedSceneFlow.h"
#include "ui/audio/WwiseAudioProducer.h"
#include "ui/events/EventChannels.h"

namespace backline {
namespace {

/// Its preview has loaded when the test says so.
struct SlowProducer : WwiseAudioProducer {
    void InitializeSongPreview(int, CompleteCallback loaded, FailCallback) override { Loaded = std::move(loaded); }
    void PlaySongPreview(int) override { IsPreviewing = true; }
    void InitializeSong(int, VoiceGender, CompleteCallback loaded, FailCallback) override { loaded(); }
    void StopAllSongs() override {}

    CompleteCallback Loaded;
    bool IsPreviewing = false;
};

class GroupDetails : public OnlineGame {
protected:
    void SetUp() override {
        OnlineGame::SetUp();
        // The container doesn't own these two, which are members of the fixture; registering them
        // has to come before Open() makes the form that uses them.
        ServiceContainer::Instance().RegisterUnowned<IAudioProducer>(Audio);
        ServiceContainer::Instance().RegisterUnowned<ISceneFlow>(_flow);
        _stops = Resources::Load<AudioEvent>("GameEvents/Audio/AudioEvents/StopPreview")
                     ->Raised.Subscribe([this](const std::string&) { Audio.IsPreviewing = false; });
    }

    static std::shared_ptr<ConcertGroupDetailsViewModel> Open() {
        const auto form = MakeViewModel<ConcertGroupDetailsViewModel>();
        form->CurrentState.PerformanceGroupId = 1;
        form->Enable();
        StepFrames(2);
        return form;
    }

    SlowProducer Audio;

private:
    RecordedSceneFlow _flow;
    Subscription _stops;
};

TEST_F(GroupDetails, AGroupWithoutEasyOpensOnItsFirstDifficulty) {
    StaticData data = StaticData::Instance();
    // Without an Easy performance, pressing the first button must change nothing: the second stays
    // selected and the power shown is that of performance 2.
    std::ranges::find(data.SagaMapPerformanceGroups, 1, &SagaMapPerformanceGroup::Id)->EasyPerformanceId.reset();
    StaticData::Init(std::move(data));

    const auto form = Open();
    form->DifficultyButtons[0]->OnDifficultySelected();
    StepFrames();
    EXPECT_TRUE(form->DifficultyButtons[1]->IsSelected.Value());
    EXPECT_EQ(form->RecommendedPower.Value(), StaticData::Instance().PerformanceById.at(2).RecommendedPower);
}

TEST_F(GroupDetails, ThePreviewEndsWithTheFormEvenIfItHasYetToLoad) {
    RunCmd<MarkTutorialAsCompleteCmd>(TutorialName::Flashback);
    using Form = ConcertGroupDetailsViewModel;
    const std::pair<const char*, std::function<void(Form&)>> exits[] = {
        {"going back", [](Form& form) { form.GoBack(); }},
        {"a change of scene", [](Form& form) { form.Dispose(); }},
        {"the first concert's launch", [](Form& form) { form.GoToPerformerEdit(); }},
    };
    for (const auto& [name, leave] : exits) {
        // When loading is late, the form has already been left, and the callback that then arrives
        // must not start a preview that nothing would stop.
        for (const bool loadsInTime : {true, false}) {
            const auto form = Open();
            if (loadsInTime)
                Audio.Loaded();
            ASSERT_EQ(Audio.IsPreviewing, loadsInTime);

            leave(*form);
            if (!loadsInTime)
                Audio.Loaded();
            EXPECT_FALSE(Audio.IsPreviewing) << name;
            Settle();
        }
    }
}

} // namespace
} // namespace backline

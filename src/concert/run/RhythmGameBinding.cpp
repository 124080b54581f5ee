/*
 * Connects the view model's commands and triggers to the controller, and starts the concert when a
 * start record arrives. Events travel from the controller to the view model, triggers the other
 * way. Each trigger looks the controller up again through `Target()` when it fires.
 */
#include "concert/run/RhythmGameController.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

/// Ties the controller on its object to the concert's view model. Its path names the start record.
class RhythmGameBinding
    : public ComponentPropertyBinding<RhythmGameController, std::shared_ptr<const RhythmGameStartInfo>> {
    BACKLINE_TYPE(OneWayBinding);

public:
    void Bind(BindingSet& set) override {
        RhythmGameController& game = Target();
        set.ToSource(Wrap("OnFinished"), game.Finished);
        set.ToSource(Wrap("OnSongFailed"), game.RhythmGameFailed);
        set.Command(Wrap("OpenPauseMenu"), game.PauseMenuRequested);
        set.Trigger(Wrap("ResumeTrigger"), [this] { Target().StartResumeCountdown(); });
        set.Trigger(Wrap("ResumeFromFailTrigger"), [this] { Target().ResumeFromFail(); });
        set.Trigger(Wrap("EndConcertTrigger"), [this] { Target().EndConcert(); });
        // The start record is bound last, once the events and triggers around the controller are
        // connected.
        PropertyBinding::Bind(set);
    }

private:
    void PropertyUpdated(const std::shared_ptr<const RhythmGameStartInfo>& startInfo) override {
        // An empty record is passed over, which leaves the controller uninitialized until a real
        // one comes.
        if (startInfo)
            Target().Initialize(*startInfo);
    }
};
BACKLINE_MEMBERS(RhythmGameBinding);

} // namespace backline

/*
 * Offers the view one action, which runs the command that loads the flashback concert and hands a
 * failure to ShowLaunchError. The tutorial, the building id and the dialogue flag are exposed for
 * binding.
 */
#include "concert/launch/LaunchCmds.h"
#include "ui/tutorial/TutorialViewModel.h"
#include "ui/views/View.h"

namespace backline {

/// The way into the flashback that opens the story.
class StoryHubViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    std::shared_ptr<TutorialViewModel> FlashbackConcertTutorial = MakeViewModel<TutorialViewModel>();
    IntProperty UnlockedBuildingId;
    BoolProperty ShowDialogue;

    void OpenFlashback() const { MakeCmd<LoadFlashbackCmd>()->IfError(ShowLaunchError).Execute(); }
};
BACKLINE_MEMBERS(StoryHubViewModel, FlashbackConcertTutorial, UnlockedBuildingId, ShowDialogue, OpenFlashback);
BACKLINE_VIEW(StoryHubView, SceneView<StoryHubViewModel>);

} // namespace backline

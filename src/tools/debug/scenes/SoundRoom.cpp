/*
 * Lists audio events as buttons so that each can be heard by itself. At the start the view finds
 * the audio producer in the scene, has its events mapped to a list and makes a button for each one
 * that has an id. A button keeps its event and raises it when clicked, so Init has to come before
 * the first click. The view model only offers the way back to the hub.
 */
#include "model/contracts/Navigation.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scenes.h"
#include "ui/audio/AudioModel.h"
#include "ui/events/EventChannels.h"
#include "ui/viewmodels/ViewModelBase.h"
#include "ui/views/View.h"

namespace backline {

/// Plays one audio event.
class SoundRoomAudioButton : public Component {
    BACKLINE_TYPE(Component);

public:
    Handle<Text> TitleText;
    // Supplied by Init at run time, and so not listed among the members below.
    std::shared_ptr<backline::AudioEvent> AudioEvent;

    void Init(std::shared_ptr<backline::AudioEvent> event) {
        AudioEvent = std::move(event);
        // Read through the field, because the parameter is empty after the move.
        Owner().Name = AudioEvent->AudioID();
        SetTitleText(AudioEvent->AudioID());
    }

    void SetTitleText(std::string_view title) const { TitleText->SetValue(title); }
    void PlayAudioEventAction() const { AudioEvent->Raise(); }

private:
    void OnEnable() override {
        // Held only while enabled. OnEnable runs again each time the button is enabled, and a
        // subscription that lasted longer would then play the sound twice for one click.
        OwnWhileEnabled(_buttonComponent->OnClick.Subscribe([this] { PlayAudioEventAction(); }));
    }

    Handle<Button> _buttonComponent;
};
BACKLINE_MEMBERS(SoundRoomAudioButton, TitleText, _buttonComponent);

class SoundRoomViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    void GoToHub() const { Resolve<ISceneFlow>().TransitTo(GameScene::Hub); }
};
BACKLINE_MEMBERS(SoundRoomViewModel, GoToHub);

/// Makes a button for every sound that the audio producer knows.
class SoundRoomView : public View<SoundRoomViewModel> {
    BACKLINE_TYPE(View<SoundRoomViewModel>);

public:
    Handle<Object> AudioEventListTransform;

private:
    void Start() override {
        Base::Start();
        // Raised before there is a button to press, so it comes ahead of any sound chosen here.
        _cancelAudio->Raise();
        // The scene must contain a producer, as the whole list is drawn from it.
        const auto& producer = *Scenes::FindFirst<WwiseAudioProducer>();
        for (const auto& event : AudioModelMapper::GetAudioModelFromWwiseAudioProducer(producer).AudioEvents) {
            // The id is both the title and the object's name, so an event without one gets no
            // button.
            if (!event->AudioID().empty())
                _soundButtonTemplate->Instantiate(AudioEventListTransform.Get())
                    .Require<SoundRoomAudioButton>()
                    .Init(event);
        }
    }

    std::shared_ptr<AudioEvent> _cancelAudio;
    std::shared_ptr<Prefab> _soundButtonTemplate;
};
BACKLINE_MEMBERS(SoundRoomView, AudioEventListTransform, _cancelAudio, _soundButtonTemplate);

} // namespace backline

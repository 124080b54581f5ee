/*
 * Raises channels from several sources: wired calls, moments in an object's life, binding triggers
 * and button clicks. Each concrete class holds one channel and ends in RaiseIfSet, so an
 * unassigned channel means that nothing happens. The button classes share ButtonReaction, which
 * finds the button, subscribes while enabled and calls the virtual React; the subclasses supply
 * the channel.
 */
#include "platform/canvas/controls/Button.h"
#include "ui/bindings/LifeMoment.h"
#include "ui/bindings/ViewBinding.h"
#include "ui/events/EventChannels.h"

namespace backline {
namespace {

// A template because the channel classes share no base that declares Raise. It fits those whose
// Raise takes no arguments.
template <class Channel>
void RaiseIfSet(const std::shared_ptr<Channel>& channel) {
    if (channel)
        channel->Raise();
}

} // namespace

/// Lets a wired event raise a channel.
class GameEventInvoker : public Component {
    BACKLINE_TYPE(Component);

public:
    std::shared_ptr<GameEvent> Event;

    void Invoke() const { RaiseIfSet(Event); }
    // The same call under a second name; both names are registered below, so a template may be
    // wired to either.
    void InvokeGameEvent() const { Invoke(); }
};
BACKLINE_MEMBERS(GameEventInvoker, Event, Invoke, InvokeGameEvent);

/// Lets a wired event play a sound.
class AudioEventInvoker : public Component {
    BACKLINE_TYPE(Component);

public:
    // The type is qualified because the member takes its name.
    std::shared_ptr<backline::AudioEvent> AudioEvent;

    void Invoke() const { RaiseIfSet(AudioEvent); }
};
BACKLINE_MEMBERS(AudioEventInvoker, AudioEvent, Invoke);

class InvokeGameEventOnTrigger : public LifeMomentTrigger {
    BACKLINE_TYPE(Component);

public:
    // Start is just the default: _trigger is inherited and registered below, so a template can set
    // another moment.
    InvokeGameEventOnTrigger() : LifeMomentTrigger(LifeMoment::Start) {}

private:
    void Act() override { RaiseIfSet(_gameEvent); }

    std::shared_ptr<GameEvent> _gameEvent;
};
BACKLINE_MEMBERS(InvokeGameEventOnTrigger, _gameEvent, _trigger);

class PlayAudioEventOnEnable : public Component {
    BACKLINE_TYPE(Component);

public:
    std::shared_ptr<backline::AudioEvent> AudioEvent;

protected:
    // Raises again each time the component is enabled; PlayAudioEventOnStart hangs on Start
    // instead.
    void OnEnable() override { RaiseIfSet(AudioEvent); }
};
BACKLINE_MEMBERS(PlayAudioEventOnEnable, AudioEvent);

class PlayAudioEventOnStart : public Component {
    BACKLINE_TYPE(Component);

public:
    std::shared_ptr<backline::AudioEvent> AudioEvent;

protected:
    void Start() override { RaiseIfSet(AudioEvent); }
};
BACKLINE_MEMBERS(PlayAudioEventOnStart, AudioEvent);

class GameEventBinding : public TriggerBinding {
    BACKLINE_TYPE(TriggerBinding);

public:
    std::shared_ptr<GameEvent> GameEventSource;

protected:
    void OnTrigger() override { RaiseIfSet(GameEventSource); }
};
BACKLINE_MEMBERS(GameEventBinding, GameEventSource);

class AudioEventBinding : public TriggerBinding {
    BACKLINE_TYPE(TriggerBinding);

public:
    std::shared_ptr<AudioEvent> AudioEventSource;

protected:
    void OnTrigger() override { RaiseIfSet(AudioEventSource); }
};
BACKLINE_MEMBERS(AudioEventBinding, AudioEventSource);

/// Reacts, while enabled, to the clicks of a button: the one on its own object unless another is named.
class ButtonReaction : public Component {
    BACKLINE_TYPE(Component);

public:
    // Looking the button up is the whole check; the result is not used.
    void Check(ContentCheck&) override { Source(); }

protected:
    virtual void React() const = 0;

    void OnEnable() override {
        // The button is looked up once per enabling, so naming another one later takes effect at
        // the next OnEnable.
        OwnWhileEnabled(Source().OnClick.Subscribe([this] { React(); }));
    }

private:
    // A named button wins, and the object then needs no Button of its own, since Require is not
    // called.
    const Button& Source() const { return _buttonComponent ? *_buttonComponent : Owner().Require<Button>(); }

    Handle<Button> _buttonComponent;
};
BACKLINE_MEMBERS(ButtonReaction, _buttonComponent);

class InvokeGameEventOnButton : public ButtonReaction {
    BACKLINE_TYPE(ButtonReaction);

public:
    // Gives wired events the same reaction without a click.
    void InvokeGameEvent() const { React(); }

private:
    void React() const override { RaiseIfSet(_gameEventToInvoke); }

    std::shared_ptr<GameEvent> _gameEventToInvoke;
};
BACKLINE_MEMBERS(InvokeGameEventOnButton, InvokeGameEvent, _gameEventToInvoke);

// Leaves React abstract and registers PlayAudioEventAction once for the sound reactions below,
// which differ in the type of channel that they raise.
class AudioButtonReaction : public ButtonReaction {
    BACKLINE_TYPE(ButtonReaction);

public:
    void PlayAudioEventAction() const { React(); }
};
BACKLINE_MEMBERS(AudioButtonReaction, PlayAudioEventAction);

class PlayAudioEventOnButton : public AudioButtonReaction {
    BACKLINE_TYPE(AudioButtonReaction);

public:
    std::shared_ptr<AudioEvent> AudioEventToPlay;

private:
    void React() const override { RaiseIfSet(AudioEventToPlay); }
};
BACKLINE_MEMBERS(PlayAudioEventOnButton, AudioEventToPlay);

class PlayAudioSwitchOnButton : public AudioButtonReaction {
    BACKLINE_TYPE(AudioButtonReaction);

public:
    std::shared_ptr<AudioSwitchEvent> AudioEventToPlay;

private:
    void React() const override { RaiseIfSet(AudioEventToPlay); }
};
BACKLINE_MEMBERS(PlayAudioSwitchOnButton, AudioEventToPlay);

class PlayExternalAudioEventOnButton : public AudioButtonReaction {
    BACKLINE_TYPE(AudioButtonReaction);

public:
    std::shared_ptr<ExternalAudioEvent> ExternalAudioEventToPlay;

private:
    void React() const override { RaiseIfSet(ExternalAudioEventToPlay); }
};
BACKLINE_MEMBERS(PlayExternalAudioEventOnButton, ExternalAudioEventToPlay);

} // namespace backline

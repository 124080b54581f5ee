/*
 * Connects channels to the objects of a scene. Each listener subscribes in OnEnable through
 * OwnWhileEnabled, so whatever is raised while it is disabled passes it by, and a listener without
 * a channel does nothing. The first two hand the signal on to a wired Response; the last sets the
 * active state of a list of objects.
 */
#include "platform/scene/Component.h"
#include "ui/events/EventChannels.h"

namespace backline {

/// Turns a channel into a reaction that is wired in the template.
class GameEventListener : public Component {
    BACKLINE_TYPE(Component);

public:
    std::shared_ptr<GameEvent> Event;
    // Qualified because the member Event above hides the type of that name.
    backline::Event<> Response;

protected:
    void OnEnable() override {
        if (Event)
            OwnWhileEnabled(Event->Raised.Subscribe([this] { Response.Invoke(); }));
    }
};
BACKLINE_MEMBERS(GameEventListener, Event, Response);

class GameEventListenerString : public Component {
    BACKLINE_TYPE(Component);

public:
    std::shared_ptr<GameEventString> Event;
    backline::Event<std::string> Response;

protected:
    void OnEnable() override {
        if (Event)
            OwnWhileEnabled(Event->Raised.Subscribe([this](const std::string& value) { Response.Invoke(value); }));
    }
};
BACKLINE_MEMBERS(GameEventListenerString, Event, Response);

/// Shows or hides other objects when a channel is raised.
class ExternalActivityGameEventListener : public Component {
    BACKLINE_TYPE(Component);

protected:
    void OnEnable() override {
        if (_gameEvent)
            OwnWhileEnabled(_gameEvent->Raised.Subscribe([this] { Apply(); }));
    }

private:
    // Sets the same fixed state at each raise, so a second raise does not toggle it back. Empty
    // entries are skipped.
    void Apply() const {
        for (const auto& object : _objectsToActivate) {
            if (object)
                object->SetActive(_setActive);
        }
    }

    std::shared_ptr<GameEvent> _gameEvent;
    std::vector<Handle<Object>> _objectsToActivate;
    bool _setActive = true;
};
BACKLINE_MEMBERS(ExternalActivityGameEventListener, _gameEvent, _objectsToActivate, _setActive);

} // namespace backline

#pragma once

#include "platform/audio/Fade.h"
#include "platform/audio/Playhead.h"
#include "platform/audio/SoundPackage.h"
#include "platform/audio/SoundStream.h"

#include <functional>
#include <list>
#include <optional>

namespace backline {

using MusicCallback = std::function<void(const MusicCue&)>;
using SoundParameters = std::map<std::string, float, std::less<>>;

/// One posting of an event. Actions only note what is wanted, and `Prepare` carries it out, so that a post, a pause
/// and a seek in one frame make no sound and decode once.
class SoundInstance {
public:
    SoundInstance(std::shared_ptr<const SoundEvent> event, MusicCallback callback);

    void AddLayer(const SoundLayer& layer, Media media);

    const SoundEvent& Event() const { return *_event; }
    bool IsStopping() const { return _state == State::Stopping; }
    bool IsAudible() const { return _state == State::Playing; }
    bool IsOver() const;
    double HeardTime() const { return _heardTime; }

    void Stop(Fade fade);
    void Pause(Fade fade);
    void Resume(Fade fade);
    void Seek(double seconds);
    void SetMuted(bool isMuted);

    /// Before the device renders the frame.
    void Prepare(float deltaTime, const SoundParameters& parameters);
    /// After it: keeps the streams fed, and makes the callbacks that have come due.
    void Follow(float deltaTime);
    /// Decodes one chunk of one layer; false when all are far enough ahead.
    bool DecodeAhead();

private:
    enum class State { Playing, Pausing, Stopping };

    struct Layer {
        const SoundLayer& Settings;
        SoundStream Stream;

        Layer(const SoundLayer& settings, Media media, bool loops)
            : Settings(settings), Stream(std::move(media), loops) {}
    };

    void CueStreams(double seconds);
    void SetRunning(bool isRunning);
    /// Counts on through the laps of a loop.
    std::optional<double> TimeOfCue(std::size_t index) const;

    std::shared_ptr<const SoundEvent> _event;
    MusicCallback _callback;
    std::list<Layer> _layers;
    State _state = State::Playing;
    Fader _fader;
    Fader _muting;
    std::optional<double> _pendingSeek = 0.0;
    bool _isRunning = false;
    Playhead _playhead;
    double _heardTime = 0;
    std::size_t _nextCue = 0;
};

} // namespace backline

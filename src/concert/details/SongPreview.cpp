/*
 * Loads a song's preview, plays it when loading ends, and raises a stop event to end it; `Play`
 * first ends whatever went before.
 */
#include "concert/details/SongPreview.h"

#include "model/contracts/IAudioProducer.h"
#include "platform/base/ServiceContainer.h"
#include "platform/scene/Resources.h"
#include "ui/events/EventChannels.h"

namespace backline {

void SongPreview::Play(int songId) {
    Stop();
    _stopEvent = Resources::Load<AudioEvent>("GameEvents/Audio/AudioEvents/StopPreview");
    const auto play = [songId] { Resolve<IAudioProducer>().PlaySongPreview(songId); };
    Resolve<IAudioProducer>().InitializeSongPreview(songId, _loading.Guard(play), {});
}

void SongPreview::Stop() {
    _loading.Clear();
    // Emptying the field before raising means that a second `Stop` raises nothing.
    if (const auto stopEvent = std::exchange(_stopEvent, nullptr))
        stopEvent->Raise();
}

} // namespace backline

/*
 * Registers the members of each channel type: those that store their payload list it, while the
 * others carry nothing or get their values when raised.
 */
#include "ui/events/EventChannels.h"

namespace backline {

BACKLINE_MEMBERS(GameEvent);
BACKLINE_MEMBERS(GameEventString);
BACKLINE_MEMBERS(AudioEvent, WwiseAudioEvent);
BACKLINE_MEMBERS(AudioSwitchEvent, AudioEvent, AudioSwitch);
BACKLINE_MEMBERS(ExternalAudioEvent, Name);
BACKLINE_MEMBERS(TempoEvent);
BACKLINE_MEMBERS(AbilityActivatedEvent);
BACKLINE_MEMBERS(GraphButtonEvent);
BACKLINE_MEMBERS(PreviewModeEvent);
BACKLINE_MEMBERS(CrowdSpecialReactionEvent);

} // namespace backline

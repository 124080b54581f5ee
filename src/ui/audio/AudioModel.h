#pragma once

#include "ui/audio/WwiseAudioProducer.h"

namespace backline {

/// The audio events that the sound room lists.
struct AudioModel {
    std::vector<std::shared_ptr<AudioEvent>> AudioEvents;
};

namespace AudioModelMapper {

inline AudioModel GetAudioModelFromWwiseAudioProducer(const WwiseAudioProducer& producer) {
    return {producer.AudioEvents};
}

/// A bank names no event assets.
inline AudioModel GetAudioModelFromBank(std::string_view /*bank*/) {
    return {};
}

} // namespace AudioModelMapper
} // namespace backline

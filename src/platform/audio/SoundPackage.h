#pragma once

#include "platform/audio/SoundFile.h"

#include <map>
#include <string>
#include <vector>

namespace backline {

class JsonMap;

enum class MusicCueType { Bar, Beat, Marker };

/// A moment of an event's music that the game is told about.
struct MusicCue {
    MusicCueType Type{};
    int Milliseconds = 0;
    std::string Label; ///< A marker's.

    void MapJson(JsonMap& json);
};

/// One of the sounds that an event plays together.
struct SoundLayer {
    /// In the bank's package. Empty for a sound that the poster supplies.
    std::string MediaName;
    /// With a group, the layer plays only while that group is in `State`, or in none if it `IsDefault`.
    std::string StateGroup;
    std::string State;
    bool IsDefault = false;
    /// With a parameter, the layer's gain follows it through `Gains`, which are spread evenly from 0 to 1.
    std::string Parameter;
    std::vector<float> Gains;

    void MapJson(JsonMap& json);
};

/// What posting a name does.
struct SoundEvent {
    std::string Name;
    std::vector<SoundLayer> Layers;
    std::vector<MusicCue> Cues; ///< In time order.
    std::string VolumeParameter;
    std::string Group;
    std::vector<std::string> Stops; ///< Groups that it fades out.
    std::vector<std::string> Mutes; ///< Groups that are silent while it plays.
    bool Loops = false;
    bool IsSingle = false; ///< Posting it again while it plays does nothing.

    void MapJson(JsonMap& json);
};

struct SoundBank {
    std::string Name;
    std::vector<SoundEvent> Events;

    void MapJson(JsonMap& json);
};

/// A ".pck" file: banks, and the sound files that their events play.
struct SoundPackage {
    std::vector<SoundBank> Banks;
    std::map<std::string, Media> MediaByName;

    /// Throws Format when the bytes are damaged.
    static SoundPackage Read(std::string bytes);
    std::string Write() const;
};

} // namespace backline

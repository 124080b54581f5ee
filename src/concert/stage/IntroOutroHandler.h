#pragma once

#include "platform/scene/Prefab.h"

namespace backline {

/// A cinematic that stands in the scene, for the concert `Id`.
struct PerformanceCinematicsExistingData {
    int Id = 0;
    Handle<Object> Target;

    void MapFields(FieldMap& fields) { fields("Id", Id)("Target", Target); }
};

/// A cinematic that is made when the concert `Id` needs it.
struct PerformanceCinematicsData {
    int Id = 0;
    std::shared_ptr<backline::Prefab> Prefab;

    void MapFields(FieldMap& fields) { fields("Id", Id)("Prefab", Prefab); }
};

/// Plays the timelines that open and close a concert, chosen by the concert's id.
class IntroOutroHandler : public Component {
    BACKLINE_TYPE(Component);

public:
    std::vector<PerformanceCinematicsExistingData> ExistingIntros;
    std::vector<PerformanceCinematicsExistingData> ExistingOutros;
    std::vector<PerformanceCinematicsData> PrefabIntros;
    std::vector<PerformanceCinematicsData> PrefabOutros;
    /// The objects that a template intro's tracks may animate, by their names.
    std::vector<Handle<Object>> InjectVariables;

    /// These two fall back to the first of their list.
    void PlayIntro(int id);
    void PlayOutro(int id);
    /// Its signals do what this object's `SignalReceiver` says, when there is one.
    void PlayPrefabIntro(int id);
    /// The template plays by its own settings.
    void PlayPrefabOutro(int id);

    void Check(ContentCheck&) override { MapVariables(); }

private:
    void OnCreate() override { MapVariables(); }
    void MapVariables();
    Object* Create(const std::vector<PerformanceCinematicsData>& cinematics, int id);
    void RerouteSignals(Object& cinematic) const;

    std::map<std::string, Handle<Object>> _injectVariables;
};

/// Lets the timeline on its object drive the main camera, through the tracks that name `TrackName`.
class CameraDirectorFinder : public Component {
    BACKLINE_TYPE(Component);

public:
    static constexpr std::string_view TrackName = "VirtualCamera";

private:
    void OnCreate() override;
};

} // namespace backline

/*
 * Starts the cinematics around a concert, either by activating an object that already stands in
 * the scene or by instantiating a prefab under this component's object. Except for a prefab outro,
 * the timeline found in the cinematic is then played, and its absence is an error. A prefab intro
 * is first tied to the scene: its outputs are bound by name to the injected objects and its signal
 * reactions are replaced, so the name map must be filled before it plays.
 */
#include "concert/stage/IntroOutroHandler.h"

#include "platform/animation/SignalReceiver.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/base/Exception.h"
#include "platform/render/Camera.h"

namespace backline {
namespace {

TimelinePlayer& DirectorOf(Object& cinematic) {
    auto* director = cinematic.GetInChildren<TimelinePlayer>();
    if (!director)
        Throw(ExceptionType::NullReference, "The cinematic {} has no timeline", cinematic.Path());
    return *director;
}

void PlayExisting(const std::vector<PerformanceCinematicsExistingData>& cinematics, int id) {
    if (cinematics.empty())
        return;
    const auto found = std::ranges::find(cinematics, id, &PerformanceCinematicsExistingData::Id);
    Object& target = *(found == cinematics.end() ? cinematics.front() : *found).Target;
    target.SetActive(true);
    DirectorOf(target).Play();
}

} // namespace

BACKLINE_MEMBERS(IntroOutroHandler, ExistingIntros, ExistingOutros, PrefabIntros, PrefabOutros, InjectVariables,
                 PlayIntro, PlayOutro, PlayPrefabIntro, PlayPrefabOutro);
BACKLINE_MEMBERS(CameraDirectorFinder);

void IntroOutroHandler::MapVariables() {
    for (const auto& variable : InjectVariables) {
        // Outputs are matched by name alone, so two objects with one name could not be told apart;
        // emplace would silently keep the first.
        if (!_injectVariables.emplace(variable->Name, variable).second)
            Throw(ExceptionType::InvalidArgument, "Two injected objects have the same key, \"{}\"", variable->Name);
    }
}

void IntroOutroHandler::PlayIntro(int id) {
    PlayExisting(ExistingIntros, id);
}

void IntroOutroHandler::PlayOutro(int id) {
    PlayExisting(ExistingOutros, id);
}

void IntroOutroHandler::PlayPrefabIntro(int id) {
    Object* cinematic = Create(PrefabIntros, id);
    if (!cinematic)
        return;
    TimelinePlayer& director = DirectorOf(*cinematic);
    // An output whose name matches no injected object is left as the prefab has it.
    for (const std::string& output : director.Outputs()) {
        if (const auto variable = _injectVariables.find(output); variable != _injectVariables.end())
            director.BindOutput(output, *variable->second);
    }
    // This comes before Play, so that a signal at the very start already meets the replaced
    // reactions.
    RerouteSignals(*cinematic);
    director.Play();
}

void IntroOutroHandler::PlayPrefabOutro(int id) {
    Create(PrefabOutros, id);
}

Object* IntroOutroHandler::Create(const std::vector<PerformanceCinematicsData>& cinematics, int id) {
    const auto found = std::ranges::find(cinematics, id, &PerformanceCinematicsData::Id);
    // Unlike the scene lists, an unknown id has no fallback here: nothing is made and the caller
    // gets null.
    return found == cinematics.end() ? nullptr : &found->Prefab->Instantiate(&Owner());
}

void IntroOutroHandler::RerouteSignals(Object& cinematic) const {
    const auto* own = Get<SignalReceiver>();
    auto* theirs = cinematic.GetInChildren<SignalReceiver>();
    if (!own || !theirs)
        return;
    for (auto& reaction : theirs->Reactions) {
        const auto* replacement = own->Find(reaction.Signal);
        // A signal that this object does not handle gets an empty event, which silences the
        // prefab's own reaction.
        reaction.Do = replacement ? replacement->Do : std::make_shared<Event<>>();
    }
}

void CameraDirectorFinder::OnCreate() {
    if (Camera* camera = Camera::Main())
        Owner().Require<TimelinePlayer>().BindOutput(TrackName, camera->Owner());
}

} // namespace backline

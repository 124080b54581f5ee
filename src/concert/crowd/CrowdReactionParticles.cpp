/*
 * Runs three pairs of particle systems, for cheers, boos and a special effect, and decides which
 * pair plays. The bindings store the accuracy and the playing state and raise a flag, and
 * LateUpdate turns that flag into one switch of particles. A special reaction is started directly
 * and holds back the ordinary ones until it is stopped.
 */
#include "platform/canvas/LayoutRect.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Prefab.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

/// The cheers or boos that rise from both sides of the crowd.
class CrowdReactionParticles : public Component {
    BACKLINE_TYPE(Component);

public:
    std::shared_ptr<Material> UnhappyMat;

    /// Below 0, the crowd boos. These two take effect after the frame's updates.
    void SetAccuracy(float accuracy) {
        _accuracy = accuracy;
        // Raising a flag instead of switching here means that an accuracy and a playing state set
        // in the same frame are applied together, whichever came first.
        _shouldUpdate = true;
    }

    void SetIsPlaying(bool isPlaying) {
        _isPlaying = isPlaying;
        _shouldUpdate = true;
    }

    void UpdateCurrentStatus() { _isPlaying ? ShowReaction() : StopReaction(); }

    void ShowReaction() {
        // A mood that changes during the special effect is stored but not shown, and its update
        // flag is already spent by then.
        if (_specialEffectRunning)
            return;
        // An accuracy of exactly 0 counts as happy. The opposite pair is stopped first, so cheers
        // and boos do not both keep emitting.
        Stop(_accuracy >= 0 ? _unhappyParticles : _happyParticles);
        Play(_accuracy >= 0 ? _happyParticles : _unhappyParticles);
    }

    void StopReaction() {
        Stop(_unhappyParticles);
        Stop(_happyParticles);
        Stop(_specialEffectParticles);
    }

    void PlaySpecialReaction(const std::shared_ptr<Material>& specialMat) {
        _specialEffectRunning = true;
        Stop(_happyParticles);
        Stop(_unhappyParticles);
        // The special pair has no look of its own, so it takes the caller's material before it
        // starts.
        for (const auto& system : _specialEffectParticles)
            system->Material = specialMat;
        Play(_specialEffectParticles);
    }

    /// The cheers or boos come back with the next change of mood.
    void StopSpecialReaction() {
        Stop(_specialEffectParticles);
        _specialEffectRunning = false;
    }

private:
    /// The left side's and the right side's.
    using Crowd = std::array<Handle<ParticleSystem>, 2>;

    void OnCreate() override {
        _happyParticles = CreateCrowd();
        _unhappyParticles = CreateCrowd();
        _specialEffectParticles = CreateCrowd();
        // The three pairs come from one prefab. The cheers keep the prefab's material, and the
        // boos differ by this one.
        for (const auto& system : _unhappyParticles)
            system->Material = UnhappyMat;
    }

    void LateUpdate() override {
        // The flag is cleared as it is read, so a frame without a change does no work here.
        if (std::exchange(_shouldUpdate, false))
            UpdateCurrentStatus();
    }

    Crowd CreateCrowd() const {
        Object& left = _leftParent->Instantiate(&Owner());
        // The right side is a second copy of the left prefab, mirrored below: anchored to the
        // bottom right corner, with its horizontal offset and its rotation negated. A left copy at
        // (120, 40) gives a right one at (-120, 40).
        Object& right = _leftParent->Instantiate(&Owner());
        auto& mirror = right.Require<LayoutRect>();
        mirror.SetAnchor({{1, 0}, {1, 0}});
        mirror.SetAnchoredPosition(mirror.AnchoredPosition() * glm::vec2(-1, 1));
        right.SetRotation(-left.Rotation());
        // The search includes inactive children, so a particle system that the prefab keeps
        // switched off is still found.
        return {left.GetInChildren<ParticleSystem>(Search::IncludeInactive),
                right.GetInChildren<ParticleSystem>(Search::IncludeInactive)};
    }

    static void Play(const Crowd& crowd) {
        for (const auto& system : crowd) {
            // Updates within the same mood come through here too, and systems that already run are
            // left alone.
            if (!system->IsPlaying())
                system->Play();
        }
    }

    static void Stop(const Crowd& crowd) {
        for (const auto& system : crowd)
            system->Stop();
    }

    /// A rectangle anchored at the bottom left, which holds a particle system.
    std::shared_ptr<Prefab> _leftParent;
    Crowd _happyParticles;
    Crowd _unhappyParticles;
    Crowd _specialEffectParticles;
    float _accuracy = 0;
    bool _isPlaying = false;
    bool _specialEffectRunning = false;
    bool _shouldUpdate = false;
};
BACKLINE_MEMBERS(CrowdReactionParticles, _leftParent, UnhappyMat, SetAccuracy, SetIsPlaying, UpdateCurrentStatus,
                 ShowReaction, StopReaction, PlaySpecialReaction, StopSpecialReaction);

/// Its own path names the accuracy.
class CrowdReactionBinding : public ComponentPropertyBinding<CrowdReactionParticles, int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    std::string IsPlayingPath;

    void Bind(BindingSet& set) override {
        // The accuracy has the base class's path, so the playing state needs this subscription of
        // its own. Both end in setters that merely store, so their order does not matter.
        set.OneWay<bool>(Wrap(IsPlayingPath), [this](bool isPlaying) { IsPlayingUpdated(isPlaying); });
        PropertyBinding::Bind(set);
    }

private:
    void IsPlayingUpdated(bool isPlaying) { Target().SetIsPlaying(isPlaying); }
    void PropertyUpdated(const int& accuracy) override { Target().SetAccuracy(static_cast<float>(accuracy)); }
};
BACKLINE_MEMBERS(CrowdReactionBinding, IsPlayingPath);

} // namespace backline

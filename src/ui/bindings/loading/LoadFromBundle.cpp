/*
 * Loads one asset by a fixed name when a component starts, and puts it on the component's object.
 * Each loader has a setter that fills the shared `_assetName`, which must be set before `Start`
 * hands it to `Load`. `Load` passes the asset to the loader's `fill`, whose answer decides whether
 * `LoadCompleteEvent` follows. `AllBundleChildrenLoaded` listens to that event on the loaders
 * below it and raises its own when the last has reported.
 */
#include "platform/canvas/graphics/Image.h"
#include "platform/reactive/Scheduler.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ContentCheck.h"
#include "platform/scene/Prefab.h"
#include "ui/bindings/loading/BundleLoading.h"

namespace backline {

/// Fills something on its object, once, with the asset of a fixed name.
class LoadFromBundle : public Component {
    BACKLINE_TYPE(Component);

public:
    /// Raised in the frame after the asset has arrived.
    Event<> LoadCompleteEvent;

    void Check(ContentCheck& check) override { check.Require(ContentCheck::BundleAsset, ToLower(_assetName)); }

protected:
    /// `fill` answers whether the load counts as complete.
    template <class T, class Fill>
    void Load(std::string_view kind, Fill fill) {
        // Both callbacks use `this`, so their subscriptions are handed to the component. The extra
        // frame lets a listener that subscribes in the frame of the arrival still hear the event.
        Own(LoadOrReport<T>(kind, _assetName, [this, fill](const std::shared_ptr<T>& asset) {
            if (fill(asset))
                Own(Scheduler::NextFrame([this] { LoadCompleteEvent.Invoke(); }));
        }));
    }

    // Read once, in `Start`; a name set later loads nothing.
    std::string _assetName;
};
BACKLINE_MEMBERS(LoadFromBundle, LoadCompleteEvent);

template <class Filled>
class LoadInto : public LoadFromBundle {
public:
    void Check(ContentCheck& check) override {
        // Called only for its `Require`, so that the content build looks for the component that is
        // to be filled.
        Target();
        LoadFromBundle::Check(check);
    }

protected:
    Filled& Target() const { return Owner().template Require<Filled>(); }
};

class LoadImageFromBundle : public LoadInto<Image> {
    BACKLINE_TYPE(LoadFromBundle);

    void SetImageName(std::string_view name) { _assetName = name; }

    void Start() override {
        Load<Sprite>("image", [this](const auto& sprite) {
            if (sprite)
                Target().SetSprite(sprite);
            // Without a sprite the image keeps what it has and the load does not count as
            // complete, so an `AllBundleChildrenLoaded` above goes on waiting.
            return sprite != nullptr;
        });
    }
};
BACKLINE_MEMBERS(LoadImageFromBundle, SetImageName);

class LoadSpriteFromBundle : public LoadInto<SpriteRenderer> {
    BACKLINE_TYPE(LoadFromBundle);

    void SetSpriteName(std::string_view name) { _assetName = name; }

    void Start() override {
        Load<Sprite>("sprite", [this](const auto& sprite) {
            if (sprite)
                Target().Sprite = sprite;
            return sprite != nullptr;
        });
    }
};
BACKLINE_MEMBERS(LoadSpriteFromBundle, SetSpriteName);

class LoadMaterialFromBundle : public LoadInto<MeshRenderer> {
    BACKLINE_TYPE(LoadFromBundle);

    void SetMaterialName(std::string_view name) { _assetName = name; }

    void Start() override {
        Load<Material>("material", [this](const auto& material) {
            // Unlike a sprite, a material is assigned even when it is null, and the load counts as
            // complete either way.
            Target().Material = material;
            return true;
        });
    }
};
BACKLINE_MEMBERS(LoadMaterialFromBundle, SetMaterialName);

class LoadMeshFromBundle : public LoadInto<MeshRenderer> {
    BACKLINE_TYPE(LoadFromBundle);

    void SetMeshName(std::string_view name) { _assetName = name; }

    void Start() override {
        Load<Mesh>("mesh", [this](const auto& mesh) {
            // A missing mesh is assigned as null and still counts as complete, as with materials.
            Target().Mesh = mesh;
            return true;
        });
    }
};
BACKLINE_MEMBERS(LoadMeshFromBundle, SetMeshName);

class LoadPrefabFromBundleOnStart : public LoadFromBundle {
    BACKLINE_TYPE(LoadFromBundle);

    void SetPrefabName(std::string_view name) { _assetName = name; }

    void Start() override {
        Load<Prefab>("prefab", [this](const auto& prefab) {
            if (prefab)
                prefab->Instantiate(&Owner());
            // Only a prefab that arrived counts, and its instance exists a frame before the event
            // is raised.
            return prefab != nullptr;
        });
    }
};
BACKLINE_MEMBERS(LoadPrefabFromBundleOnStart, SetPrefabName);

/// Tells when every loader that was active on and below its object at its creation has completed.
class AllBundleChildrenLoaded : public Component {
    BACKLINE_TYPE(Component);

public:
    Event<> LoadCompleteEvent;

    void Check(ContentCheck& check) override {
        if (!Owner().GetInChildren<LoadFromBundle>(Search::IncludeInactive))
            check.Fail("AllBundleChildrenLoaded has no loader to wait for");
    }

private:
    void OnCreate() override {
        // Loaders that are added or activated later are not counted. With none active now, nothing
        // is subscribed and the event is not raised.
        for (const LoadFromBundle* loader : Owner().GetAllInChildren<LoadFromBundle>()) {
            ++_waitingFor;
            // A loader reports a frame after its asset arrives, so none can count down while this
            // loop is still counting up.
            Own(loader->LoadCompleteEvent.Subscribe([this] {
                // With three loaders the count goes from 3 to 2 to 1 to 0, and the third report
                // raises the event.
                if (--_waitingFor <= 0)
                    LoadCompleteEvent.Invoke();
            }));
        }
    }

    int _waitingFor = 0;
};
BACKLINE_MEMBERS(AllBundleChildrenLoaded, LoadCompleteEvent);

} // namespace backline

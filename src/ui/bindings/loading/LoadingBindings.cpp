#include "platform/canvas/graphics/Image.h"
#include "platform/scene/ContentCheck.h"
#include "platform/scene/Prefab.h"
#include "ui/bindings/ViewBinding.h"
#include "ui/bindings/loading/BundleLoading.h"

namespace backline {
namespace {

/// The ids are only known at run time, so the content build asks for at least one asset that the name could become.
void CheckNameStart(ContentCheck& check, std::string_view nameOrFormat) {
    const std::string start = ToLower(nameOrFormat.substr(0, nameOrFormat.find('{')));
    if (!start.empty() && !check.HasAnyStartingWith(ContentCheck::BundleAsset, start))
        check.Fail(fmt::format("no bundle has an asset named like \"{}\"", nameOrFormat));
}

} // namespace

/// Loads an asset that is named after the bound value. Of overlapping loads the latest wins.
template <class T>
class LoadingBinding : public PropertyBinding<T> {
public:
    /// Active while a load is under way.
    Handle<Object> TransitParticleEffect;

protected:
    template <class Loaded, class Arrive>
    void Load(std::string_view kind, const std::string& name, Arrive arrive) {
        ShowTransit(true);
        _load = LoadOrReport<Loaded>(kind, name, [this, arrive](const std::shared_ptr<Loaded>& asset) {
            ShowTransit(false);
            arrive(asset);
        });
    }

private:
    void ShowTransit(bool show) const {
        if (TransitParticleEffect)
            TransitParticleEffect->SetActive(show);
    }

    Subscription _load;
};

template <class T>
class ImageLoadingBinding : public TargetedBinding<LoadingBinding<T>, Image> {
public:
    /// What every name starts with, or its format.
    std::string ImageName;

    void SetImageAlpha(float alpha) { this->Target().Color.A = alpha; }

    void Check(ContentCheck& check) override {
        TargetedBinding<LoadingBinding<T>, Image>::Check(check);
        CheckNameStart(check, ImageName);
    }

protected:
    void LoadImage(const std::string& name) {
        this->template Load<Sprite>("image", name, [this](const std::shared_ptr<Sprite>& sprite) {
            if (!sprite)
                return;
            this->Target().SetSprite(sprite);
            SetImageAlpha(1);
        });
    }
};

/// The image is hidden until its sprite has arrived. An empty value loads the prefix itself.
class LoadImageFromBundleByNameBinding : public ImageLoadingBinding<std::string> {
    BACKLINE_TYPE(OneWayBinding);

    void PropertyUpdated(const std::string& suffix) override {
        SetImageAlpha(0);
        LoadImage(ImageName + suffix);
    }
};
BACKLINE_MEMBERS(LoadImageFromBundleByNameBinding, ImageName, TransitParticleEffect);

/// The image is hidden until its sprite has arrived. The id 0 does nothing.
class LoadImagesFromBundleByIdBinding : public ImageLoadingBinding<int> {
    BACKLINE_TYPE(OneWayBinding);

    void PropertyUpdated(const int& id) override {
        if (id == 0)
            return;
        SetImageAlpha(0);
        LoadImage(ImageName + std::to_string(id));
    }
};
BACKLINE_MEMBERS(LoadImagesFromBundleByIdBinding, ImageName, TransitParticleEffect);

/// The last sprite stays until the next has arrived. The id 0 does nothing.
class LoadImagesFromBundleByIdFormatBinding : public ImageLoadingBinding<int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    LoadImagesFromBundleByIdFormatBinding() { ImageName = "ImageName_{0}"; }

    std::string IndexFormat = "0";

private:
    void SetImageNameFormat(std::string_view format) { ImageName = format; }
    void OnCreate() override { SetImageAlpha(0); }

    void PropertyUpdated(const int& id) override {
        if (id != 0)
            LoadImage(Format(ImageName, FormatValue(id, IndexFormat)));
    }
};
BACKLINE_MEMBERS(LoadImagesFromBundleByIdFormatBinding, SetImageNameFormat, IndexFormat, TransitParticleEffect,
                 SetImageAlpha);

/// Keeps one instance of the loaded template below `Parent`, or below its own object.
template <class T>
class PrefabLoadingBinding : public LoadingBinding<T> {
public:
    Handle<Object> Parent;
    /// Raised also when nothing arrived.
    Event<> OnLoaded;

protected:
    void LoadPrefab(const std::string& name) {
        DestroyCurrentInstance();
        this->template Load<Prefab>("prefab", name, [this](const std::shared_ptr<Prefab>& prefab) {
            if (prefab)
                _instance = prefab->Instantiate(Parent ? Parent.Get() : &this->Owner());
            OnLoaded.Invoke();
        });
    }

private:
    void OnDestroy() override { DestroyCurrentInstance(); }

    void DestroyCurrentInstance() {
        if (const auto instance = std::exchange(_instance, nullptr))
            instance->Destroy();
    }

    Handle<Object> _instance;
};

class LoadPrefabFromBundleByNameBinding : public PrefabLoadingBinding<std::string> {
    BACKLINE_TYPE(OneWayBinding);

    void PropertyUpdated(const std::string& name) override {
        if (!name.empty())
            LoadPrefab(name);
    }
};
BACKLINE_MEMBERS(LoadPrefabFromBundleByNameBinding, Parent, TransitParticleEffect, OnLoaded);

class LoadPrefabFromBundleByIdFormatBinding : public PrefabLoadingBinding<int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    void Check(ContentCheck& check) override {
        Base::Check(check);
        CheckNameStart(check, _prefabNameFormat);
    }

private:
    std::string GetPrefabName(int id) const { return Format(_prefabNameFormat, FormatValue(id, _indexFormat)); }

    void PropertyUpdated(const int& id) override {
        if (id > 0)
            LoadPrefab(GetPrefabName(id));
    }

    std::string _prefabNameFormat = "prefab_name_{0}";
    std::string _indexFormat = "0";
};
BACKLINE_MEMBERS(LoadPrefabFromBundleByIdFormatBinding, Parent, TransitParticleEffect, OnLoaded, _prefabNameFormat,
                 _indexFormat);

} // namespace backline

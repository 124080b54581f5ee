#pragma once

#include "model/contracts/Navigation.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace backline {

class CanvasGroup;
class Image;
class Sprite;

struct LoadingImageSettings {
    GameScene Scene{};
    std::shared_ptr<Sprite> LoadingSprite;

    void MapFields(FieldMap& fields);
};

/// Changes scenes behind a curtain. The hub and the world map lift it themselves, once their content is there.
class SceneFlow : public Component, public ISceneFlow {
    BACKLINE_TYPE(Component);

public:
    float FadeDuration = 0.3f;
    Handle<CanvasGroup> Fade;
    Handle<CanvasGroup> LoadingDisc;
    Handle<Image> LoadingImage;
    Handle<Object> LoadingText;
    std::shared_ptr<Sprite> DefaultLoadingImage;
    std::vector<LoadingImageSettings> LoadingImages;

    void Register(ServiceContainer& container);

    void TransitTo(GameScene gameScene, std::any state = {}) override;
    void LoadStartingScene(LoginMethod loginMethod) override;
    bool TransitInProgress() const override { return _transitInProgress; }
    void ActivateFade() override;
    void DeactivateFade() override;

private:
    Tween& FadeCurtain(bool shown);
    void ShowPicture(GameScene gameScene);
    void Load(GameScene gameScene, std::any state);

    IForms* _forms = nullptr;
    IFormQueue* _formQueue = nullptr;
    Tween _curtainTransition;
    Tween _spinnerTransition;
    Subscription _loading;
    bool _transitInProgress = false;
    /// Until the next scene is there, the curtain is the change's: a late word from the old scene would cancel it.
    bool _sceneIsDue = false;
};

} // namespace backline

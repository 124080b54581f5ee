/*
 * Changes scenes behind a curtain: TransitTo fades it in, Load closes the forms and loads the
 * scene, and DeactivateFade lifts it and wakes the form queue. Two flags guard this: _sceneIsDue
 * lasts from TransitTo until the load is done and makes ActivateFade and DeactivateFade return at
 * once, while _transitInProgress lasts until the curtain is gone. The state travels through the
 * callbacks to the view of the new scene.
 */
#include "ui/navigation/SceneFlow.h"

#include "backend/telemetry/SessionEvents.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/scene/Scenes.h"
#include "ui/navigation/SceneStates.h"
#include "ui/views/ViewBase.h"

namespace backline {
namespace {

constexpr Logger Log{"SceneFlow"};

void InjectState(const std::any& state) {
    // If the scene's view is no IView, or the state holds no value, nothing is set.
    auto* view = dynamic_cast<IView*>(Scenes::ActiveRoot()->Get<ISceneView>());
    if (view && state.has_value())
        view->SetRawState(state);
}

} // namespace

BACKLINE_MEMBERS(SceneFlow, FadeDuration, Fade, LoadingDisc, LoadingImage, LoadingText, DefaultLoadingImage,
                 LoadingImages);

void LoadingImageSettings::MapFields(FieldMap& fields) {
    fields("Scene", Scene)("LoadingSprite", LoadingSprite);
}

void SceneFlow::Register(ServiceContainer& container) {
    _forms = &container.Resolve<IForms>();
    _formQueue = &container.Resolve<IFormQueue>();
}

void SceneFlow::TransitTo(GameScene gameScene, std::any state) {
    if (!Scenes::Exists(EnumName(gameScene))) {
        Log.Error("There is no scene {}", EnumName(gameScene));
        // Lifts the curtain that an earlier ActivateFade may have drawn.
        return DeactivateFade();
    }
    _transitInProgress = true;
    _sceneIsDue = true;
    // A load that is still under way must not lift the curtain of this change.
    _loading.Dispose();
    // Sent before the load, while the active scene is still the one being left.
    if (gameScene != GameScene::Loading)
        RunCmd<SendScreenChangedEventCmd>(Scenes::ActiveName(), std::string(EnumName(gameScene)));
    ShowPicture(gameScene);
    FadeCurtain(true).OnComplete([this, gameScene, state = std::move(state)] { Load(gameScene, state); });
}

void SceneFlow::LoadStartingScene(LoginMethod loginMethod) {
    TransitTo(GameScene::Loading, LoadingState{loginMethod});
}

void SceneFlow::ActivateFade() {
    if (_sceneIsDue)
        return;
    FadeCurtain(true).OnComplete([this] { LoadingText->SetActive(true); });
}

void SceneFlow::DeactivateFade() {
    if (_sceneIsDue)
        return;
    LoadingText->SetActive(false);
    FadeCurtain(false).OnComplete([this] {
        // Cleared before the request, since the queue shows nothing during a transit.
        _transitInProgress = false;
        _formQueue->RequestNext();
    });
}

Tween& SceneFlow::FadeCurtain(bool shown) {
    const float target = shown ? 1 : 0;
    LoadingDisc->Owner().SetActive(shown);
    _spinnerTransition.To(LoadingDisc->Alpha, target, FadeDuration,
                          [this](float alpha) { LoadingDisc->Alpha = alpha; });

    Fade->BlocksRaycasts = shown;
    // A wholly transparent group takes no touches, and the curtain must from its first frame.
    const float from = shown ? std::max(Fade->Alpha, 0.001f) : Fade->Alpha;
    // The caller gets the curtain's tween, not the spinner's, to hang its next step on.
    return _curtainTransition.To(from, target, FadeDuration, [this](float alpha) { Fade->Alpha = alpha; });
}

void SceneFlow::ShowPicture(GameScene gameScene) {
    const auto settings = std::ranges::find(LoadingImages, gameScene, &LoadingImageSettings::Scene);
    // The default is just for scenes without an entry; an entry with no sprite hides the image.
    const auto& picture = settings == LoadingImages.end() ? DefaultLoadingImage : settings->LoadingSprite;
    LoadingImage->SetSprite(picture);
    LoadingImage->Owner().SetActive(picture != nullptr);
}

void SceneFlow::Load(GameScene gameScene, std::any state) {
    _forms->CloseAll();
    LoadingText->SetActive(true);
    _loading = Scenes::LoadAsync(EnumName(gameScene))->Done.Subscribe([this, gameScene, state = std::move(state)] {
        // Cleared first, or DeactivateFade below would return without lifting the curtain.
        _sceneIsDue = false;
        InjectState(state);
        // Hub and WorldMap stay covered until something else calls DeactivateFade, and the form
        // queue is held back for as long.
        if (gameScene != GameScene::Hub && gameScene != GameScene::WorldMap)
            DeactivateFade();
    });
}

} // namespace backline

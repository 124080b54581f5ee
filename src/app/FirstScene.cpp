/*
 * Turns a name into the first scene of a run. Forms and game scenes go through the loading scene,
 * which carries the real destination in its state; other names load directly, after a small setup
 * unless they have their own entry.
 */
#include "app/FirstScene.h"

#include "backend/content/LocalizationCmds.h"
#include "core/content/AssetBundlesManager.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "ui/navigation/SceneStates.h"
#include "ui/views/ViewBase.h"

namespace backline {
namespace {

void StartUpTowards(std::optional<SceneDestination> destination) {
    Scenes::Load(EnumName(GameScene::Loading))
        .Require<IView>()
        .SetRawState(LoadingState{.Destination = std::move(destination)});
}

bool HasItsOwnEntry(std::string_view scene) {
    return scene == "DialogueTest" || scene == "CharacterPresentationTest";
}

} // namespace

void OpenFirstScene(std::string_view name) {
    if (const auto form = ParseEnum<FormType>(name))
        return StartUpTowards(SceneDestination{GameScene::Hub, HubState{form}});
    // Loading must not become its own destination, so asking for it by name passes none on.
    if (const auto scene = ParseEnum<GameScene>(name))
        return StartUpTowards(scene == GameScene::Loading ? std::nullopt : std::optional(SceneDestination{*scene}));

    if (HasItsOwnEntry(name))
        return void(Scenes::Load(name));

    // The scene comes last, when the entry, the texts and the bundles are ready.
    Resources::Load<Prefab>("App/Entry")->Instantiate();
    RunCmd<LoadBuiltInLocalizationDataCmd>();
    AssetBundlesManager::InitializeFromBuild();
    Scenes::Load(name);
}

} // namespace backline

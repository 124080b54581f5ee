/*
 * Swaps one scene for the next and searches the objects that are loaded. Load does the whole
 * change in one go, while LoadAsync starts a routine that waits for frames and for permission
 * before it calls Load. Name, root and event live in one shared record, set before the new objects
 * are inserted.
 */
#include "platform/scene/Scenes.h"

#include "platform/base/Exception.h"
#include "platform/base/Global.h"
#include "platform/reactive/Routine.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/References.h"
#include "platform/scene/Resources.h"
#include "platform/scene/World.h"

namespace backline::Scenes {
namespace {

struct Running {
    std::string Name;
    Handle<Object> Root;
    Event<std::string> Loaded;
    Subscription Loading;
};

std::string PathOf(std::string_view name) {
    return fmt::format("Scenes/{}", name);
}

// Takes the name by value, since the routine outlives the caller's string.
Routine LoadWhenAllowed(std::string name, std::shared_ptr<SceneLoad> load) {
    // Waits a frame even when activation is allowed, so the caller can still subscribe to Done.
    co_await WaitForFrame();
    load->Progress = 0.9f;
    while (!load->AllowActivation)
        co_await WaitForFrame();
    Load(name);
    load->Progress = 1;
    load->IsDone = true;
    load->Done.Invoke();
}

} // namespace

Object& Load(std::string_view name) {
    // Comes first, so that a missing scene throws while the old one is still whole.
    const auto scene = Resources::Load<Prefab>(PathOf(name));
    World& world = World::Instance();
    // An index stays usable if Roots grows while objects are being destroyed.
    for (std::size_t i = 0; i < world.Roots.size(); ++i) {
        if (!world.Roots[i]->IsKeptAlive())
            world.Roots[i]->Destroy();
    }
    world.DeleteDoomed();

    auto& running = RunGlobal<Running>();
    running.Name = name;
    // Set before insertion, so hooks that run then already see the new root.
    Object& root = scene->Instantiate(nullptr, [&](Object& made) { running.Root = made; });
    Resources::Source().UnloadUnused();
    RunIsolated([&] { running.Loaded.Invoke(running.Name); });
    return root;
}

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name) {
    // The result is dropped: this makes a missing scene throw here and not inside the routine.
    Resources::Load<Prefab>(PathOf(name));
    auto load = std::make_shared<SceneLoad>();
    RunGlobal<Running>().Loading = StartRoutine(LoadWhenAllowed(std::string(name), load));
    return load;
}

bool Exists(std::string_view name) {
    return Resources::TryLoad<Prefab>(PathOf(name)) != nullptr;
}

const std::string& ActiveName() {
    return RunGlobal<Running>().Name;
}

Object* ActiveRoot() {
    return RunGlobal<Running>().Root.Get();
}

const Event<std::string>& Loaded() {
    return RunGlobal<Running>().Loaded;
}

std::span<const std::unique_ptr<Object>> Roots() {
    return World::Instance().Roots;
}

Object* Find(std::string_view path) {
    for (const auto& root : Roots()) {
        // Destroyed roots can stay listed until they are deleted, so they are skipped.
        if (Object* match = root->IsDestroyed() ? nullptr : FindNearest(*root, path))
            return match;
    }
    return nullptr;
}

} // namespace backline::Scenes

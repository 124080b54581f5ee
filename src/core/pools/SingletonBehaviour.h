/*
 * Gives access to the one component of type T, looking it up only when somebody asks. `Instance`
 * keeps a handle in the run-wide `Run` state and goes through the scene only while that handle is
 * empty. A component does not register itself on creation, so duplicates are dealt with during
 * that search. Creation subscribes to the quitting signal, which sets the flag that makes
 * `Instance` return null.
 */
#pragma once

#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scenes.h"

namespace backline {

/// The base of a component T that the scene must hold exactly once. By default it survives scene changes.
template <class T>
class SingletonBehaviour : public Component {
public:
    static bool Quitting() { return RunGlobal<Run>().Quitting; }

    /// Found, or else made. Null once the application is quitting.
    static T* Instance() {
        auto& run = RunGlobal<Run>();
        if (run.Quitting) {
            Console::Write(LogLevel::Warn, "<SingletonBehaviour.Instance> Instance will not be returned because the "
                                           "application is quitting.");
            return nullptr;
        }
        if (!run.Instance)
            run.Instance = FindOrCreate();
        return run.Instance.Get();
    }

    void MakeEternal() {
        _persistent = true;
        Owner().KeepAlive();
    }

protected:
    // The derived class's start-up hook, since `OnCreate` is final. It runs after the quitting
    // subscription and after the object was made to persist.
    virtual void OnAwake() {}

    // Read once, in `OnCreate`, so a derived class that wants to end with its scene must clear it
    // before then, for instance in its constructor.
    bool _persistent = true;

private:
    void OnCreate() final {
        Own(Application::Quitting().Subscribe([] { RunGlobal<Run>().Quitting = true; }));
        if (_persistent)
            MakeEternal();
        OnAwake();
    }

    static T& FindOrCreate() {
        const auto found = Scenes::FindAll<T>();
        if (found.empty()) {
            Console::Write(LogLevel::Info, "<SingletonBehaviour.Instance> An instance is needed in the scene and no "
                                           "existing instances were found, a new instance will be created.");
            return Object::Create("SingletonBehaviourInstance").Add<T>();
        }
        if (found.size() > 1) {
            Console::Write(
                LogLevel::Warn,
                fmt::format("{}: There should never be more than one SingletonBehaviour in the scene, but {} "
                            "were found. The first instance found will be used, and all others will be "
                            "destroyed.",
                            found.front()->Owner().Name, found.size()));
        }
        // Of three found, the first is kept and the other two are destroyed. The call is on the
        // component, not on its owner.
        for (T* extra : found | std::views::drop(1))
            extra->DestroyComponent();
        return *found.front();
    }

    // Nested in the template, so each T has a state type of its own.
    struct Run {
        Handle<T> Instance;
        bool Quitting = false;
    };
};

} // namespace backline

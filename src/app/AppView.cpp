/*
 * Brings the application up once in a run and takes it back to the starting scene when needed.
 * Creation builds the audio producer and the canvas, fills the service container in a fixed order,
 * and only then subscribes to restart requests and pauses. A pause comes from the platform, goes
 * out as an AppPause message and returns through the broker to the check that measures the time
 * away. Restarting works on the canvas alone and does not run the startup again.
 */
#include "backend/telemetry/TelemetryListenerService.h"
#include "core/localization/Localizer.h"
#include "core/services/BacktraceManager.h"
#include "core/services/FacebookPlugin.h"
#include "core/services/FirebaseManager.h"
#include "core/services/GooglePlayPlugin.h"
#include "core/services/Https.h"
#include "core/services/InAppReview.h"
#include "core/services/NotificationPlugin.h"
#include "core/services/StoreHelper.h"
#include "core/services/Vibration.h"
#include "model/contracts/IAudioProducer.h"
#include "model/contracts/Messages.h"
#include "model/contracts/Settings.h"
#include "model/leaderboards/TestLeaderboardManager.h"
#include "model/services/CommunityService.h"
#include "model/services/ErrorHandlerService.h"
#include "model/services/ServerService.h"
#include "model/services/SingularPlugin.h"
#include "model/user/AppModel.h"
#include "platform/base/Clock.h"
#include "platform/base/Global.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/scene/Application.h"
#include "platform/sdk/Device.h"
#include "tools/debug/DevMenuSrOptions.h"
#include "ui/audio/Volumes.h"
#include "ui/logging/EngineLogFactory.h"
#include "ui/navigation/FormQueue.h"
#include "ui/navigation/SceneFlow.h"
#include "ui/navigation/UICanvas.h"
#include "ui/settings/LocalSettings.h"
#include "ui/settings/StaticDataLoader.h"
#include "ui/story/MultiCharacterDialogs.h"
#include "ui/story/StoryMessages.h"

namespace backline {
namespace {

constexpr std::chrono::minutes LongestPause{10};

// Init runs before the registration, so nobody can resolve a service that is half set up, and one
// whose Init throws is not registered at all. The result keeps the concrete type, so that a caller
// can go on working with it.
template <class Interface, class Service, class... InitArguments>
std::shared_ptr<Service> InitAndRegister(ServiceContainer& container, InitArguments&&... arguments) {
    auto service = std::make_shared<Service>();
    service->Init(std::forward<InitArguments>(arguments)...);
    container.Register<Interface>(service);
    return service;
}

} // namespace

/// The entry object. The first one builds the persistent canvas and the audio producer, registers every service and
/// then outlives all scenes; any later one removes itself.
class AppView : public Component {
    BACKLINE_TYPE(Component);

public:
    // Both prefabs must be set by the time OnCreate runs, which instantiates them unconditionally.
    std::shared_ptr<Prefab> UiCanvasPrefab;
    std::shared_ptr<Prefab> AudioProducerPrefab;

protected:
    void OnCreate() override;

private:
    static std::shared_ptr<Settings> GetSettings();

    void Startup(ServiceContainer& container, IAudioProducer& audio);
    void RegisterNavigation(ServiceContainer& container) const;
    void RegisterReporting(ServiceContainer& container);
    void Restart(LoginMethod loginMethod) const;
    void CheckForRestart(bool isPaused);

    // Set before Startup, which registers the canvas's parts in the container.
    Handle<UICanvas> _canvas;
    // The moment of creation, and from then on the beginning of the latest pause.
    DateTime _lastSessionTime;
};
BACKLINE_MEMBERS(AppView, UiCanvasPrefab, AudioProducerPrefab);

void AppView::OnCreate() {
    // Only the first of a run starts, and it outlives all scenes.
    struct Started {
        bool Once = false;
    };
    // The exchange reads and sets the flag in one step: the first entry gets false and goes on, a
    // second gets true and leaves before it has built or registered anything.
    if (std::exchange(RunGlobal<Started>().Once, true))
        return Owner().Destroy();
    Owner().KeepAlive();
    // Gives a resume that arrives without a pause before it something to be measured from.
    _lastSessionTime = Clock::UtcNow();
    // The producer comes first so that, at the quit, it goes after the screens that use it.
    Object& audio = AudioProducerPrefab->Instantiate();
    audio.KeepAlive();
    _canvas = UiCanvasPrefab->Instantiate().Require<UICanvas>();
    AppModel::Initialize();
    Startup(ServiceContainer::Instance(), audio.Require<IAudioProducer>());

    // Subscribed after Startup, so that a restart finds the canvas and the services in place.
    Own(MessageBroker::Receive<RequestRestart>().Subscribe(
        [this](const RequestRestart& request) { Restart(request.LoginMethod); }));
    Own(MessageBroker::Receive<AppPause>().Subscribe(
        [this](const AppPause& pause) { CheckForRestart(pause.IsPaused); }));
    // The AppPause published here is what the subscription above receives, so that one is made
    // first.
    Own(Application::PauseChanged().Subscribe([](bool pause) {
        Console::Write(LogLevel::Info, Format("[AppView] OnApplicationPause({0})", pause));
        MessageBroker::Publish(AppPause{pause});
    }));
    DeviceFeedback::Init();
}

// A platform name that matches no DevicePlatform gives None, and does not stop the start.
std::shared_ptr<Settings> AppView::GetSettings() {
    return std::make_shared<Settings>(ParseEnum<DevicePlatform>(sdk::Device::Platform).value_or(DevicePlatform::None));
}

// The order matters: a service may resolve the earlier ones as it is registered.
void AppView::Startup(ServiceContainer& container, IAudioProducer& audio) {
    Https::Init();
    container.Register<ISettings>(GetSettings());
    RegisterNavigation(container);
    container.Register<ILocalizer>(std::make_shared<Localizer>());
    container.Register<ILocalSettings>(std::make_shared<LocalSettings>());
    container.RegisterUnowned<IAudioProducer>(audio);
    container.Register<ILeaderboardManager>(std::make_shared<TestLeaderboardManager>());
    // The container goes in twice: first as the place to register the queue, then as the argument
    // of the queue's own Init.
    InitAndRegister<IFormQueue, FormQueue>(container, container);
    RegisterReporting(container);
    container.Register<IStaticDataLoader>(std::make_shared<StaticDataLoader>());
    // The scene flow was itself registered with the navigation. It is handed the container only
    // now, when the form queue and the static data loader are in it.
    _canvas->SceneFlow->Register(container);
    // The settings, the localizer, the dialogs and the log factory are all in place by the time
    // these are created.
    Services::Initialize(container, {RegisterAs<ITelemetryListenerService, TelemetryListenerService>(),
                                     RegisterAs<IServerService, ServerService>(), RegisterAs<ErrorHandlerService>(),
                                     RegisterAs<ICommunityService, CommunityService>()});
    DevMenuSrOptions::Register();
    // The null is the argument of Init; the plugin itself is constructed without arguments.
    InitAndRegister<IFacebookPlugin, FacebookPlugin>(container, nullptr);
    InitAndRegister<IGooglePlayPlugin, GooglePlayPlugin>(container, nullptr);
    container.Register<ISingularPlugin>(std::make_shared<SingularPlugin>());
    Volumes::Restore();
    InitAndRegister<INotificationPlugin, NotificationPlugin>(container, nullptr);
    StoreHelper::InitializeOnlineServices();
}

// The canvas goes on owning its parts and the container merely refers to them, so the canvas must
// outlive every use through the container. The dialog is the exception: it is made here on top of
// the popups, and the container shares in owning it.
void AppView::RegisterNavigation(ServiceContainer& container) const {
    container.RegisterUnowned<ISceneFlow>(*_canvas->SceneFlow);
    container.RegisterUnowned<IForms>(*_canvas->Forms);
    container.RegisterUnowned<IPopups>(*_canvas->Popups);
    container.RegisterUnowned<IErrors>(*_canvas->Errors);
    container.RegisterUnowned<IMultiCharacterDialogs>(*_canvas->MultiCharacterDialogs);
    container.Register<IDialog>(std::make_shared<Dialog>(*_canvas->Popups));
}

void AppView::RegisterReporting(ServiceContainer& container) {
    const auto firebase = InitAndRegister<IFirebase, FirebaseManager>(container);
    const auto review = InitAndRegister<IInAppReview, InAppReview>(container);
    Own(review->ReviewErrorEvent.Subscribe([](const std::string& message) { Logger("ReviewError").Error(message); }));
    const auto backtrace = InitAndRegister<IBacktrace, BacktraceManager>(container);
    // The factory needs both services, so it can be set only after they exist. Whatever is logged
    // earlier in the start does not pass through it.
    SetLogFactory(std::make_shared<EngineLogFactory>(firebase, backtrace));
}

void AppView::Restart(LoginMethod loginMethod) const {
    // The change begins first, so that the form queue does not answer each closing with its next screen.
    _canvas->SceneFlow->LoadStartingScene(loginMethod);
    // The canvas stays when the scene changes, so whatever is open on it would otherwise remain on
    // top of the starting scene. Each layer is closed separately.
    _canvas->Forms->CloseAll();
    _canvas->Popups->CloseAll();
    _canvas->Errors->CloseAll();
    _canvas->MultiCharacterDialogs->CloseAll();
    _canvas->StoryMessages->CloseAll();
}

// The pause stores its time and the resume compares with it. Away from 12:00 to exactly 12:10 is
// not longer than the limit, so play goes on; back at 12:11, the game starts again. That restart
// logs in by device id, whichever method was used before.
void AppView::CheckForRestart(bool isPaused) {
    if (isPaused)
        _lastSessionTime = Clock::UtcNow();
    else if (Clock::UtcNow() - _lastSessionTime > LongestPause)
        Restart(LoginMethod::DeviceId);
}

} // namespace backline

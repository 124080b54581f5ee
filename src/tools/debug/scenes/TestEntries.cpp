#include "backend/account/LoginCmds.h"
#include "backend/content/BundleCmds.h"
#include "backend/content/LocalizationCmds.h"
#include "core/localization/Localizer.h"
#include "core/services/FirebaseManager.h"
#include "core/services/Https.h"
#include "model/band/Performer.h"
#include "model/commands/CombinedCmd.h"
#include "model/contracts/Settings.h"
#include "model/data/StaticData.h"
#include "model/loading/StartUpCmds.h"
#include "model/loading/StaticDataCmds.h"
#include "model/services/ErrorHandlerService.h"
#include "model/services/ServerService.h"
#include "model/user/AppModel.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/scene/Scenes.h"
#include "platform/sdk/Device.h"
#include "tools/debug/DevMenuSrOptions.h"
#include "ui/navigation/ScreenLayers.h"
#include "ui/navigation/UICanvas.h"
#include "ui/settings/LocalSettings.h"
#include "ui/settings/StaticDataLoader.h"
#include "ui/story/MessageAssets.h"
#include "ui/story/MultiCharacterDialogs.h"
#include "ui/views/View.h"

#include <set>
#include <typeindex>

namespace backline {
namespace {

constexpr Logger Log{"TestEntry"};

/// The classes of entry object that have started in this run.
struct StartedEntries : std::set<std::type_index> {};

} // namespace

/// Stands in for the game's entry object in a test scene: no scene flow, no forms and no sound, but the player's data,
/// the content and the texts. Only the first of a class starts, and it outlives all scenes.
class TestEntry : public Component {
    BACKLINE_TYPE(Component);

public:
    std::shared_ptr<Prefab> UiCanvasPrefab;
    /// The content and the texts have loaded.
    Event<> Ready;

protected:
    void OnCreate() override;

    Handle<UICanvas> Canvas;

private:
    void RegisterServices(ServiceContainer& container) const;
    void Load();
};
BACKLINE_MEMBERS(TestEntry, UiCanvasPrefab, Ready);

void TestEntry::OnCreate() {
    if (!RunGlobal<StartedEntries>().insert(typeid(*this)).second)
        return Owner().Destroy();
    Owner().KeepAlive();
    Canvas = UiCanvasPrefab->Instantiate().Require<UICanvas>();
    AppModel::Initialize();
    Https::Init();
    RegisterServices(ServiceContainer::Instance());
    DevMenuSrOptions::Register();
    Load();
}

void TestEntry::RegisterServices(ServiceContainer& container) const {
    const auto platform = ParseEnum<DevicePlatform>(sdk::Device::Platform).value_or(DevicePlatform::None);
    container.Register<ISettings>(std::make_shared<Settings>(platform));
    container.RegisterUnowned<IPopups>(*Canvas->Popups);
    container.Register<IDialog>(std::make_shared<Dialog>(*Canvas->Popups));
    container.Register<ILocalizer>(std::make_shared<TestLocalizer>());
    container.Register<ILocalSettings>(std::make_shared<LocalSettings>());

    // The content's address comes with a login, and its first sound packages are named by the static data.
    container.RegisterUnowned<IErrors>(*Canvas->Errors);
    container.Register<IStaticDataLoader>(std::make_shared<StaticDataLoader>());
    const auto firebase = std::make_shared<FirebaseManager>();
    firebase->Init();
    container.Register<IFirebase>(firebase);

    Services::Initialize(container, {RegisterAs<IServerService, ServerService>(), RegisterAs<ErrorHandlerService>()});
}

void TestEntry::Load() {
    const std::vector<CmdPtr> steps{MakeCmd<PerformLoginCmd>(LoginMethod::DeviceId, true),
                                    MakeCmd<LoadStaticDataCombinedCmd>(),
                                    MakeCmd<PreloadEssentialBundles>(),
                                    MakeCmd<DownloadExtendedBundlesCmd>(),
                                    MakeCmd<LoadBuiltInLocalizationDataCmd>(),
                                    MakeCmd<LoadLocalizationDataFromBundleCmd>(),
                                    MakeCmd<InjectTempLocalizationCmd>()};
    MakeCmd<CombinedCmd>(steps)
        ->IfOk(Guard([this] { Ready.Invoke(); }))
        .IfError([](const Exception& error) { Log.Error("The test scene could not start", error); })
        .Execute();
}

/// The entry object of the dialogue test. It shows every dialogue that is published, and publishes one.
class TestAppView : public TestEntry {
    BACKLINE_TYPE(TestEntry);

public:
    std::shared_ptr<ShowMultiCharacterDialogSegment> DialogSegment;

    void ShowDialog() const {
        NarrativeDialogSegment segment{.SegmentId = 1, .TriggerId = "TestTrigger"};
        for (const auto& message : DialogSegment->MessageList)
            segment.DialogMessageList.push_back(message->ToMessage());
        MessageBroker::Publish(segment);
    }

private:
    void OnCreate() override {
        Base::OnCreate();
        Own(Ready.Subscribe([this] { ShowDialog(); }));
        Own(MessageBroker::Receive<NarrativeDialogSegment>().Subscribe([this](const NarrativeDialogSegment& segment) {
            if (Canvas)
                Canvas->MultiCharacterDialogs->ShowCharacterDialogSegment(segment, std::nullopt, 0);
        }));
    }
};
BACKLINE_MEMBERS(TestAppView, DialogSegment, ShowDialog);

/// The entry object of the scene that presents a performer.
class TestCharPresAppView : public TestEntry {
    BACKLINE_TYPE(TestEntry);

public:
    int PerformerId = 1;
};
BACKLINE_MEMBERS(TestCharPresAppView, PerformerId);

/// Shows the entry object's performer, and then each of the others in turn.
class CharacterPresentationViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    ObservableProperty<PerformerPtr> Shown;
    StringProperty Name;

    void ShowNext() {
        const int next = Shown.Value()->Id() + 1;
        const auto& data = StaticData::Instance();
        Show(data.PerformersById.contains(next) ? next : data.Performers.front().Id);
    }

private:
    void Initialize(const UserReadGuard&) override { Show(Scenes::FindFirst<TestCharPresAppView>()->PerformerId); }

    void Show(int performerId) {
        Shown.Set(std::make_shared<Performer>(performerId, 0));
        Name.SetLocalized(Shown.Value()->NameKey());
    }
};
BACKLINE_MEMBERS(CharacterPresentationViewModel, Shown, Name, ShowNext);
BACKLINE_VIEW(CharacterPresentationView, View<CharacterPresentationViewModel>);

} // namespace backline

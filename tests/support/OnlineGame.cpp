/*
 * Sets up the game's services for a test and runs them against a server in the same process. Setup
 * registers the services, loads the built-in texts, starts the server and then logs in and loads
 * the game's data; the later steps rely on the earlier ones. A test can stop the server and start
 * it again midway, on the same port and database file.
 */
#include "support/OnlineGame.h"

#include "backend/account/LoginCmds.h"
#include "backend/content/LocalizationCmds.h"
#include "backend/shop/CatalogCmds.h"
#include "core/localization/Localizer.h"
#include "core/services/FacebookPlugin.h"
#include "core/services/FirebaseManager.h"
#include "core/services/GooglePlayPlugin.h"
#include "core/services/NotificationPlugin.h"
#include "core/services/StoreHelper.h"
#include "model/contracts/Messages.h"
#include "model/contracts/Settings.h"
#include "model/loading/StaticDataCmds.h"
#include "model/services/ServerService.h"
#include "model/services/SingularPlugin.h"
#include "platform/base/Files.h"
#include "platform/net/Http.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/sdk/StandInSheets.h"
#include "platform/sdk/backend/BackendClient.h"
#include "ui/settings/LocalSettings.h"
#include "ui/settings/StaticDataLoader.h"

namespace backline {

void OnlineGame::SetUp() {
    AppModel::Initialize();
    auto& services = ServiceContainer::Instance();
    // One object serves as all three interfaces and stays owned by the fixture, so it must outlive
    // their use.
    services.RegisterUnowned<IDialog>(Screens);
    services.RegisterUnowned<IPopups>(Screens);
    services.RegisterUnowned<IFormQueue>(Screens);
    services.Register<ISettings>(std::make_shared<Settings>(DevicePlatform::Android));
    services.Register<ILocalizer>(std::make_shared<Localizer>());
    services.Register<ILocalSettings>(std::make_shared<LocalSettings>());
    services.Register<IStaticDataLoader>(std::make_shared<StaticDataLoader>());
    services.Register<IFirebase>(std::make_shared<FirebaseManager>());
    services.Register<ISingularPlugin>(std::make_shared<SingularPlugin>());
    services.Register<IFacebookPlugin>(std::make_shared<FacebookPlugin>()).Init({});
    services.Register<IGooglePlayPlugin>(std::make_shared<GooglePlayPlugin>()).Init({});
    services.Register<INotificationPlugin>(std::make_shared<NotificationPlugin>()).Init({});
    Services::Initialize(services, {RegisterAs<IServerService, ServerService>()});
    StoreHelper::InitializeOnlineServices();
    _errors = MessageBroker::Receive<ErrorReceived>().Subscribe(
        [this](const ErrorReceived& error) { Screens.Errors.push_back(error.Exception.Message()); });

    Resolve<ILocalSettings>().SetPreferredLanguage("English");
    ASSERT_EQ(ReportsOf<LoadBuiltInLocalizationDataCmd>(), Succeeded);
    StartServer();
    Start();
}

void OnlineGame::TearDown() {
    StopServer();
    // Printed after the server has stopped, so that lines logged while it stops are included.
    if (HasFailure())
        std::cerr << fmt::format("{}\n", fmt::join(Logs.Lines, "\n"));
}

void OnlineGame::Start() {
    // Login comes first, because the loading that follows is done as the logged-in player. A
    // failed assertion leaves only this method, so a caller that continues must check for it.
    ASSERT_EQ(ReportsOf<PerformLoginCmd>(LoginMethod::DeviceId, true), Succeeded);
    ASSERT_EQ(ReportsOf<LoadStaticDataCombinedCmd>(), Succeeded);
    ASSERT_EQ(ReportsOf<GetAndProcessCatalogItemsCmd>(), "ok finishing");
    ASSERT_EQ(ReportsOf<GetStoreFrontCmd>(), Succeeded);
    Settle();
}

void OnlineGame::AnswerSheet(const std::string& outcome) {
    auto& sheets = sdk::StandInSheets::Instance();
    // The sheet may open some frames later, so the game is stepped until it is there; if none
    // appears in 60 seconds of game time, nothing is answered.
    ASSERT_TRUE(StepUntil([&] { return sheets.Current() != nullptr; }));
    sheets.Answer(outcome);
}

void OnlineGame::StartServer() {
    _server.emplace(server::ServerOptions{.Port = _port, .DatabaseFile = DataDirectory() / "server.db"});
    // Remembered so that a later start asks for the same port and the address stays valid.
    _port = _server->Port();
    BackendConnection::Current().Url = _server->Url();
}

void OnlineGame::StopServer() {
    Http::Shutdown();
    // Does nothing if a test has already stopped the server, so teardown can always call this.
    _server.reset();
}

} // namespace backline

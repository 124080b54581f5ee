/*
 * Sends requests to a running server and checks its answers, its error codes and what remains in
 * the player's account or the database file. One fixture under three names groups the tests into
 * the protocol, accounts and the shop. Many tests take a snapshot of the player, make calls and
 * compare it with a later one, which shows that a refused or repeated call changed nothing.
 */
#include "server/Refusal.h"
#include "server/ServerFixture.h"
#include "server/storage/Storage.h"

namespace backline::server {
namespace {

using Wire = ServerFixture;
using enum PlayFabErrorCode;
using testing::HasSubstr;
using testing::Not;

TEST_F(Wire, BadInputIsRefusedAndChangesNothing) {
    // Several bodies are built to reach one particular check. The nested brackets come to 800,000
    // bytes, under the size limit, so their depth is what gets refused. The spaces and `{}` make
    // 1,048,577 bytes, one more than 1 MiB, though the JSON is valid. 4294967297 is 2^32 + 1 and
    // would turn into 1 if it were cut to 32 bits. The permitted key `A` beside a forbidden one
    // must not be stored either.
    const struct {
        std::string Path;
        std::string Body;
        int Status;
        PlayFabErrorCode Error;
    } cases[] = {
        {"/Client/UpdateUserData", "", 400, InvalidParams},
        {"/Client/UpdateUserData", "{\"Data\":\xff", 400, InvalidParams},
        {"/Client/UpdateUserData", "null", 400, InvalidParams},
        {"/Client/UpdateUserData", R"({"Data":{"a":1}})", 400, InvalidParams},
        {"/Client/UpdateUserData", R"({"Data":)" + std::string(400'000, '[') + std::string(400'000, ']') + "}", 400,
         InvalidParams},
        {"/Client/UpdateUserData", R"({"Data":{"A":"fine","SongLibraryLevel":"{\"l\":4}"}})", 403, NotAuthorized},
        {"/Client/UpdateUserData", R"({"Data":{"a":")" + std::string(20'000, 'x') + "\"}}", 400, DataLengthExceeded},
        {"/Client/UpdateUserData", std::string(1024 * 1024 - 1, ' ') + "{}", 413, BodyTooLarge},
        {"/Client/GetAccountInfo", R"({"PlayFabId":"someone else"})", 403, NotAuthorized},
        {"/Client/GetCatalogItems", R"({"CatalogVersion":"Main_0.0"})", 400, InvalidParams},
        {"/Client/GetLeaderboard", R"({"StatisticName":"battle_1","MaxResultsCount":5,"StartPosition":-1})", 400,
         InvalidParams},
        {"/Client/GetLeaderboard", R"({"StatisticName":"battle_1","MaxResultsCount":4294967297})", 400, InvalidParams},
        {"/Client/LoginWithFacebook", R"({"TitleId":"BLDEV","CreateAccount":true})", 400, InvalidParams},
        {"/Client/LoginWithFacebook", R"({"TitleId":"x","CreateAccount":true,"AccessToken":"t"})", 400, InvalidTitleId},
        {"/Client/LoginWithFacebook", R"({"TitleId":"BLDEV","AccessToken":"' OR 1=1 --"})", 400, AccountNotFound},
        {"/CloudScript/ExecuteFunction", R"({"FunctionName":"GrantEverything"})", 400, InvalidParams},
        {"/Client/" + std::string(8000, 'x'), "{}", 404, CallNotFound},
    };
    const std::string before = Snapshot();
    for (const auto& [path, body, status, error] : cases) {
        // Cut short, because some of the paths and bodies are very long.
        SCOPED_TRACE(path.substr(0, 40) + body.substr(0, 80));
        const BackendReply reply = Client.Post(path, body);
        EXPECT_EQ(reply.Code, status);
        EXPECT_EQ(reply.ErrorCode, static_cast<int>(error));
        EXPECT_EQ(reply.Error, EnumName(error));
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Wire, EveryCallButALoginNeedsATicketOfThisServer) {
    // The other server has a database of its own, so its ticket has the right form but is unknown
    // here, even though the device id is the same.
    const Server other({.DatabaseFile = Folder.Path() / "other.db"});
    WireClient stranger{other.Url()};
    stranger.Login("first-device");

    // No ticket, a ticket of the other server, and the hash of a valid ticket, which must not pass
    // in place of the ticket itself.
    for (const auto& ticket : {std::string(), stranger.Ticket, Sha256Hex(Client.Ticket)})
        EXPECT_EQ((WireClient{Client.Url, ticket}.Post(Api::GetUserInventory.Path, "{}").Code), 401);
}

TEST_F(Wire, ARepeatedRequestIdGetsTheFirstAnswerEvenAfterARestart) {
    // The last argument is the request id. The restart below destroys the server, so the repeated
    // answer has to come from what was stored.
    const auto first = Client.Function("OpenDailyChest", "", "once");
    const std::string after = Snapshot();
    Restart();

    EXPECT_EQ(ToJson(Client.Function("OpenDailyChest", "", "once")), ToJson(first));
    EXPECT_EQ(Snapshot(), after);

    // Every other call that changes what the player holds, and a refusal, which stays one though the call could now
    // be paid.
    const AdPlacementDetails placement = Client.Call(Api::GetAdPlacements).AdPlacements.at(0);
    const std::pair<std::string_view, std::string> calls[] = {
        {Api::PurchaseItem.Path, ToJson(PurchaseItemRequest{"coins_small", 30, "GE"})},
        {Api::RewardAdActivity.Path, ToJson(RewardAdActivityRequest{placement.PlacementId, placement.RewardId})},
        {Api::GrantStoreReceipt.Path, ToJson(Receipt("gems_small"))},
        {PlayFabCloudScriptAPI::ExecuteFunction.Path,
         ToJson(ExecuteFunctionRequest{"UpgradeSongLibrary", R"({"d":{}})"})},
    };
    for (const auto& [path, body] : calls) {
        SCOPED_TRACE(path);
        // The path doubles as the request id, which gives each of these calls its own.
        const std::string id{path};
        const BackendReply reply = Client.Post(path, body, id);
        EXPECT_EQ(reply.Code, 200);
        const std::string held = Snapshot();
        EXPECT_EQ(ToJson(Client.Post(path, body, id)), ToJson(reply));
        EXPECT_EQ(Snapshot(), held);
    }
    const std::string costly = ToJson(PurchaseItemRequest{"coins_large", 125, "GE"});
    const BackendReply refused = Client.Post(Api::PurchaseItem.Path, costly, "poor");
    EXPECT_EQ(refused.ErrorCode, static_cast<int>(InsufficientFunds));
    // The gift of 200 covers the price of 125, so only the remembered id can explain the second
    // refusal. `Give` also restarts the server, so the refusal has to be stored too.
    Give({}, {{"GE", 200}});
    EXPECT_EQ(ToJson(Client.Post(Api::PurchaseItem.Path, costly, "poor")), ToJson(refused));

    // Request ids belong to a player: the same "once" from another player is a new call and is
    // carried out.
    WireClient other{Client.Url};
    other.Login("second-device");
    const int gems = other.Balance("GE");
    other.Function("OpenDailyChest", "", "once");
    EXPECT_GT(other.Balance("GE"), gems);
}

TEST_F(Wire, ServesPackagesAtItsOwnAddressAndNothingOutsideThem) {
    // Packages are served from the `server` folder, and the database lies right beside it, so the
    // first path below points at a file that exists.
    WriteFile(Folder.Path() / "server/android/1/songs", "bytes");
    EXPECT_EQ(Client.Call(Api::GetTitleData, {{"AssetBundle"}}).Data.at("AssetBundle"), Client.Url + "/content/");

    httplib::Client http(Client.Url);
    EXPECT_EQ(http.Get("/content/android/1/songs")->body, "bytes");
    EXPECT_EQ(http.Get("/health")->body, R"({"titles":{"Dev":"BLDEV","Stage":"BLSTG","Prod":"BLPRD"}})");
    EXPECT_THAT(http.Get("/positions")->body, HasSubstr(R"({"Positions":[{"Position":1,"Name":)"));
    // A step to the parent folder, the same step percent-encoded, a folder instead of a file, and
    // an absolute path.
    for (const std::string& path : {std::string("../server.db"), std::string("%2e%2e%2fserver.db"),
                                    std::string("android"), DatabaseFile().string()})
        EXPECT_EQ(http.Get("/content/" + path)->status, 404) << path;
}

TEST_F(Wire, SecretsNeverReachTheDisk) {
    Client.Call(Api::LinkGoogleAccount, {"a-secret-code"}, "request");
    // The server is stopped so that its database is closed before the file is read.
    Running.reset();

    const std::string file = ReadFile(DatabaseFile());
    // Shows that the player's data can be found in the file as plain text; without this, the
    // missing secrets would prove nothing.
    ASSERT_THAT(file, HasSubstr("performer_9"));
    for (const std::string& secret : {std::string("first-device"), std::string("a-secret-code"), Client.Ticket})
        EXPECT_THAT(file, Not(HasSubstr(secret)));
}

TEST_F(Wire, TelemetryKeepsOnlyTheNewestEvents) {
    const WriteEventsRequest batch{std::vector<EventContents>(SentBounds.Items, {"tap", "", "{}"})};
    // Sends at least one event more than are kept. If 1000 were kept and a batch held 500, the
    // loop would send at 0, 500 and 1000, which makes 1500 events.
    for (std::size_t sent = 0; sent <= Storage::EventsKept; sent += batch.Events.size())
        Client.Call(PlayFabEventsAPI::WriteTelemetryEvents, batch);
    Client.Call(PlayFabEventsAPI::WriteTelemetryEvents, {{{"last", "", "{}"}}});

    Database database(DatabaseFile());
    EXPECT_EQ(database.Run("SELECT count(*) FROM events"), std::to_string(Storage::EventsKept));
    EXPECT_EQ(database.Run("SELECT name FROM events ORDER BY serial DESC"), "last");
}

TEST_F(Wire, APortInUseOrAForeignFileIsAnErrorThatTouchesNothing) {
    const auto file = Folder.Path() / "other.db";
    // The port is held by the running server, so the start must fail before a database file is
    // made.
    EXPECT_THROW(Server({.Port = Running->Port(), .DatabaseFile = file}), Exception);
    EXPECT_FALSE(exists(file));

    Database(file).Run("CREATE TABLE recipes (name)");
    Running.reset();
    const std::string ours = ReadFile(DatabaseFile());
    // A sound database of another program, bytes that are no database, the first half of a real
    // one, and an empty file. Each must be refused and left byte for byte as it was.
    for (const std::string& bytes :
         {ReadFile(file), std::string(5000, 'x'), ours.substr(0, ours.size() / 2), std::string()}) {
        WriteFile(file, bytes);
        EXPECT_THROW(Server({.DatabaseFile = file}), Exception);
        // Compared inside `EXPECT_TRUE`, so that a failure does not print the binary contents.
        EXPECT_TRUE(ReadFile(file) == bytes);
    }
}

TEST_F(Wire, ANewDatabaseIsMadeWholeInTheCurrentFolderOrInFoldersMadeOnTheWay) {
    // The relative names below are resolved against the current folder of the process, which puts
    // both files in the temporary one.
    std::filesystem::current_path(Folder.Path());
    for (const char* file : {"here.db", "made/on/the/way.db"}) {
        EXPECT_NO_THROW(Server({.DatabaseFile = file})) << file;
        // The first start makes the file and the second must accept it, which shows that it was
        // complete.
        EXPECT_NO_THROW(Server({.DatabaseFile = file})) << file;
    }
    for (const auto& file : ListFiles(Folder.Path()))
        EXPECT_THAT(file.string(), Not(testing::EndsWith(".tmp")));
}

using Accounts = ServerFixture;

TEST_F(Accounts, ANewPlayerHasTheFirstBandAndKeepsItsOwnTitle) {
    for (const auto item : {"performer_1", "performer_9", "performer_16", "performer_22", "song_1"})
        EXPECT_EQ(Count(item), 1) << item;
    EXPECT_EQ(Client.Balance("EN"), Data.Static.EnergySystemInfo.MaxEnergyForRegen);

    Client.Call(Api::UpdateUserData, {{{"HighScore", "{}"}}});
    const LoginResult again = Client.Login("first-device");
    EXPECT_FALSE(again.NewlyCreated);
    EXPECT_EQ(again.InfoResultPayload.UserData.at("HighScore").Value, "{}");
    // A device id counts within one title, so the same device gets a new player under another.
    EXPECT_TRUE(Client.Login("first-device", Const::TitleID_StageServer).NewlyCreated);
}

TEST_F(Accounts, ALinkIsTakenFromAnotherPlayerOnlyByForce) {
    WireClient other{Client.Url};
    const std::string otherId = other.Login("second-device").PlayFabId;
    Client.Call(Api::LinkFacebookAccount, {"token"});

    // Linking what is already linked to the same player succeeds, while a second account for that
    // player is refused.
    EXPECT_EQ(Client.Try(Api::LinkFacebookAccount, {"token"}), Success);
    EXPECT_EQ(Client.Try(Api::LinkFacebookAccount, {"another token"}), AccountAlreadyLinked);
    EXPECT_EQ(other.Try(Api::LinkFacebookAccount, {"token"}), LinkedAccountAlreadyClaimed);
    // The first player got this device by logging in with it, and that counts as a claim like an
    // explicit link.
    EXPECT_EQ(other.Try(Api::LinkAndroidDeviceID, {"first-device"}), LinkedDeviceAlreadyClaimed);
    EXPECT_TRUE(Client.Call(Api::GetAccountInfo).AccountInfo.FacebookInfo);

    other.Call(Api::LinkFacebookAccount, {"token", true});
    other.Call(Api::LinkAndroidDeviceID, {.AndroidDeviceId = "first-device", .ForceLink = true});
    // A forced link takes the account away from its former player instead of sharing it.
    EXPECT_EQ(Client.Try(Api::UnlinkFacebookAccount), AccountNotLinked);
    EXPECT_EQ(Client.Call(Api::LoginWithFacebook, {{"BLDEV"}, "token"}).PlayFabId, otherId);
    // The device has moved as well, so from this login on `Client` acts for the other player.
    EXPECT_EQ(Client.Login("first-device").PlayFabId, otherId);

    other.Call(Api::UnlinkFacebookAccount);
    // Nobody holds the token now, and a login that does not ask for an account to be created makes
    // none.
    EXPECT_EQ(other.Try(Api::LoginWithFacebook, {{"BLDEV"}, "token"}), AccountNotFound);
}

using Shop = ServerFixture;

TEST_F(Shop, APurchaseNeedsTheListedPriceInACurrencyOfTheGame) {
    const std::string before = Snapshot();
    // A negative price, if it were accepted, would pay the player for buying.
    EXPECT_EQ(Client.Try(Api::PurchaseItem, {"coins_small", -30, "GE"}), WrongPrice);
    EXPECT_EQ(Client.Try(Api::PurchaseItem, {"coins_small", 30, "UN"}), WrongPrice);
    EXPECT_EQ(Client.Try(Api::PurchaseItem, {"gems_small", 99, GameData::RealMoney}), WrongPrice);
    EXPECT_EQ(Client.Try(Api::PurchaseItem, {"performer_25", 0, "GE"}), ItemNotFound);
    EXPECT_EQ(Client.Try(Api::PurchaseItem, {"coins_large", 125, "GE"}), InsufficientFunds);
    EXPECT_EQ(Snapshot(), before);

    EXPECT_EQ(Client.Call(Api::PurchaseItem, {"coins_small", 30, "GE"}).GrantedVirtualCurrencies.at("UN"), 1000);
    // A new player starts with 50 GE and 500 UN: 50 - 30 leaves 20, and 500 + 1000 gives 1500. It
    // also explains why 125 GE was too much above.
    EXPECT_EQ(Client.Balance("GE"), 20);
    EXPECT_EQ(Client.Balance("UN"), 1500);
}

TEST_F(Shop, AReceiptIsGrantedOnceAndAOneTimeProductOnceToAPlayer) {
    const auto receipt = Receipt("starter_pack");
    // The receipt names another product than the request. The refusal does not use the receipt up,
    // as the next call shows.
    EXPECT_EQ(Client.Try(Api::GrantStoreReceipt, {"gems_large", receipt.Receipt}), InvalidParams);
    Client.Call(Api::GrantStoreReceipt, receipt);
    EXPECT_EQ(Count("starter_pack"), 1);
    EXPECT_EQ(Count("performer_24"), 1);

    const std::string after = Snapshot();
    // The same player may send a receipt again, as after a lost answer: the call succeeds but
    // grants nothing.
    EXPECT_TRUE(Client.Call(Api::GrantStoreReceipt, receipt).GrantedItems.empty());
    const auto second = Receipt("starter_pack");
    EXPECT_EQ(Client.Try(Api::GrantStoreReceipt, second), ItemAlreadyOwned);
    EXPECT_EQ(Snapshot(), after);

    WireClient other{Client.Url};
    other.Login("second-device");
    EXPECT_EQ(other.Try(Api::GrantStoreReceipt, receipt), ReceiptAlreadyUsed);
    // Its refusal to the first player left the second receipt unused, so another player can still
    // redeem it.
    EXPECT_EQ(other.Try(Api::GrantStoreReceipt, second), Success);
}

TEST_F(Shop, AdvertisementsPayUpToTheirDailyCap) {
    const AdPlacementDetails placement = Client.Call(Api::GetAdPlacements).AdPlacements.at(0);
    const RewardAdActivityRequest view{placement.PlacementId, placement.RewardId};
    EXPECT_EQ(Client.Try(Api::RewardAdActivity, {placement.PlacementId, "gems_large"}), InvalidParams);

    for (int i = 0; i < Data.AdPlacements[0].ViewsPerDay; ++i)
        EXPECT_EQ(Client.Call(Api::RewardAdActivity, view).RewardResults.GrantedVirtualCurrencies.at("GE"), 10);
    EXPECT_EQ(Client.Try(Api::RewardAdActivity, view), AdLimitReached);
    // The server runs in this process, so the skipped day passes for it too and the views count
    // afresh.
    Clock::Skip(std::chrono::days(1));
    EXPECT_EQ(Client.Try(Api::RewardAdActivity, view), Success);
}

TEST_F(Shop, ABalanceStopsShortOfOverflowingAndTheRewardSaysSo) {
    // Added to the starting balance, this amount would not fit in an int. The balance stops at
    // 999,999,999 instead, and the next product reports 0 because there is no room left.
    Give({}, {{"GE", std::numeric_limits<int>::max()}});
    EXPECT_EQ(Client.Call(Api::GrantStoreReceipt, Receipt("gems_small")).GrantedVirtualCurrencies.at("GE"), 0);
    EXPECT_EQ(Client.Balance("GE"), 999'999'999);
}

} // namespace
} // namespace backline::server

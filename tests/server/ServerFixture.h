/*
 * Runs a server inside the test process, over a temporary folder, and talks to it through a client
 * that logs in like a game. The test's copy of the game data is written to that folder before a
 * server starts, so a change to it reaches the server only with the next restart. The database
 * lies in the same folder and survives restarts, so the player keeps what it holds. Helpers call a
 * function and expect success, or compare snapshots around a call that must be refused.
 */
#pragma once

#include "model/functions/FunctionRecords.h"
#include "model/rules/PerformanceProgressHelper.h"
#include "platform/base/Clock.h"
#include "platform/base/Crypto.h"
#include "platform/base/Files.h"
#include "platform/sdk/StoreProduct.h"
#include "server/Server.h"
#include "server/data/GameData.h"
#include "support/WireClient.h"

#include <gmock/gmock.h>

namespace backline::server {

namespace Api = PlayFabClientAPI;

/// The real server on the real content, and a new player who has logged in.
class ServerFixture : public testing::Test {
protected:
    ServerFixture() { Restart(); }

    /// Serves `Data` as the test has changed it.
    void Restart() {
        // The old server goes first, before its content file is rewritten and its database is
        // opened again.
        Running.reset();
        WriteFile(Folder.Path() / GameData::File, ToJson(Data), Durability::Rebuildable);
        Running.emplace(ServerOptions{.DatabaseFile = DatabaseFile(), .ContentFolder = Folder.Path()});
        Client.Url = Running->Url();
        Client.Login("first-device");
    }

    std::filesystem::path DatabaseFile() const { return Folder.Path() / "server.db"; }

    /// Everything that the server tells of the player.
    std::string Snapshot() const {
        return ToJson(Client.Call(Api::GetUserInventory)) + ToJson(Client.Call(Api::GetUserData)) +
               ToJson(Client.Call(Api::GetUserReadOnlyData));
    }

    std::string ReadOnly(const std::string& key) const { return Client.Call(Api::GetUserReadOnlyData).Data[key].Value; }

    /// Instances, or the size of the stack.
    int Count(const std::string& itemId) const {
        int count = 0;
        for (const ItemInstance& item : Client.Call(Api::GetUserInventory).Inventory)
            count += item.ItemId == itemId ? item.RemainingUses.value_or(1) : 0;
        return count;
    }

    template <class Output = EmptyRecord, class Input = EmptyRecord>
    Output Succeed(const std::string& function, const Input& input = {}) const {
        const ServerResult result = Client.Function(function, ToJson(input));
        EXPECT_EQ(result.Code, 200) << function << ToJson(input);
        // A function that answers without a result is read as an empty record.
        return FromJson<Output>(result.Result.value_or("{}"));
    }

    void ExpectRefusal(FunctionCode code, const std::string& function, const std::string& input = {}) const {
        SCOPED_TRACE(function + input);
        const std::string before = Snapshot();
        const ServerResult result = Client.Function(function, input);
        EXPECT_EQ(result.Code, static_cast<int>(code));
        EXPECT_EQ(result.Result, std::nullopt);
        EXPECT_EQ(Snapshot(), before);
    }

    std::vector<RewardedItem> EarnStars(int concertId, int stars) const {
        // The score comes from the test's copy of the data, so the server agrees with it only if
        // `Restart` followed the last change.
        const int score =
            PerformanceProgressHelper::GetPointsForStars(Data.Static.PerformanceById.at(concertId), stars);
        return Succeed<RewardsOutput>("SubmitPerformanceResult", ScoreInput{concertId, score}).Rewards;
    }

    static GrantStoreReceiptRequest Receipt(const std::string& product) {
        // The random id makes each call a new receipt; to send one twice, keep the returned value.
        return {product, ToJson(sdk::StoreReceipt{RandomHex(8), product})};
    }

    /// Hands the player these, through a product that is made up for it.
    void Give(const std::vector<std::string>& items, const CurrencyAmounts& currencies = {}) {
        const std::string id = "gift_" + RandomHex(4);
        Data.Catalog.push_back({.ItemId = id,
                                .ItemClass = "store",
                                .VirtualCurrencyPrices = {{GameData::RealMoney, 1}},
                                .Container = CatalogItemContainerInfo{items, {}, currencies}});
        // The server must know the made-up product before its receipt is sent.
        Restart();
        Client.Call(Api::GrantStoreReceipt, Receipt(id));
    }

    GameData Data = GameData::Load(ContentDirectory());
    TemporaryDirectory Folder;
    // Declared after the folder, so that the server is destroyed before it.
    std::optional<Server> Running;
    WireClient Client;
};

} // namespace backline::server

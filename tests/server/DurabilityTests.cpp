/*
 * Checks that what the server has answered survives its sudden end, damage to the files beside its
 * database, and racing calls. Two tests run the server in its own process on a database file, end
 * it by destroying the ServerProcess, and start another on the same file to read the balances
 * back. One opens Storage directly with a pipe where a file should be. The last needs no restart
 * and races threads through the fixture's client.
 */
#include "server/ServerFixture.h"
#include "server/storage/Storage.h"
#include "support/ServerProcess.h"

#include <latch>
#include <sys/stat.h>

namespace backline::server {
namespace {

using Transactions = ServerFixture;

TEST_F(Transactions, AKillInTheMiddleOfCallsLosesNothingThatWasAnswered) {
    constexpr int Players = 4;
    // Writing to a connection whose server has gone raises SIGPIPE, which by default would end the
    // test program instead of failing the call.
    std::signal(SIGPIPE, SIG_IGN);
    const auto file = Folder.Path() / "killed.db";
    std::array<std::vector<GrantStoreReceiptRequest>, Players> paid;

    for (int round = 0; round < 3; ++round) {
        std::optional<ServerProcess> process(file);
        std::latch busy(Players);
        std::vector<std::jthread> players;
        for (int player = 0; player < Players; ++player) {
            WireClient client{process->Url};
            client.Login(std::to_string(player));
            players.emplace_back([&busy, &receipts = paid[player], client] {
                int answered = 0;
                // The receipt is recorded before it is sent, so when the loop ends the last entry
                // is the one call that did not succeed. Each thread has its own vector and needs
                // no lock.
                while (client.Try(Api::GrantStoreReceipt, receipts.emplace_back(Receipt("gems_small"))) ==
                       PlayFabErrorCode::Success) {
                    if (++answered == 5)
                        busy.count_down();
                }
                // A player that fails early still counts down, or the wait below would block
                // forever.
                if (answered < 5)
                    busy.count_down();
            });
        }
        // The order matters: the players stop only when a call fails, so the server must go before
        // clear() joins their threads.
        busy.wait();
        process.reset();
        players.clear();

        // Only the one receipt that was never answered is presented again, as the game would.
        process.emplace(file);
        for (int player = 0; player < Players; ++player) {
            WireClient client{process->Url};
            client.Login(std::to_string(player));
            client.Call(Api::GrantStoreReceipt, paid[player].back());
            // Each round adds at least five answered receipts and one unanswered, so round 0
            // leaves six or more. With six the balance is 50 + 80 * 6 = 530, whether or not the
            // last grant was stored before the server ended.
            EXPECT_GT(std::ssize(paid[player]), 5 * (round + 1));
            EXPECT_EQ(client.Balance("GE"), 50 + 80 * std::ssize(paid[player]));
        }
    }
}

/// What a backup or copy of the database file alone, or a damaged disk, does to the files beside it.
enum class SideFileDamage { Removed, Halved, OneBitFlipped, EightBitsFlipped, SixtyFourBitsFlipped };

void Damage(const std::filesystem::path& file, SideFileDamage damage) {
    using enum SideFileDamage;
    if (damage == Removed)
        return std::filesystem::remove(file), void();
    std::string bytes = ReadFile(file);
    if (damage == Halved)
        bytes.resize(bytes.size() / 2);
    const int flips = damage == OneBitFlipped          ? 1
                      : damage == EightBitsFlipped     ? 8
                      : damage == SixtyFourBitsFlipped ? 64
                                                       : 0;
    // The flips are the same on every run: the first hits bit 0 of byte 4000, the second bit 1 of
    // byte 11919, each wrapped to the file's size. An empty file is skipped, as the remainder by
    // zero is undefined.
    for (int flip = 0; flip < flips && !bytes.empty(); ++flip)
        bytes[(flip * 7919 + 4000) % bytes.size()] ^= static_cast<char>(1 << (flip % 8));
    WriteFile(file, bytes, Durability::Rebuildable);
}

TEST_F(Transactions, WhatWasAnsweredIsInTheDatabaseFileItselfWhateverHappensToTheFilesBesideIt) {
    using enum SideFileDamage;
    std::signal(SIGPIPE, SIG_IGN);
    const auto file = Folder.Path() / "killed.db";
    for (const auto damage : {Removed, Halved, OneBitFlipped, EightBitsFlipped, SixtyFourBitsFlipped}) {
        SCOPED_TRACE(static_cast<int>(damage));
        std::filesystem::remove(file);
        {
            const ServerProcess process(file);
            WireClient client{process.Url};
            client.Login("buyer");
            client.Call(Api::GrantStoreReceipt, Receipt("gems_small"));
        }
        // The server has ended with the block above, so nothing holds these files. The dash in the
        // prefix keeps the database itself from being damaged.
        for (const auto& beside : std::filesystem::directory_iterator(Folder.Path()))
            if (beside.path().filename().string().starts_with("killed.db-"))
                Damage(beside.path(), damage);

        const ServerProcess process(file);
        WireClient client{process.Url};
        client.Login("buyer");
        EXPECT_EQ(client.Balance("GE"), 50 + 80);
    }
}

TEST(Storage, APipeInPlaceOfTheDatabaseOrItsJournalIsRefusedAtOnceAndLeftAsItIs) {
    const TemporaryDirectory folder;
    const auto file = folder.Path() / "server.db";
    const auto aside = folder.Path() / "aside";
    Storage{file}.SavePlayer({.Id = "kept"});
    for (const std::string side : {"-journal", ""}) {
        SCOPED_TRACE(side);
        const auto pipe = file.string() + side;
        // The real file is moved aside and later moved back, so the next round and the final load
        // find the saved player.
        std::filesystem::rename(pipe, aside);
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

        // Nobody has the other end of the pipe, so simply opening it to read would hang here
        // instead of throwing.
        EXPECT_THAT([&] { Storage{file}; }, testing::ThrowsMessage<Exception>(testing::HasSubstr("server.db")));
        EXPECT_TRUE(std::filesystem::is_fifo(pipe));
        std::filesystem::remove(pipe);
        std::filesystem::rename(aside, pipe);
    }
    EXPECT_NO_THROW(Storage{file}.LoadPlayer("kept"));
}

TEST_F(Transactions, RacingCallsCannotSpendOneBalanceTwice) {
    constexpr int Racers = 16;
    std::atomic<int> purchases = 0;
    std::latch start(Racers);
    {
        // Leaving this scope joins the threads, so every purchase is counted before the checks. A
        // balance of 50 pays the price of 30 once and leaves 20, too little for a second.
        std::vector<std::jthread> racers;
        for (int i = 0; i < Racers; ++i) {
            racers.emplace_back([&] {
                start.arrive_and_wait();
                purchases += Client.Try(Api::PurchaseItem, {"coins_small", 30, "GE"}) == PlayFabErrorCode::Success;
            });
        }
    }
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Client.Balance("GE"), 20);
    EXPECT_EQ(Client.Balance("UN"), 1500);
}

} // namespace
} // namespace backline::server

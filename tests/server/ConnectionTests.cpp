/*
 * Tests the server's connection handling over real sockets: slow, idle, oversized, malformed and
 * crowding clients must neither delay other players nor make the server grow. Most tests write raw
 * bytes through a small blocking client and read what comes back, often while an ordinary client
 * calls the server at the same time. A test that needs other limits starts a second server with
 * its own database file and, as a rule, one tight limit, so that only this limit can explain the
 * outcome. The last tests use the HTTP loop and the address parser directly.
 */
#include "server/Refusal.h"
#include "server/ServerFixture.h"
#include "server/storage/Database.h"
#include "support/LongLists.h"
#include "support/ServerProcess.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include <fstream>
#include <future>

namespace backline::server {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// A client that sends bytes as the test pleases, and never waits for long.
class RawConnection {
public:
    /// A small receive buffer keeps what the server sends from piling up on this side.
    explicit RawConnection(int port, std::optional<int> receiveBuffer = std::nullopt) : _socket(_context) {
        // Opened separately from connecting, because the receive buffer has to be set before the
        // handshake to limit the window that is offered to the server.
        _socket.open(tcp::v4());
        if (receiveBuffer)
            _socket.set_option(asio::socket_base::receive_buffer_size(*receiveBuffer));
        _socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<asio::ip::port_type>(port)});
        const timeval patience{.tv_sec = 20, .tv_usec = 0};
        setsockopt(_socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
        setsockopt(_socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
    }

    /// False once the server has closed the connection.
    bool Send(std::string_view bytes) {
        boost::system::error_code failure;
        asio::write(_socket, asio::buffer(bytes), failure);
        return !failure;
    }

    /// Everything until the server closes the connection.
    std::string Answer() {
        std::string answer;
        std::array<char, 4096> block;
        boost::system::error_code failure;
        // The end of the stream arrives as a failure with 0 bytes, so the last append adds nothing
        // and ends the loop.
        while (!failure)
            answer.append(block.data(), _socket.read_some(asio::buffer(block), failure));
        return answer;
    }

    /// Everything until the server closes the connection, a piece at a time with a pause after each.
    std::string AnswerSlowly(std::size_t piece, std::chrono::milliseconds pause) {
        std::string answer;
        std::vector<char> block(piece);
        boost::system::error_code failure;
        while (!failure) {
            answer.append(block.data(), _socket.read_some(asio::buffer(block), failure));
            std::this_thread::sleep_for(pause);
        }
        return answer;
    }

    /// What the server has sent so far.
    std::string Sent() {
        std::array<char, 4096> block;
        // Takes at most 4096 bytes and does not wait. The size is -1 when nothing has come, so an
        // open but quiet connection and a closed one both give an empty string.
        const auto size = recv(_socket.native_handle(), block.data(), block.size(), MSG_DONTWAIT);
        return {block.data(), static_cast<std::size_t>(std::max<ssize_t>(size, 0))};
    }

    /// True when the server has closed the connection; waits no more than a moment for it.
    bool IsClosed() {
        pollfd readable{.fd = _socket.native_handle(), .events = POLLIN};
        std::array<char, 4096> block;
        // A close shows as readable with 0 bytes, a reset as -1. Bytes that were still unread are
        // consumed here and count as open, so an answer that matters has to be read first.
        return poll(&readable, 1, 100) == 1 && recv(_socket.native_handle(), block.data(), block.size(), 0) <= 0;
    }

private:
    // Declared before the socket, which uses it and so must be destroyed first.
    asio::io_context _context;
    tcp::socket _socket;
};

// The second number in statm is the count of resident pages: 2560 pages of 4096 bytes are 10 MB.
// Gives 0 when the process has no such file.
double ResidentMegabytes(std::string_view process = "self") {
    double size = 0;
    double residentPages = 0;
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> size >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Stops inside a header's value, with no line end, so each further byte only lengthens that value
// and the head stays unfinished.
constexpr std::string_view SlowHead = "POST /Client/GetUserInventory HTTP/1.1\r\nHost: t\r\nX-Slow: ";

using Connections = ServerFixture;

// Forty unfinished heads and two hundred silent connections are open while one player makes an
// ordinary call. If the slow ones occupied the workers, the player would wait until they stopped
// sending.
TEST_F(Connections, HundredsThatSendSlowlyOrNothingKeepNoPlayerWaiting) {
    std::vector<std::unique_ptr<RawConnection>> slow;
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 40; ++i)
        slow.push_back(std::make_unique<RawConnection>(Running->Port()));
    for (int i = 0; i < 200; ++i)
        idle.push_back(std::make_unique<RawConnection>(Running->Port()));
    for (const auto& connection : slow)
        ASSERT_TRUE(connection->Send(SlowHead));

    std::atomic<bool> answered = false;
    auto call = std::async(std::launch::async, [&] {
        const int items = static_cast<int>(Client.Call(Api::GetUserInventory).Inventory.size());
        answered = true;
        return items;
    });
    // Each of the slow ones sends a byte now and then, for a while, unless the player has been answered.
    for (const auto end = std::chrono::steady_clock::now() + 8s; !answered && std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(200ms))
        for (const auto& connection : slow)
            connection->Send("x");

    EXPECT_TRUE(answered) << "The player waited for as long as the slow connections sent";
    // Closed before the result is awaited, so that a player who is still stuck behind them is
    // released and a failing test ends.
    slow.clear();
    EXPECT_GT(call.get(), 0);
}

TEST_F(Connections, ACallThatWaitsForTheDiskHoldsUpNoOtherRequest) {
    Database writer(DatabaseFile());
    // Takes SQLite's write lock at once, so the update below cannot write until the COMMIT.
    writer.Run("BEGIN IMMEDIATE");
    auto call = std::async(std::launch::async, [&] {
        return Client.Try(Api::UpdateUserData, {{{"HighScore", "{}"}}});
    });
    // Until the call has reached the server.
    std::this_thread::sleep_for(100ms);

    RawConnection health(Running->Port());
    health.Send("GET /health HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n");
    EXPECT_THAT(health.Answer(), StartsWith("HTTP/1.1 200"));
    // Without this the health check would prove nothing: the update must still have been waiting
    // while the other request was answered.
    EXPECT_EQ(call.wait_for(0s), std::future_status::timeout) << "The call did not wait for the disk";

    writer.Run("COMMIT");
    EXPECT_EQ(call.get(), PlayFabErrorCode::Success);
}

TEST_F(Connections, OneConnectionCarriesRequestsOneAfterAnother) {
    WriteFile(Folder.Path() / "server/android/1/songs", "bytes");
    RawConnection connection(Running->Port());
    // All three requests go out in one write, before any answer has been read. The POST asks for a
    // 100 Continue and has no login, so it is answered with 100 and then 401.
    connection.Send(
        "HEAD /content/android/1/songs HTTP/1.1\r\nHost: t\r\n\r\n"
        "POST /Client/GetUserInventory HTTP/1.1\r\nHost: t\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n{}"
        "GET /content/android/1/songs HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n");
    const std::string answers = connection.Answer();

    // The HEAD answer states the 5 bytes of the file but carries none of them, so the next answer
    // follows directly after its blank line.
    const std::vector<std::string_view> expected = {"HTTP/1.1 200", "Content-Length: 5\r\n\r\nHTTP/1.1 100 Continue",
                                                    "HTTP/1.1 401", "HTTP/1.1 200"};
    std::size_t at = 0;
    for (const auto part : expected) {
        // Searching on from the last match checks the order as well. The position stays at the
        // start of that match, which works because no two neighbouring parts are alike.
        at = answers.find(part, at);
        ASSERT_NE(at, std::string::npos) << part << " in " << answers;
    }
    EXPECT_TRUE(answers.ends_with("Content-Length: 5\r\nConnection: close\r\n\r\nbytes")) << answers;
}

TEST_F(Connections, ARequestThatHasNotArrivedWholeByItsDeadlineIsDropped) {
    const Server strict(
        {.DatabaseFile = Folder.Path() / "strict.db", .ContentFolder = Folder.Path(), .Limits = {.Request = 500ms}});
    RawConnection idle(strict.Port());
    RawConnection slow(strict.Port());
    ASSERT_TRUE(slow.Send(SlowHead));

    const auto start = std::chrono::steady_clock::now();
    // The check on the idle connection waits up to 100 ms, which paces the loop. The slow one is
    // sent to only after the idle one has closed, and again each round until a send fails.
    while (std::chrono::steady_clock::now() - start < 5s && !(idle.IsClosed() && !slow.Send("x")))
        ;
    EXPECT_TRUE(idle.IsClosed());
    EXPECT_FALSE(slow.Send("x"));

    // A whole request on a new connection is still answered, so the deadline drops single
    // connections and does not stop the server.
    RawConnection prompt(strict.Port());
    prompt.Send("GET /health HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n");
    EXPECT_THAT(prompt.Answer(), StartsWith("HTTP/1.1 200"));
}

TEST_F(Connections, StoppingDoesNotWaitForConnectionsThatSendNothingOrSlowly) {
    // With a deadline of an hour, it cannot be the deadline that closes these connections during
    // the test; only the stop can. Held in an optional so that the server can be destroyed while
    // the clients are still open.
    std::optional<Server> patient(std::in_place, ServerOptions{.DatabaseFile = Folder.Path() / "patient.db",
                                                               .ContentFolder = Folder.Path(),
                                                               .Limits = {.Request = std::chrono::hours(1)}});
    RawConnection idle(patient->Port());
    RawConnection slow(patient->Port());
    ASSERT_TRUE(slow.Send(SlowHead));

    patient.reset();
    EXPECT_TRUE(idle.IsClosed());
    EXPECT_TRUE(slow.IsClosed());
}

TEST_F(Connections, BeyondTheCapAConnectionIsRefusedAtOnceUntilAnotherCloses) {
    const Server small(
        {.DatabaseFile = Folder.Path() / "small.db", .ContentFolder = Folder.Path(), .Limits = {.Connections = 4}});
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 4; ++i)
        held.push_back(std::make_unique<RawConnection>(small.Port()));

    // The fifth connection sends nothing and still gets its answer, so the refusal comes on
    // connecting and not on a request.
    RawConnection refused(small.Port());
    const std::string refusal = refused.Answer();
    EXPECT_THAT(refusal, StartsWith("HTTP/1.1 503"));
    EXPECT_THAT(refusal, HasSubstr(R"("error":"ServiceUnavailable")"));

    held.pop_back();
    WireClient player{small.Url()};
    const auto logsIn = [&] {
        try {
            return !player.Login("device").PlayFabId.empty();
        } catch (const Exception&) {
            return false;
        }
    };
    // The server hears of the close a moment after it, and of each login's own connection too, so a second login at
    // once could find the cap full again.
    const auto start = std::chrono::steady_clock::now();
    bool loggedIn = false;
    // Tries again for up to five seconds, with a short pause after each login that was refused.
    while (!(loggedIn = logsIn()) && std::chrono::steady_clock::now() - start < 5s)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(loggedIn);
}

// Two limits are tried apart. The 500 short lines come to only 2,500 bytes, so their number is
// what is refused; three long lines of 7,010 bytes each are few, so their 21,030 bytes are.
TEST_F(Connections, AHeadOfTooManyLinesOrBytesIsRefused) {
    std::string manyLines;
    for (int i = 0; i < 500; ++i)
        manyLines += "A:b\r\n";
    const std::string longLine = "X-Long: " + std::string(7000, 'x') + "\r\n";
    for (const std::string& lines : {manyLines, longLine + longLine + longLine}) {
        RawConnection connection(Running->Port());
        connection.Send("POST /Client/GetUserInventory HTTP/1.1\r\nHost: t\r\n" + lines +
                        "Content-Length: 2\r\n\r\n{}");
        EXPECT_THAT(connection.Answer(), StartsWith("HTTP/1.1 431")) << lines.size();
    }

    // Close to both limits but within them: one long line and 90 short ones of five bytes each,
    // about 7,500 bytes in all.
    RawConnection fits(Running->Port());
    fits.Send("GET /health HTTP/1.1\r\nHost: t\r\n" + longLine + manyLines.substr(0, 90 * 5) +
              "Connection: close\r\n\r\n");
    EXPECT_THAT(fits.Answer(), StartsWith("HTTP/1.1 200"));
}

// Every sender announces 1,048,576 bytes and sends 1,000,000, so no body is ever complete and the
// server has to hold what came. With between 1 and 9 of the 40 refused, it holds at least 31 such
// bodies and fewer than 40.
TEST_F(Connections, LargeBodiesThatArriveSlowlyAreHeldOnlyUpToABudget) {
    std::vector<std::unique_ptr<RawConnection>> senders;
    for (int i = 0; i < 40; ++i) {
        senders.push_back(std::make_unique<RawConnection>(Running->Port()));
        senders.back()->Send("POST /Client/UpdateUserData HTTP/1.1\r\nHost: t\r\nContent-Length: 1048576\r\n\r\n");
        senders.back()->Send(std::string(1'000'000, ' '));
    }
    // The server reads the bodies a moment after they were sent.
    int refused = 0;
    for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < 1s;
         std::this_thread::sleep_for(50ms))
        for (const auto& sender : senders)
            refused += sender->Sent().starts_with("HTTP/1.1 503");
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 10);

    // Closing the senders has to give their share of the budget back, or the player's call could
    // be refused as well.
    senders.clear();
    EXPECT_GT(Client.Call(Api::GetUserInventory).Inventory.size(), 0);
}

TEST_F(Connections, AnEndlessHeadIsRefusedAndLeavesTheServerNoLarger) {
    // The fixture's server runs in this process, so the test's own memory includes the server's.
    const double before = ResidentMegabytes();
    RawConnection connection(Running->Port());
    // Read from another thread while the lines are still being sent: if the server closes with
    // input left unread, the reset can discard an answer that has not been read yet.
    auto answer = std::async(std::launch::async, [&] { return connection.Answer(); });

    std::string lines;
    for (int i = 0; lines.size() < 64 * 1024; ++i)
        lines += fmt::format("X-Line-{}: {}\r\n", i, std::string(80, 'v'));
    connection.Send("POST /Client/GetUserInventory HTTP/1.1\r\nHost: t\r\n");
    // Sends blocks of about 64 KB until 64 MB have gone or the server closes. Had the server kept
    // them, it would have grown by far more than the 16 MB allowed below.
    for (std::size_t sent = 0; sent < 64 * 1024 * 1024 && connection.Send(lines);)
        sent += lines.size();
    connection.Send("Content-Length: 2\r\n\r\n{}");

    EXPECT_THAT(answer.get(), StartsWith("HTTP/1.1 431"));
    EXPECT_LT(ResidentMegabytes() - before, 16);
}

TEST_F(Connections, StoppingWhileCallsArriveAnswersThemAndReturns) {
    // A call read just as the server stops must still find a worker to answer it, or the stop would wait for ever.
    constexpr std::string_view Call =
        "POST /Client/GetUserInventory HTTP/1.1\r\nHost: t\r\nContent-Length: 2\r\n\r\n{}";
    // The race is narrow, so it is run twenty times, each with 30 connections sending up to 50
    // calls while the server stops.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::optional<Server> stopping(std::in_place, ServerOptions{.DatabaseFile = Folder.Path() / "stopping.db",
                                                                    .ContentFolder = Folder.Path()});
        std::vector<std::unique_ptr<RawConnection>> callers;
        for (int i = 0; i < 30; ++i)
            callers.push_back(std::make_unique<RawConnection>(stopping->Port()));
        auto sending = std::async(std::launch::async, [&] {
            // Results are ignored on purpose: the server closes these connections while the calls
            // are still being sent.
            for (int i = 0; i < 50; ++i)
                for (const auto& caller : callers)
                    caller->Send(Call);
        });
        auto stopped = std::async(std::launch::async, [&] { stopping.reset(); });
        // The future of an async call waits for its thread when it is destroyed, so merely failing
        // and returning would hang here too.
        if (stopped.wait_for(60s) != std::future_status::ready) {
            ADD_FAILURE() << "The server did not stop while calls arrived";
            // The stop can be neither waited for nor undone.
            std::abort();
        }
        sending.get();
        for (const auto& caller : callers) {
            caller->Answer();
            // The answer was read to its end just before, so no leftover bytes can make the
            // connection look open.
            EXPECT_TRUE(caller->IsClosed());
        }
    }
}

/// An object of that size: those members, and as many others as fit.
std::string ManyKeys(std::string_view members, std::size_t size) {
    std::string body = fmt::format("{{{}", members);
    for (int key = 0; body.size() < size - 16; ++key)
        body += fmt::format(R"(,"k{}":0)", key);
    return body + "}";
}

TEST_F(Connections, BodiesOfManyKeysHoldUpNoOtherPlayer) {
    const std::string login = ManyKeys(R"("TitleId":"BLDEV","AndroidDeviceId":"many-keys")", 1024 * 1024);
    // Its quotes are escaped in the call's body.
    const std::string shards = ManyKeys(R"("p":1)", 800 * 1024);
    const std::string function =
        ToJson(ExecuteFunctionRequest{"UsePerformerShards", fmt::format(R"({{"d":{}}})", shards)});
    std::atomic<bool> done = false;
    const auto send = [&](std::string_view path, const std::string& body) {
        // The path is copied because it is a parameter that is gone once this returns. The body is
        // referred to, so the string passed in has to live until the future has finished.
        return std::async(std::launch::async, [&, path] {
            while (!done)
                Client.Post(path, body);
        });
    };
    auto logins = send(Api::LoginWithAndroidDeviceID.Path, login);
    auto functions = send(PlayFabCloudScriptAPI::ExecuteFunction.Path, function);

    std::chrono::steady_clock::duration longest{};
    // Stops early once a call has taken five seconds, since the test has failed by then.
    for (int i = 0; i < 20 && longest < 5s; ++i) {
        const auto start = std::chrono::steady_clock::now();
        Client.Call(Api::GetUserInventory);
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
    }
    // Set before the futures are awaited; their loops run until they see it.
    done = true;
    logins.get();
    functions.get();
    EXPECT_LT(longest, 5s) << "A player waited behind the bodies of many keys";
    // Shows that the body is turned down for its number of values, and not for its size or its
    // form.
    EXPECT_THAT(Client.Post(PlayFabCloudScriptAPI::ExecuteFunction.Path, function).ErrorMessage.value_or(""),
                HasSubstr(fmt::format("at most {} values", SentBounds.Values)));
}

// Thirty-two senders post the largest bodies the bounds are there for, while a player calls and a
// thread samples the memory of the server, which runs in a process of its own. Three things are
// checked: the player is answered every time, each large body gets 400 for its bound or 503 for
// want of room, and the memory stays low and falls again afterwards.
TEST_F(Connections, ACrowdOfLargeBodiesWaitsOrIsRefusedAndLeavesTheServerNoLarger) {
    std::vector<PostedBody> bodies = LongLists();
    // As many long texts as the bound on values lets by: the most that a body's text costs once parsed.
    const SellSongInput texts{std::vector<std::string>(SentBounds.Values - 16, std::string(56, 'x'))};
    bodies.push_back({PlayFabCloudScriptAPI::ExecuteFunction.Path,
                      ToJson(ExecuteFunctionRequest{"SellSong", fmt::format(R"({{"d":{}}})", ToJson(texts))})});
    // Apart, so that its memory is its own.
    const ServerProcess server(Folder.Path() / "apart.db");
    WireClient client{server.Url};
    client.Login("crowd");
    [[maybe_unused]] const double before = ResidentMegabytes(std::to_string(server.Id()));
    std::atomic<bool> done = false;
    // Sampled every 2 ms, since the peak may last only a moment and be gone when the senders have
    // finished.
    auto peak = std::async(std::launch::async, [&] {
        double most = 0;
        for (; !done; std::this_thread::sleep_for(2ms))
            most = std::max(most, ResidentMegabytes(std::to_string(server.Id())));
        return most;
    });
    std::atomic<bool> played = false;
    std::vector<std::future<std::vector<BackendReply>>> senders;
    for (int sender = 0; sender < 32; ++sender)
        senders.push_back(std::async(std::launch::async, [&, sender] {
            std::vector<BackendReply> replies;
            for (std::size_t i = sender; replies.size() < 4 || !played; ++i)
                replies.push_back(client.Post(bodies[i % bodies.size()].Path, bodies[i % bodies.size()].Json));
            return replies;
        }));
    // Meanwhile a player is never the one turned away.
    const ExecuteFunctionRequest call{"GetServerTime", R"({"d":null})"};
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(client.Post(PlayFabCloudScriptAPI::ExecuteFunction.Path, ToJson(call)).Code, 200);
    played = true;
    for (auto& sender : senders) {
        for (const BackendReply& reply : sender.get()) {
            EXPECT_THAT(reply.Code, AnyOf(400, 503));
            // A 400 has to come from a bound, so a body refused for being malformed would fail
            // here rather than pass unnoticed.
            if (reply.Code == 400) {
                EXPECT_THAT(reply.ErrorMessage.value_or(""), HasSubstr("may hold at most"));
            }
        }
    }
    // Only after every sender has finished, so that the samples cover the whole crowd.
    done = true;
    [[maybe_unused]] const double most = peak.get();
#ifndef __SANITIZE_ADDRESS__
    // Parsed whole, each would cost some twenty times its size, and the heap would keep much of that for every worker.
    // (The sanitizer holds freed memory back for a while, so there it tells nothing.)
    EXPECT_LT(most - before, 100);
    // Given back a moment after the last of them.
    double settled = most;
    // Polls for up to ten seconds and stops as soon as the growth is under 40 MB.
    for (const auto end = std::chrono::steady_clock::now() + 10s;
         settled - before >= 40 && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms))
        settled = ResidentMegabytes(std::to_string(server.Id()));
    EXPECT_LT(settled - before, 40);
#endif
}

TEST_F(Connections, ALargeFileReachesASlowReaderThatKeepsReading) {
    const std::string file(16 * 1024 * 1024, 'b');
    WriteFile(Folder.Path() / "server/android/1/big", file);
    // The write limit of 200 ms must count from the last progress and not from the start: 16 MB in
    // pieces of 64 KB take at least 256 reads, and with 5 ms after each that is more than 1.2
    // seconds.
    const Server strict(
        {.DatabaseFile = Folder.Path() / "strict.db", .ContentFolder = Folder.Path(), .Limits = {.Write = 200ms}});
    // The small receive buffer makes the server wait for this reader, where a large one could take
    // in much of the file ahead of it.
    RawConnection slow(strict.Port(), 64 * 1024);
    slow.Send("GET /content/android/1/big HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n");

    // Far longer than the deadline in all, and never as long between two reads.
    const std::string answer = slow.AnswerSlowly(64 * 1024, 5ms);
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
    // Compares the whole tail and not just a length, so a file that was cut short or mixed up
    // fails.
    EXPECT_TRUE(answer.ends_with(file)) << answer.size() << " bytes came";
}

// In each of these heads the length of the body is unclear, the host is missing or the host is
// given twice. A server that guessed where the body ends could take part of it for a new request,
// so it has to answer 400 once and close.
TEST_F(Connections, FramingThatHttp11RefusesIsAnsweredWith400AndAClose) {
    constexpr std::string_view Call = "POST /Client/GetUserInventory HTTP/1.1\r\n";
    for (const std::string heads : {
             "Host: t\r\nTransfer-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}",
             "Host: t\r\nTransfer-Encoding: gzip\r\n\r\n{}",
             "Host: t\r\nTransfer-Encoding: chunked, gzip\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
             "Host: t\r\nTransfer-Encoding: gzip, chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
             "Host: t\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
             "Content-Length: 2\r\n\r\n{}",
             "Host: t\r\nHost: u\r\nContent-Length: 2\r\n\r\n{}",
         }) {
        RawConnection connection(Running->Port());
        connection.Send(fmt::format("{}{}", Call, heads));
        // A well-formed request right behind the bad one. Without a login it would be answered
        // with 401, so a 401 in the answer shows that the server read on.
        connection.Send(fmt::format("{}Host: t\r\nContent-Length: 2\r\n\r\n{{}}", Call));
        const std::string answer = connection.Answer();
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 400")) << heads;
        EXPECT_THAT(answer, Not(HasSubstr("HTTP/1.1 401"))) << "What followed was answered too: " << heads;
    }
    // The counterpart: a plain chunked body is accepted, and the 401 is only about the missing
    // login. HTTP/1.0 needs no Host header.
    RawConnection chunked(Running->Port());
    chunked.Send(fmt::format(
        "{}Host: t\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n2\r\n{{}}\r\n0\r\n\r\n", Call));
    EXPECT_THAT(chunked.Answer(), StartsWith("HTTP/1.1 401"));
    RawConnection older(Running->Port());
    older.Send("GET /health HTTP/1.0\r\n\r\n");
    EXPECT_THAT(older.Answer(), StartsWith("HTTP/1.1 200"));
}

// Less common forms that still have to work: empty lines before a request, and a whole URL as the
// target, with its scheme in capitals, a port or a query.
TEST_F(Connections, FramingThatHttp11AllowsIsAnswered) {
    constexpr std::string_view Health = "GET /health HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n";
    const struct {
        std::string Requests;
        std::vector<std::string_view> Answers;
    } cases[] = {
        {fmt::format("\r\n{}", Health), {"HTTP/1.1 200"}},
        {"GET http://t/health HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n", {"HTTP/1.1 200"}},
        {"GET HTTP://t:1/health?x=1 HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n", {"HTTP/1.1 200"}},
        {fmt::format("POST http://t/Client/GetUserInventory HTTP/1.1\r\nHost: t\r\nContent-Length: 2\r\n\r\n{{}}"
                     "\r\n\r\n{}",
                     Health),
         {"HTTP/1.1 401", "HTTP/1.1 200"}},
    };
    for (const auto& [requests, expected] : cases) {
        RawConnection connection(Running->Port());
        connection.Send(requests);
        const std::string answers = connection.Answer();
        std::size_t at = 0;
        for (const auto part : expected) {
            at = answers.find(part, at);
            EXPECT_NE(at, std::string::npos) << part << " for " << requests << " in " << answers;
        }
    }
}

// The lone line feed stands in the request line, in the chunk sizes and in the trailer after the
// last chunk. Accepting it in any of them would leave room for two readers to disagree on where a
// request ends, and waiting for more input would only end at the deadline.
TEST_F(Connections, ALineEndedByALoneLineFeedIsRefusedAtOnce) {
    constexpr std::string_view Chunked =
        "POST /Client/GetUserInventory HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string cases[] = {
        "GET /health HTTP/1.1\n",
        fmt::format("{}2\n{{}}\n0\n\n", Chunked),
        fmt::format("{}2\r\n{{}}\r\n0\r\nX-After: y\n\n", Chunked),
    };
    // Sent together, so that a server that waits for the rest of each waits for its deadline once.
    std::vector<std::unique_ptr<RawConnection>> connections;
    for (const std::string& request : cases) {
        connections.push_back(std::make_unique<RawConnection>(Running->Port()));
        connections.back()->Send(request);
    }
    for (std::size_t i = 0; i < connections.size(); ++i)
        EXPECT_THAT(connections[i]->Answer(), StartsWith("HTTP/1.1 400")) << cases[i];
}

// The first request on each connection is complete and the head behind it is not, so the server is
// left holding about 14 KB for each. A budget of 128 KB has room for nine of these, which leaves
// about 31 of the 40 to refuse; the test asks for more than 20.
TEST_F(Connections, AHeadThatFollowsAnotherRequestIsHeldOnlyUpToTheBudget) {
    const Server small({.DatabaseFile = Folder.Path() / "small.db",
                        .ContentFolder = Folder.Path(),
                        .Limits = {.Buffered = 128 * 1024}});
    const std::string head = "GET /health HTTP/1.1\r\nHost: t\r\nX-Long: " + std::string(14'000, 'x');
    std::vector<std::unique_ptr<RawConnection>> senders;
    for (int i = 0; i < 40; ++i) {
        senders.push_back(std::make_unique<RawConnection>(small.Port()));
        senders.back()->Send("GET /health HTTP/1.1\r\nHost: t\r\n\r\n" + head);
    }
    int refused = 0;
    std::vector<std::string> answers(senders.size());
    for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < 1s;
         std::this_thread::sleep_for(50ms))
        for (std::size_t i = 0; i < senders.size(); ++i)
            answers[i] += senders[i]->Sent();
    // Whether a connection's first request is answered before its refusal depends on how its bytes arrive; each is
    // answered, and the heads behind them hold about 14 KB each, so that about a quarter fit.
    for (const std::string& answer : answers) {
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 "));
        refused += answer.find("HTTP/1.1 503") != std::string::npos;
    }
    EXPECT_GT(refused, 20);
}

// The one place is taken, so each of these clients is refused while a megabyte is still on its
// way. Closing a socket with unread input resets the connection, which could break the send or
// lose the 503, so the server has to take in what is sent before it closes.
TEST_F(Connections, AClientTurnedAwayWhileItSendsGetsItsRefusal) {
    const Server small(
        {.DatabaseFile = Folder.Path() / "small.db", .ContentFolder = Folder.Path(), .Limits = {.Connections = 1}});
    RawConnection held(small.Port());
    for (int i = 0; i < 5; ++i) {
        RawConnection refused(small.Port());
        EXPECT_TRUE(refused.Send("POST /Client/UpdateUserData HTTP/1.1\r\nHost: t\r\nContent-Length: 1048576\r\n\r\n" +
                                 std::string(1024 * 1024, ' ')))
            << "The server broke the connection while the client sent";
        EXPECT_THAT(refused.Answer(), StartsWith("HTTP/1.1 503"));
    }
}

// Two plain connections would fit under a cap of 3. That the second download is refused shows that
// a file being sent takes a place besides that of its connection: two downloads would need four.
TEST_F(Connections, AFileThatIsBeingSentCountsAgainstTheCap) {
    WriteFile(Folder.Path() / "server/android/1/big", std::string(16 * 1024 * 1024, 'b'));
    const Server small(
        {.DatabaseFile = Folder.Path() / "small.db", .ContentFolder = Folder.Path(), .Limits = {.Connections = 3}});
    constexpr std::string_view Download = "GET /content/android/1/big HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n";
    // With so small a buffer and a reader that stops, most of the 16 MB stays with the server, and
    // the download is still running when the second one asks.
    std::optional<RawConnection> reading(std::in_place, small.Port(), 4096);
    reading->Send(Download);
    // Waits for the first bytes of the answer, so that the file is known to be on its way.
    while (reading->Sent().empty())
        std::this_thread::sleep_for(10ms);

    RawConnection second(small.Port());
    second.Send(Download);
    EXPECT_EQ(second.Answer().substr(0, 12), "HTTP/1.1 503");

    // The server hears of the close a moment after it.
    reading.reset();
    const auto start = std::chrono::steady_clock::now();
    std::string answer;
    while (!answer.starts_with("HTTP/1.1 200") && std::chrono::steady_clock::now() - start < 5s) {
        RawConnection later(small.Port());
        // A HEAD request sends no file, so trying again does not itself take up what the test is
        // waiting for.
        later.Send("HEAD /content/android/1/big HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n");
        answer = later.Answer();
    }
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
}

// One client asks for 200 answers of 64 KB, about 12.5 MB, and reads none. The loop may produce
// only what it has room for: at most 1 MB here, which is 16 answers.
TEST(HttpLoop, AClientThatNeverReadsHoldsABoundedPartOfItsAnswers) {
    constexpr std::size_t AnswerSize = 64 * 1024;
    // Declared before the loop, whose handler refers to it, so it is still there when the loop is
    // destroyed.
    std::atomic<int> answered = 0;
    // Port 0 lets the system choose a free port, which the client then asks the loop for.
    HttpLoop loop("127.0.0.1", 0, {});
    loop.Start({.Get =
                    [&](const HttpRequest&) {
                        ++answered;
                        return HttpAnswer{.Body = std::string(AnswerSize, 'a')};
                    },
                .Post = {}});
    RawConnection greedy(loop.Port());
    std::string requests;
    for (int i = 0; i < 200; ++i)
        requests += "GET /answer HTTP/1.1\r\nHost: t\r\n\r\n";
    greedy.Send(requests);

    // Until the server stops answering, for want of room for the answers.
    for (int seen = -1; seen != answered;) {
        seen = answered;
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_LE(answered * AnswerSize, 1024 * 1024) << answered;
    loop.Stop();
}

TEST(HttpLoop, AnAddressIsReadAsUrlOfWritesIt) {
    // The port follows the last colon, so ::1:8470 is the host ::1, with or without brackets, and
    // the brackets are not part of the host. Port 0 is allowed and 65536 is one too many. An empty
    // host, a missing port and text between the bracket and the colon are refused.
    const struct {
        std::string_view Address;
        std::optional<HostPort> Read;
    } cases[] = {
        {"127.0.0.1:8470", HostPort{"127.0.0.1", 8470}},
        {"localhost:0", HostPort{"localhost", 0}},
        {"::1:8470", HostPort{"::1", 8470}},
        {"[::1]:8470", HostPort{"::1", 8470}},
        {"[fe80::1%lo]:1", HostPort{"fe80::1%lo", 1}},
        {"8470", std::nullopt},
        {":8470", std::nullopt},
        {"[]:8470", std::nullopt},
        {"[::1]", std::nullopt},
        {"[::1]:", std::nullopt},
        {"[::1]x:1", std::nullopt},
        {"host:65536", std::nullopt},
    };
    for (const auto& [address, read] : cases)
        EXPECT_EQ(ReadHostPort(address), read) << address;
    // Written back with brackets, without which the colons of the host could not be told from the
    // one before the port.
    EXPECT_EQ(UrlOf("::1", 8470), "http://[::1]:8470");
}

} // namespace
} // namespace backline::server

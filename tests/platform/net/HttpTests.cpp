#include "platform/net/Http.h"
#include "support/Frames.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace backline {
namespace {

using namespace std::chrono_literals;
using Manner = LoopbackServer::Manner;

HttpResponse Exchange(HttpRequest request) {
    std::optional<HttpResponse> response;
    const auto call = Http::Send(std::move(request), [&](const HttpResponse& answer) { response = answer; });
    // One frame is enough: a stepped run waits for the answer.
    StepFrames();
    return response.value();
}

/// A server on a free loopback port that answers the first request of each connection and hangs up on the second
/// without a byte, once it has read it whole, as a connection that drops after the server has carried a call out does.
class HangsUpOnTheSecondRequest {
public:
    HangsUpOnTheSecondRequest() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        if (bind(_listening, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_listening, 4) != 0 ||
            getsockname(_listening, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("Cannot listen on the loopback");
        _port = ntohs(address.sin_port);
        _thread = std::jthread([this] { Serve(); });
    }

    ~HangsUpOnTheSecondRequest() {
        Http::Shutdown();
        shutdown(_listening, SHUT_RDWR);
        _thread.join();
        close(_listening);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", _port); }
    /// The method and body of each request that arrived whole.
    std::vector<std::string> Requests() const {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

private:
    void Serve() {
        for (;;) {
            const int connection = accept(_listening, nullptr, nullptr);
            if (connection < 0)
                return;
            constexpr std::string_view answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
            std::string received;
            if (ReadRequest(connection, received) && send(connection, answer.data(), answer.size(), MSG_NOSIGNAL) > 0)
                ReadRequest(connection, received);
            close(connection);
        }
    }

    /// Takes one request off the front of `received`, reading more as it needs.
    bool ReadRequest(int connection, std::string& received) {
        const auto has = [&](std::size_t size) {
            char buffer[4096];
            while (received.size() < size) {
                const auto count = recv(connection, buffer, sizeof buffer, 0);
                if (count <= 0)
                    return false;
                received.append(buffer, count);
            }
            return true;
        };
        std::size_t end = 0;
        while ((end = received.find("\r\n\r\n")) == std::string::npos)
            if (!has(received.size() + 1))
                return false;
        const auto length = received.find("Content-Length: ");
        const std::size_t bodySize = length < end ? std::stoul(received.substr(length + 16)) : 0;
        if (!has(end + 4 + bodySize))
            return false;
        const std::scoped_lock lock(_mutex);
        _requests.push_back(received.substr(0, received.find(' ')) + ' ' + received.substr(end + 4, bodySize));
        received.erase(0, end + 4 + bodySize);
        return true;
    }

    int _listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int _port = 0;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::jthread _thread;
};

TEST(Http, PostsHeadersAndBodyAndKeepsAnErrorsBody) {
    LoopbackServer server;
    const auto response = Exchange({.Url = server.Url(), .Body = "{}", .Headers = {{"X-Token", "abc"}}});
    EXPECT_FALSE(response.Succeeded());
    EXPECT_EQ(response.Status, 400);
    EXPECT_EQ(response.Body, "abc{}");
}

TEST(Http, AStalledRequestTimesOutAndACancelledOneNeverAnswers) {
    LoopbackServer server;
    server.Serve("/slow", "0123456789", Manner::Stalled);
    const auto response = Exchange({.Url = server.Url("/slow"), .Timeout = 100ms});
    EXPECT_TRUE(response.TimedOut);
    EXPECT_EQ(response.Status, 0);

    Http::Send({.Url = server.Url("/slow")}, [](const HttpResponse&) { ADD_FAILURE(); }).Dispose();
    EXPECT_TRUE(PendingWork::WaitForNone(10));
    StepFrames(2);
}

TEST(Http, APostWhoseConnectionClosesBeforeTheAnswerIsNotSentAgain) {
    HangsUpOnTheSecondRequest server;
    EXPECT_TRUE(Exchange({.Url = server.Url(), .Body = "first"}).Succeeded());

    // The second goes on the kept connection, which closes once the server has it: it may have been carried out.
    const auto lost = Exchange({.Url = server.Url(), .Body = "second"});
    EXPECT_FALSE(lost.Succeeded());
    EXPECT_EQ(lost.Status, 0);
    EXPECT_FALSE(lost.WasNotSent);
    EXPECT_THAT(server.Requests(), testing::ElementsAre("POST first", "POST second"));

    // A GET changes nothing, and is asked again on a new connection.
    EXPECT_TRUE(Exchange({.Url = server.Url()}).Succeeded());
    EXPECT_TRUE(Exchange({.Url = server.Url()}).Succeeded());
    EXPECT_THAT(server.Requests(), testing::ElementsAre("POST first", "POST second", "GET ", "GET ", "GET "));
}

} // namespace
} // namespace backline

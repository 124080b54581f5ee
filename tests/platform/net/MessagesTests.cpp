/*
 * Checks the message connection over real loopback sockets, with a server and a client that work
 * only when they are ticked. The callbacks keep Connections and Received up to date from within
 * those ticks, so a test starts something and then calls TickUntil with the state it waits for.
 * One test speaks to the server through a plain socket, to pin down the bytes on the wire.
 */
#include "platform/base/Exception.h"
#include "platform/net/Messages.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <netinet/in.h>
#include <unistd.h>

namespace backline {
namespace {

constexpr std::size_t Limit = 1 << 20;

class MessageLink : public testing::Test {
protected:
    MessageLink() {
        Server.OnConnected = [this](int id) { Connections.push_back(id); };
        Server.OnDisconnected = [this](int id) { std::erase(Connections, id); };
        Client.OnData = [this](const std::string& message) { Received.push_back(message); };
        // Port 0 lets the system choose a free one, so the tests ask for Server.Port().
        Server.Start("127.0.0.1", 0);
    }

    bool TickUntil(const std::function<bool()>& condition) {
        // The deadline turns a condition that never comes true into a failed test instead of a
        // hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            Server.Tick(100);
            Client.Tick(1);
        }
        return condition();
    }

    LogCapture Log;
    MessageServer Server{Limit};
    MessageClient Client{Limit};
    std::vector<int> Connections;
    std::vector<std::string> Received;
};

TEST_F(MessageLink, CarriesWholeMessagesInOrderOverTheLatestConnection) {
    for (const int id : {1, 2}) {
        Client.Connect("127.0.0.1", Server.Port());
        // In the second round the list must be exactly {2}: the new connection is up and the
        // server has seen the old one go.
        ASSERT_TRUE(TickUntil([&] { return Client.Connected() && Connections == std::vector{id}; }));
    }
    // Covers both ends of the allowed sizes, an empty message and one of exactly Limit bytes. One
    // byte more is refused by Send and must leave no trace in what is received.
    const std::vector<std::string> messages{"first", "", std::string(Limit, 'x'), "last"};
    EXPECT_FALSE(Server.Send(2, std::string(Limit + 1, 'x')));
    for (const auto& message : messages)
        Server.Send(2, message);
    ASSERT_TRUE(TickUntil([&] { return Received.size() == messages.size(); }));
    // Compared outside the matcher, so a failure does not print a message of a megabyte.
    EXPECT_TRUE(Received == messages);

    Server.Disconnect(2);
    EXPECT_TRUE(TickUntil([&] { return !Client.Connected() && Connections.empty(); }));
}

TEST_F(MessageLink, FramesWithABigEndianLengthAndDropsAPeerThatAnnouncesTooMuch) {
    const int peer = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(Server.Port()), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_TRUE(TickUntil([&] { return !Connections.empty(); }));

    Server.Send(Connections[0], "hi");
    // Four bytes of length and two of text. The expected string is given its size because it
    // begins with zero bytes.
    std::string wire(6, '?');
    EXPECT_EQ(recv(peer, wire.data(), wire.size(), MSG_WAITALL), 6);
    EXPECT_EQ(wire, std::string("\0\0\0\2hi", 6));

    // This announces 4294967295 bytes, far above Limit. No body follows, so the server must drop
    // the peer on the length alone.
    EXPECT_EQ(send(peer, "\xff\xff\xff\xff", 4, 0), 4);
    EXPECT_TRUE(TickUntil([&] { return Connections.empty(); }));
    close(peer);
}

TEST_F(MessageLink, APortThatIsTakenIsRefusedWithItsReason) {
    MessageServer second{Limit};
    EXPECT_THAT([&] { second.Start("127.0.0.1", Server.Port()); },
                testing::ThrowsMessage<Exception>(testing::HasSubstr(fmt::format(":{}: ", Server.Port()))));
    // The failed start must leave the first server listening on its port.
    Client.Connect("127.0.0.1", Server.Port());
    EXPECT_TRUE(TickUntil([&] { return Connections.size() == 1; }));
}

} // namespace
} // namespace backline

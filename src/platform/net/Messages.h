#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Messages over TCP, each a 4-byte length (most significant byte first) and that many bytes. Nothing here blocks, and
// the sockets move only inside `Tick`, which is also where the callbacks run. A peer that announces a message over the
// limit is disconnected.

namespace backline {

class MessageServer {
public:
    explicit MessageServer(std::size_t maxMessageSize);
    ~MessageServer();

    /// Listens at the address ("0.0.0.0" for every interface). Port 0 picks a free one. Throws Network.
    void Start(const std::string& address, std::uint16_t port);
    std::uint16_t Port() const;
    /// False for an unknown connection, and (logged) for a message over the limit.
    bool Send(int connectionId, std::string_view message);
    void Disconnect(int connectionId);
    /// Delivers at most `limit` events.
    void Tick(int limit);

    std::function<void(int connectionId)> OnConnected;
    std::function<void(int connectionId, const std::string& message)> OnData;
    std::function<void(int connectionId)> OnDisconnected;

private:
    struct State;
    std::unique_ptr<State> _state;
};

class MessageClient {
public:
    explicit MessageClient(std::size_t maxMessageSize);
    ~MessageClient();

    /// Ends any earlier connection. A failure is logged and reported as a disconnection.
    void Connect(const std::string& host, std::uint16_t port);
    bool Connected() const;
    bool Send(std::string_view message);
    void Disconnect();
    /// Delivers at most `limit` events.
    void Tick(int limit);

    std::function<void()> OnConnected;
    std::function<void(const std::string& message)> OnData;
    std::function<void()> OnDisconnected;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// The IPv4 addresses under which this machine can be reached.
std::vector<std::string> LocalAddresses();

} // namespace backline

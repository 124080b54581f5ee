#pragma once

#include "platform/net/Messages.h"
#include "platform/reactive/Subscription.h"

#include <set>

// Carries a text from the level editor to running games. Anyone who can reach the port may listen: there is no login.

namespace backline::editor {

namespace EditorLinkSettings {
constexpr std::uint16_t Port = 8891;
constexpr std::size_t MaxMessageSize = 1'048'576;
/// Events a frame, at each end.
constexpr int ProcessLimit = 100;
} // namespace EditorLinkSettings

/// UTF-8 to the payload, which is UTF-32 little-endian, and back. What is no character is left out.
std::string EncodePayload(std::string_view text);
std::string DecodePayload(std::string_view payload);

/// The editor's end. It listens from `Initialize` until it is destroyed.
class EditorLinkServer {
public:
    ~EditorLinkServer();

    /// A port in use is logged, and leaves the link without devices.
    void Initialize(const std::string& address);
    bool Connected() const { return !_connections.empty(); }
    int DeviceCount() const { return static_cast<int>(_connections.size()); }
    /// To every device. False, with the reason in the log, when none was sent it.
    bool SendData(std::string_view text);
    void DisconnectAll();
    static void LogIpAddresses();

private:
    MessageServer _server{EditorLinkSettings::MaxMessageSize};
    std::set<int> _connections;
    Subscription _processing;
};

/// A running game's end.
class EditorLinkClient {
public:
    std::function<void(const std::string& text)> OnData;

    /// Connects in the background, in place of any earlier connection.
    void Initialize(const std::string& ipAddress);
    void Disconnect() { _client.Disconnect(); }

private:
    MessageClient _client{EditorLinkSettings::MaxMessageSize};
    Subscription _processing;
};

} // namespace backline::editor

/*
 * Carries text between the editor and running games in UTF-32 messages. Each end sets its
 * callbacks before it starts or connects, and then drives its endpoint with a Tick every frame.
 * The server's callbacks keep _connections up to date, and that set decides whether SendData goes
 * ahead and to whom.
 */
#include "tools/editor/link/EditorLink.h"

#include "platform/base/Log.h"
#include "platform/reactive/Scheduler.h"

#include <boost/locale/encoding_utf.hpp>

#include <bit>

namespace backline::editor {
namespace {

using boost::locale::conv::utf_to_utf;

constexpr Logger Log{"EditorLink"};

static_assert(std::endian::native == std::endian::little, "The payload is copied as it lies in memory");

std::u32string CodePoints(std::string_view text) {
    return utf_to_utf<char32_t>(text.data(), text.data() + text.size());
}

/// In UTF-16 units.
std::size_t LengthOf(std::string_view text) {
    return utf_to_utf<char16_t>(text.data(), text.data() + text.size()).size();
}

} // namespace

std::string EncodePayload(std::string_view text) {
    // Each character takes four bytes: "Hé" is three bytes in UTF-8 and eight in the payload.
    const std::u32string points = CodePoints(text);
    return {reinterpret_cast<const char*>(points.data()), points.size() * sizeof(char32_t)};
}

std::string DecodePayload(std::string_view payload) {
    // The division drops an incomplete last character, so ten bytes give two. The bytes are copied
    // because the payload need not be aligned for char32_t.
    std::u32string points(payload.size() / sizeof(char32_t), 0);
    std::copy_n(payload.begin(), points.size() * sizeof(char32_t), reinterpret_cast<char*>(points.data()));
    return utf_to_utf<char>(points);
}

EditorLinkServer::~EditorLinkServer() {
    DisconnectAll();
    // A last turn for the server while _connections, which OnDisconnected changes, still exists;
    // as a member declared later, the set is destroyed before _server.
    _server.Tick(EditorLinkSettings::ProcessLimit);
}

void EditorLinkServer::Initialize(const std::string& address) {
    _server.OnConnected = [this](int id) {
        _connections.insert(id);
        Log.Info("Client connected. Client count: {}", _connections.size());
    };
    _server.OnDisconnected = [this](int id) {
        _connections.erase(id);
        Log.Info("Client disconnected. Client count: {}", _connections.size());
    };
    try {
        _server.Start(address, EditorLinkSettings::Port);
    } catch (const Exception& failure) {
        return Log.Warn(failure.Message());
    }
    // Reached only after a successful start. After a failed one no Tick is scheduled, and SendData
    // finds no connection.
    _processing = Scheduler::EveryFrame(FramePhase::Update, [this] { _server.Tick(EditorLinkSettings::ProcessLimit); });
    LogIpAddresses();
}

bool EditorLinkServer::SendData(std::string_view text) {
    if (!Connected()) {
        Log.Info("Connect device to the editor first");
        LogIpAddresses();
        return false;
    }
    Log.Info("Sending message, size: {}", LengthOf(text));
    Log.Info(text);
    const std::string payload = EncodePayload(text);
    // Counting does not stop at the first success, as any_of would, so each device is tried.
    return std::ranges::count_if(_connections, [&](int id) { return _server.Send(id, payload); }) > 0;
}

void EditorLinkServer::DisconnectAll() {
    // The loop stands on an element of _connections, so OnDisconnected must not erase it from
    // within Disconnect.
    for (const int id : _connections)
        _server.Disconnect(id);
}

void EditorLinkServer::LogIpAddresses() {
    Log.Info("Ip Addresses: \"{}\"", fmt::join(LocalAddresses(), "\" ,\""));
}

void EditorLinkClient::Initialize(const std::string& ipAddress) {
    _client.OnConnected = [ipAddress] { Log.Info("Connected to server at {}", ipAddress); };
    _client.OnDisconnected = [] { Log.Info("Client disconnected"); };
    _client.OnData = [this](const std::string& payload) {
        // Tested for each message, so OnData may also be set after Initialize.
        if (OnData)
            OnData(DecodePayload(payload));
    };
    _client.Connect(ipAddress, EditorLinkSettings::Port);
    _processing = Scheduler::EveryFrame(FramePhase::Update, [this] { _client.Tick(EditorLinkSettings::ProcessLimit); });
}

} // namespace backline::editor

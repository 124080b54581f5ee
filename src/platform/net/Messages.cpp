/*
 * Carries whole messages over TCP, each sent as a length of four bytes and then its content. A
 * Link serves one connection through chains of asynchronous reads and writes and puts what happens
 * into its Endpoint's queue. No handler runs by itself: Tick runs the ready network work and then
 * hands queued events to the owner's callbacks, on the caller's thread. The server keeps many
 * links by number, the client a single one.
 */
#include "platform/net/Messages.h"

#include "platform/base/Log.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/endian/buffers.hpp>

#include <deque>
#include <ifaddrs.h>
#include <map>

namespace backline {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

constexpr Logger Log{"Messages"};

struct LinkEvent {
    enum class Kind { Connected, Data, Disconnected } What;
    int ConnectionId = 0;
    std::string Message;
};

/// What the connections of one end share.
struct Endpoint {
    std::size_t MaxMessageSize;
    std::deque<LinkEvent> Events;
    asio::io_context Io;

    void Tick(int limit, const std::function<void(const LinkEvent&)>& deliver) {
        // A context that ran out of work stays stopped until it is restarted, and poll_one would
        // do nothing.
        Io.restart();
        // Reading no further than the events are taken lets TCP itself slow down a peer that floods us.
        while (std::ssize(Events) < limit && Io.poll_one() > 0) {
        }
        // With a limit of 3 and 5 events waiting, nothing is polled, 3 are delivered and 2 wait
        // for the next Tick.
        for (; limit > 0 && !Events.empty(); --limit) {
            // Taken out before the call, because the callback may queue further events, for
            // example by disconnecting.
            const auto event = std::move(Events.front());
            Events.pop_front();
            deliver(event);
        }
    }
};

/// One connection. Its pending operations keep it alive.
class Link : public std::enable_shared_from_this<Link> {
public:
    Link(Endpoint& endpoint, int id, tcp::socket socket) : _endpoint(endpoint), _id(id), _socket(std::move(socket)) {}

    bool IsOpen() const { return _open && !_closed; }

    void Open() {
        _open = true;
        error_code ignored;
        _socket.set_option(tcp::no_delay(true), ignored);
        // Queued before the first read, so Connected precedes all Data of this link.
        _endpoint.Events.push_back({LinkEvent::Kind::Connected, _id});
        ReadLength();
    }

    void Connect(const std::string& host, std::uint16_t port) {
        const auto connected = [self = shared_from_this(), host](error_code error, const tcp::endpoint&) {
            // Closed while still connecting; Close has already queued the Disconnected event.
            if (self->_closed)
                return;
            if (!error)
                return self->Open();
            Log.Warn("Cannot connect to {}: {}", host, error.message());
            // A failed attempt thus shows up as Disconnected without a Connected before it.
            self->Close();
        };
        _resolver.async_resolve(host, std::to_string(port),
                                [self = shared_from_this(), connected](error_code error, const auto& addresses) {
                                    if (error || self->_closed)
                                        connected(error, {});
                                    else
                                        asio::async_connect(self->_socket, addresses, connected);
                                });
    }

    bool Send(std::string_view message) {
        if (message.size() > _endpoint.MaxMessageSize) {
            Log.Error("A message of {} bytes is over the limit of {}", message.size(), _endpoint.MaxMessageSize);
            return false;
        }
        if (!IsOpen())
            return false;
        // The length goes out in big-endian order: a message of 300 bytes starts with 00 00 01 2C.
        const Length length(static_cast<std::uint32_t>(message.size()));
        _outgoing.emplace_back(length.data(), length.data() + sizeof length).append(message);
        // Just one write may be in flight, or the bytes of two messages could mix. In a longer
        // queue the message waits for Written to reach it, so true means queued, not delivered.
        if (_outgoing.size() == 1)
            WriteNext();
        return true;
    }

    void Close() {
        // A read and a write may both fail and call Close, but a single Disconnected is queued.
        if (std::exchange(_closed, true))
            return;
        error_code ignored;
        // This cancels the pending operations. Their handlers still run in a later Tick, with an
        // error, and then let go of the link.
        _socket.close(ignored);
        _endpoint.Events.push_back({LinkEvent::Kind::Disconnected, _id});
    }

private:
    using Length = boost::endian::big_uint32_buf_t;

    /// A completion handler that goes on with `step`, or closes the link after a failure.
    std::function<void(error_code, std::size_t)> Then(void (Link::*step)()) {
        return [self = shared_from_this(), step](error_code error, std::size_t) {
            // An operation may have succeeded just before Close, so the error alone does not tell
            // enough.
            if (error || self->_closed)
                self->Close();
            else
                std::invoke(step, *self);
        };
    }

    void ReadLength() {
        asio::async_read(_socket, asio::buffer(_length.data(), sizeof _length), Then(&Link::ReadBody));
    }

    void ReadBody() {
        // Checked before the resize, so that a peer's number alone cannot make us allocate that
        // much.
        if (_length.value() > _endpoint.MaxMessageSize) {
            Log.Warn("A peer announced {} bytes, over the limit of {}", _length.value(), _endpoint.MaxMessageSize);
            return Close();
        }
        _incoming.resize(_length.value());
        asio::async_read(_socket, asio::buffer(_incoming), Then(&Link::Received));
    }

    void Received() {
        _endpoint.Events.push_back({LinkEvent::Kind::Data, _id, std::exchange(_incoming, {})});
        ReadLength();
    }

    void WriteNext() { asio::async_write(_socket, asio::buffer(_outgoing.front()), Then(&Link::Written)); }

    void Written() {
        _outgoing.pop_front();
        if (!_outgoing.empty())
            WriteNext();
    }

    Endpoint& _endpoint;
    int _id;
    tcp::socket _socket;
    tcp::resolver _resolver{_endpoint.Io};
    bool _open = false;
    bool _closed = false;
    Length _length{};
    std::string _incoming;
    // A deque leaves its elements in place when one is added at the end, so the buffer of the
    // write in flight stays valid. Written removes the front only when that write is done.
    std::deque<std::string> _outgoing;
};

} // namespace

struct MessageServer::State : Endpoint {
    explicit State(std::size_t maxMessageSize) : Endpoint{maxMessageSize} {}

    void Accept() {
        Acceptor.async_accept([this](error_code error, tcp::socket socket) {
            // connection_aborted means that a peer gave up before it was accepted, so accepting
            // goes on. Any other error ends it.
            if (error && error != asio::error::connection_aborted)
                return Log.Error("No more connections are accepted: {}", error.message());
            if (!error) {
                const int id = ++LastId;
                Links.emplace(id, std::make_shared<Link>(*this, id, std::move(socket))).first->second->Open();
            }
            Accept();
        });
    }

    tcp::acceptor Acceptor{Io};
    std::map<int, std::shared_ptr<Link>> Links;
    int LastId = 0;
};

MessageServer::MessageServer(std::size_t maxMessageSize) : _state(std::make_unique<State>(maxMessageSize)) {}

MessageServer::~MessageServer() = default;

void MessageServer::Start(const std::string& address, std::uint16_t port) {
    try {
        // This constructor opens, binds and listens. make_address takes only a numeric address, so
        // a host name ends in the exception below.
        _state->Acceptor = tcp::acceptor(_state->Io, {asio::ip::make_address(address), port});
    } catch (const boost::system::system_error& failure) {
        Throw(ExceptionType::Network, "Cannot listen at {}:{}: {}", address, port, failure.code().message());
    }
    _state->Accept();
}

// Tells which port the system chose if Start was given 0. It needs a successful Start, since
// local_endpoint throws on an acceptor that is not open.
std::uint16_t MessageServer::Port() const {
    return _state->Acceptor.local_endpoint().port();
}

bool MessageServer::Send(int connectionId, std::string_view message) {
    const auto link = _state->Links.find(connectionId);
    return link != _state->Links.end() && link->second->Send(message);
}

void MessageServer::Disconnect(int connectionId) {
    // The link stays in the map until Tick delivers its Disconnected event.
    if (const auto link = _state->Links.find(connectionId); link != _state->Links.end())
        link->second->Close();
}

void MessageServer::Tick(int limit) {
    _state->Tick(limit, [this](const LinkEvent& event) {
        using enum LinkEvent::Kind;
        // Erased before the callback, so a Send to this id already returns false in
        // OnDisconnected.
        if (event.What == Disconnected)
            _state->Links.erase(event.ConnectionId);
        if (event.What == Connected && OnConnected)
            OnConnected(event.ConnectionId);
        else if (event.What == Data && OnData)
            OnData(event.ConnectionId, event.Message);
        else if (event.What == Disconnected && OnDisconnected)
            OnDisconnected(event.ConnectionId);
    });
}

struct MessageClient::State : Endpoint {
    explicit State(std::size_t maxMessageSize) : Endpoint{maxMessageSize} {}

    std::shared_ptr<Link> Current;
};

MessageClient::MessageClient(std::size_t maxMessageSize) : _state(std::make_unique<State>(maxMessageSize)) {}

MessageClient::~MessageClient() = default;

void MessageClient::Connect(const std::string& host, std::uint16_t port) {
    // The Disconnected event of an earlier open link is queued here and reaches OnDisconnected in
    // a later Tick, when the new attempt is already under way.
    Disconnect();
    _state->Current = std::make_shared<Link>(*_state, 0, tcp::socket(_state->Io));
    _state->Current->Connect(host, port);
}

bool MessageClient::Connected() const {
    return _state->Current && _state->Current->IsOpen();
}

bool MessageClient::Send(std::string_view message) {
    return _state->Current && _state->Current->Send(message);
}

void MessageClient::Disconnect() {
    // Data that was queued earlier is still delivered, ahead of Disconnected, although Connected
    // is false at once.
    if (const auto link = std::exchange(_state->Current, nullptr))
        link->Close();
}

void MessageClient::Tick(int limit) {
    _state->Tick(limit, [this](const LinkEvent& event) {
        if (event.What == LinkEvent::Kind::Connected && OnConnected)
            OnConnected();
        else if (event.What == LinkEvent::Kind::Data && OnData)
            OnData(event.Message);
        else if (event.What == LinkEvent::Kind::Disconnected && OnDisconnected)
            OnDisconnected();
    });
}

std::vector<std::string> LocalAddresses() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return {};
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    std::vector<std::string> addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, and only IPv4 is listed.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        const auto& address = reinterpret_cast<const sockaddr_in&>(*entry->ifa_addr);
        // address_v4 takes the number in host byte order, while the system gives it in network
        // order.
        addresses.push_back(asio::ip::address_v4(ntohl(address.sin_addr.s_addr)).to_string());
    }
    return addresses;
}

} // namespace backline

#pragma once

// The loop's own parts, shared by the files of this folder alone.

#include "server/http/Loop.h"

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <optional>

namespace backline::server {

namespace beast = boost::beast;
namespace http = beast::http;

/// A request's body as a string, held on its connection's charge.
struct ChargedBody {
    struct value_type {
        std::string Bytes;
        Charge* HeldOn = nullptr;
    };

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type& body) : _body(body) {}

        void init(const boost::optional<std::uint64_t>&, error_code& error) { error = {}; }

        template <class Buffers>
        std::size_t put(const Buffers& buffers, error_code& error) {
            const std::size_t size = beast::buffer_bytes(buffers);
            if (_body.HeldOn && !_body.HeldOn->HoldBody(_body.Bytes.size() + size)) {
                error = asio::error::no_buffer_space;
                return 0;
            }
            const std::size_t old = _body.Bytes.size();
            _body.Bytes.resize(old + size);
            asio::buffer_copy(asio::buffer(_body.Bytes.data() + old, size), buffers);
            error = {};
            return size;
        }

        void finish(error_code& error) { error = {}; }

    private:
        value_type& _body;
    };
};

/// One client's requests, one after another: each is read, handed to its handler and answered before the next is
/// read. Everything here happens on the loop's thread, but for the handler of a POST.
class HttpLoop::State::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, State& state);
    ~Connection();

    void ReadRequest();
    void TurnAway();
    void CloseUnlessCalling();

private:
    // Reading.

    enum class Part { Head, Whole };

    /// Hands what has arrived to the parser, and reads a piece at a time until it has that part of the request, so
    /// that the buffer is paid for as it grows.
    void Parse(Part part);
    /// What has arrived and the parser has not taken.
    std::string_view Unread() const;
    /// For the buffer as it stands, whatever it holds: the rest of a head, of a body, or of the requests after this.
    bool PayForBuffer();
    void OnHead();
    void ReadBody();
    /// Answers what can be answered, and drops the rest of the connection.
    void Refuse(error_code failure);
    void OnRequest();

    // Answering.

    void Answer(const HttpAnswer& answer, bool keepAlive, bool isHead = false);
    template <class Body>
    struct Writing;
    template <class Body>
    void Write(http::response<Body> response, bool keepAlive);
    /// A piece at a time, each within the deadline, so that a slow line may take as long as it needs for the whole.
    template <class Body>
    void WriteSome(std::shared_ptr<Writing<Body>> writing, bool keepAlive);
    void OnWritten(error_code failure, bool keepAlive);
    void Discard();

    beast::tcp_stream _stream;
    State& _state;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<ChargedBody>> _parser;
    Charge _charge{_state._budget};
    bool _calling = false;
    std::size_t _discarded = 0;
    std::chrono::steady_clock::time_point _discardEnd;
};

} // namespace backline::server

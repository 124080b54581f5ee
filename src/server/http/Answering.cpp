#include "server/http/Connection.h"
#include "server/http/Refusals.h"

namespace backline::server {

namespace {

using namespace std::chrono_literals;

/// What a refused client still sends is read this far, so that it gets the refusal and not a broken connection, for
/// as long as the write deadline and while it keeps coming.
constexpr std::size_t MaxDiscardedSize = 16 * 1024 * 1024;
constexpr auto DiscardPause = 2s;

http::response<http::string_body> Response(const HttpAnswer& answer, bool isHead) {
    http::response<http::string_body> response{static_cast<http::status>(answer.Status), 11};
    if (!answer.ContentType.empty())
        response.set(http::field::content_type, answer.ContentType);
    if (isHead) {
        response.content_length(answer.Body.size());
    } else {
        response.body() = answer.Body;
        response.prepare_payload();
    }
    return response;
}

} // namespace

/// An answer, and what it is written from.
template <class Body>
struct HttpLoop::State::Connection::Writing {
    Writing(http::response<Body> response, State& state)
        : Response(std::move(response)), Sent(std::is_same_v<Body, http::file_body> ? &state._filesSent : nullptr) {
        if (Sent)
            ++*Sent;
    }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;
    ~Writing() {
        if (Sent)
            --*Sent;
    }

    http::response<Body> Response;
    http::response_serializer<Body> Serializer{Response};
    /// Counts the file among those that the connections hold.
    std::size_t* Sent;
};

void HttpLoop::State::Connection::TurnAway() {
    Answer(Busy(), false);
}

void HttpLoop::State::Connection::Answer(const HttpAnswer& answer, bool keepAlive, bool isHead) {
    // The rest of a refused body is no longer wanted.
    const bool isWhole = _parser && _parser->is_done();
    _parser.reset();
    if (!isWhole)
        _buffer.consume(_buffer.size());
    _buffer.shrink_to_fit();
    _charge.Clear();
    // The requests that came after this one wait while it is answered, and are paid for meanwhile.
    if (!PayForBuffer()) {
        _buffer.consume(_buffer.size());
        _buffer.shrink_to_fit();
        keepAlive = false;
    }
    keepAlive = keepAlive && isWhole && !_state._stopping;
    if (answer.File.empty())
        return Write(Response(answer, isHead), keepAlive);
    if (_state.FilesHeld() >= _state._cap)
        return Write(Response(Busy(), isHead), keepAlive);

    http::response<http::file_body> response{static_cast<http::status>(answer.Status), 11};
    error_code failure;
    response.body().open(answer.File.c_str(), beast::file_mode::scan, failure);
    if (failure)
        return Write(Response(Refusal(PlayFabErrorCode::UnknownError, 500, "The file cannot be read"), isHead),
                     keepAlive);
    response.set(http::field::content_type, answer.ContentType);
    response.prepare_payload();
    if (isHead) {
        http::response<http::empty_body> head{response.base()};
        return Write(std::move(head), keepAlive);
    }
    Write(std::move(response), keepAlive);
}

template <class Body>
void HttpLoop::State::Connection::Write(http::response<Body> response, bool keepAlive) {
    response.keep_alive(keepAlive);
    WriteSome(std::make_shared<Writing<Body>>(std::move(response), _state), keepAlive);
}

template <class Body>
void HttpLoop::State::Connection::WriteSome(std::shared_ptr<Writing<Body>> writing, bool keepAlive) {
    _stream.expires_after(_state._limits.Write);
    http::async_write_some(_stream, writing->Serializer,
                           [self = shared_from_this(), writing, keepAlive](error_code failure, std::size_t) {
                               if (!failure && !writing->Serializer.is_done())
                                   return self->WriteSome(std::move(writing), keepAlive);
                               self->OnWritten(failure, keepAlive);
                           });
}

void HttpLoop::State::Connection::OnWritten(error_code failure, bool keepAlive) {
    if (!failure && keepAlive)
        return ReadRequest();
    if (failure || _state._stopping)
        return _stream.close();
    // What the client still sends is read and dropped, for closing on unread bytes would throw away the answer.
    error_code ignored;
    _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    _discarded = 0;
    _discardEnd = std::chrono::steady_clock::now() + _state._limits.Write;
    Discard();
}

void HttpLoop::State::Connection::Discard() {
    _buffer.consume(_buffer.size());
    _stream.expires_at(std::min(_discardEnd, std::chrono::steady_clock::now() + DiscardPause));
    _stream.async_read_some(_buffer.prepare(Charge::Allowance),
                            [self = shared_from_this()](error_code failure, std::size_t size) {
                                self->_discarded += size;
                                if (failure || self->_discarded > MaxDiscardedSize)
                                    return self->_stream.close();
                                self->Discard();
                            });
}

} // namespace backline::server

#include "server/http/Connection.h"
#include "server/http/Refusals.h"

#include "platform/base/Log.h"

#include <boost/asio/post.hpp>

namespace backline::server {

namespace {

constexpr Logger Log{"Server"};

/// The request line and every header together. A line of 8 KB still fits.
constexpr std::size_t MaxHeadSize = 16 * 1024;
constexpr std::size_t MaxHeadLines = 100;
constexpr std::size_t MaxBodySize = 1024 * 1024;
constexpr std::size_t HeadReadSize = 512;
constexpr std::size_t BodyReadSize = 16 * 1024;

HttpAnswer Handle(const std::function<HttpAnswer(const HttpRequest&)>& handler, const HttpRequest& request) {
    try {
        return handler(request);
    } catch (const std::exception& failure) {
        Log.Error(request.Path + " failed", failure);
        return Refusal(PlayFabErrorCode::UnknownError, 500, "The server could not complete the call");
    }
}

/// The size of the empty lines at the start, which may come before a request line.
std::size_t EmptyLinesBefore(std::string_view bytes) {
    std::size_t size = 0;
    while (bytes.substr(size).starts_with("\r\n"))
        size += 2;
    return size;
}

/// Whether a line among those, which begin where a line does, ends in a line feed without the carriage return.
bool HasLoneLineFeed(std::string_view lines) {
    for (auto end = lines.find('\n'); end != std::string_view::npos; end = lines.find('\n', end + 1))
        if (end == 0 || lines[end - 1] != '\r')
            return true;
    return false;
}

/// Without the query. A target may name the server too, in the form that a client sends to a proxy: then its path
/// follows the host.
std::string_view PathOf(std::string_view target) {
    target = target.substr(0, target.find('?'));
    for (const std::string_view scheme : {"http://", "https://"})
        if (beast::iequals(target.substr(0, scheme.size()), scheme)) {
            const auto path = target.find('/', scheme.size());
            return path == std::string_view::npos ? "/" : target.substr(path);
        }
    return target;
}

} // namespace

// The buffer is larger than the head's limit, so that the parser is the one to refuse a head.
HttpLoop::State::Connection::Connection(tcp::socket socket, State& state)
    : _stream(std::move(socket)), _state(state), _buffer(MaxHeadSize + 4096) {}

HttpLoop::State::Connection::~Connection() {
    _state._connections.erase(this);
}

void HttpLoop::State::Connection::ReadRequest() {
    _parser.emplace();
    _parser->header_limit(MaxHeadSize);
    _parser->body_limit(MaxBodySize);
    _parser->get().body().HeldOn = &_charge;
    _stream.expires_after(_state._limits.Request);
    Parse(Part::Head);
}

void HttpLoop::State::Connection::CloseUnlessCalling() {
    if (!_calling)
        _stream.close();
}

void HttpLoop::State::Connection::Parse(Part part) {
    const auto isDone = [&] { return part == Part::Head ? _parser->is_header_done() : _parser->is_done(); };
    error_code parsed;
    if (!_parser->got_some())
        _buffer.consume(EmptyLinesBefore(Unread()));
    // A CR alone may yet begin an empty line, which the parser would take for the request line.
    if (!isDone() && _buffer.size() > 0 && (_parser->got_some() || Unread() != "\r"))
        _buffer.consume(_parser->put(_buffer.data(), parsed));
    // What the parser leaves unread for want of more is lines: the head's, a chunk's, or the trailer's. One that ends
    // in a line feed alone never ends for the parser, which would wait for the deadline.
    if (parsed == http::error::need_more)
        parsed = HasLoneLineFeed(Unread()) ? http::error::bad_line_ending : error_code();
    if (parsed)
        return Refuse(parsed);
    if (isDone())
        return part == Part::Head ? OnHead() : OnRequest();

    const std::size_t room = _buffer.max_size() - _buffer.size();
    if (room == 0)
        return Refuse(part == Part::Head ? http::error::header_limit : http::error::buffer_overflow);
    const auto into = _buffer.prepare(std::min(room, part == Part::Head ? HeadReadSize : BodyReadSize));
    if (!PayForBuffer())
        return Refuse(asio::error::no_buffer_space);
    _stream.async_read_some(into, [self = shared_from_this(), part](error_code failure, std::size_t size) {
        self->_buffer.commit(size);
        if (failure)
            return self->Refuse(failure);
        self->Parse(part);
    });
}

std::string_view HttpLoop::State::Connection::Unread() const {
    return {static_cast<const char*>(_buffer.data().data()), _buffer.size()};
}

bool HttpLoop::State::Connection::PayForBuffer() {
    return _charge.HoldHead(_buffer.capacity());
}

void HttpLoop::State::Connection::OnHead() {
    const auto& head = _parser->get();
    if (std::distance(head.begin(), head.end()) > static_cast<std::ptrdiff_t>(MaxHeadLines))
        return Refuse(http::error::header_limit);
    // Framed by another coding, or by one besides chunked that no call can read, the body's end or its bytes are
    // not known, and what follows it could be taken for a request.
    if (const auto codings = head.count(http::field::transfer_encoding);
        codings > 1 || (codings == 1 && !beast::iequals(head[http::field::transfer_encoding], "chunked")))
        return Refuse(http::error::bad_transfer_encoding);
    if (const auto hosts = head.count(http::field::host); hosts > 1 || (hosts == 0 && head.version() >= 11))
        return Refuse(http::error::bad_field);
    if (beast::iequals(head[http::field::expect], "100-continue")) {
        auto going = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
        http::async_write(_stream, *going, [self = shared_from_this(), going](error_code failure, std::size_t) {
            failure ? self->_stream.close() : self->ReadBody();
        });
        return;
    }
    ReadBody();
}

void HttpLoop::State::Connection::ReadBody() {
    // The buffer would stay as small as the head was, and a large body would take a read for every 512 bytes.
    if (const auto size = _parser->content_length(); !size || *size > Charge::Allowance)
        _buffer.reserve(BodyReadSize);
    if (!PayForBuffer())
        return Refuse(asio::error::no_buffer_space);
    _parser->eager(true);
    Parse(Part::Whole);
}

void HttpLoop::State::Connection::Refuse(error_code failure) {
    if (failure == http::error::header_limit)
        Answer(Refusal(PlayFabErrorCode::InvalidParams, 431, "The request's head is larger than 16 KB or 100 lines"),
               false);
    else if (failure == http::error::body_limit)
        Answer(Refusal(PlayFabErrorCode::BodyTooLarge, 413, "The body is larger than 1 MiB"), false);
    else if (failure == asio::error::no_buffer_space)
        Answer(Refusal(PlayFabErrorCode::ServiceUnavailable, 503,
                       "The server holds as many requests as it can; try again in a moment"),
               false);
    else if (failure.category() == make_error_code(http::error::bad_target).category() &&
             failure != http::error::end_of_stream && failure != http::error::partial_message)
        Answer(Refusal(PlayFabErrorCode::InvalidParams, 400, "The request is not HTTP/1.1"), false);
    else
        _stream.close();
}

void HttpLoop::State::Connection::OnRequest() {
    auto& request = _parser->get();
    _stream.expires_never();
    error_code unknown;
    const auto local = _stream.socket().local_endpoint(unknown);
    HttpRequest asked{.Method = std::string(request.method_string()),
                      .Path = std::string(PathOf(request.target())),
                      .Body = std::move(request.body().Bytes),
                      .LocalUrl = UrlOf(local.address().to_string(), local.port())};
    for (const auto& field : request)
        asked.Headers.emplace_back(field.name_string(), field.value());
    const bool keepAlive = request.keep_alive();
    const bool isHead = request.method() == http::verb::head;

    if (request.method() != http::verb::post)
        return Answer(Handle(_state._handlers.Get, asked), keepAlive, isHead);
    _calling = true;
    asio::post(_state._workers, [self = shared_from_this(), asked = std::move(asked), keepAlive,
                                 working = asio::make_work_guard(_state._loop)]() mutable {
        HttpAnswer answer = Handle(self->_state._handlers.Post, asked);
        // Handed on whole, so that the connection always ends on the loop's thread, which owns the map it leaves.
        auto& loop = self->_state._loop;
        asio::post(loop, [self = std::move(self), answer = std::move(answer), keepAlive]() {
            self->_calling = false;
            self->Answer(answer, keepAlive);
        });
    });
}

} // namespace backline::server

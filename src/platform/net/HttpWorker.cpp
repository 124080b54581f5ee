/*
 * Runs HTTP transfers on a thread of its own with libcurl's multi interface. Start and Cancel
 * leave orders under a mutex and wake the loop; each pass takes the orders, lets libcurl move
 * bytes, finishes what is complete, then looks for stalls and progress. Results go back through
 * Scheduler::Post with the request's number. The running transfers belong to that thread alone, so
 * only the two lists of orders need the lock.
 */
#include "platform/net/HttpWorker.h"

#include "platform/reactive/Scheduler.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <list>
#include <mutex>
#include <thread>

namespace backline {
namespace {

using namespace std::chrono_literals;
using RealTime = std::chrono::steady_clock;

constexpr auto ProgressPeriod = 30ms;
constexpr std::chrono::milliseconds IdlePeriod = 1h;

template <auto Function>
struct FreeWith {
    void operator()(auto* handle) const { Function(handle); }
};

/// One request, from its options to its response.
class Transfer {
public:
    Transfer(HttpWorker::Id id, HttpRequest request) : _id(id), _request(std::move(request)) {
        Set(CURLOPT_URL, _request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https,ftp,file");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Without this libcurl may use signals for its timeouts, which does not go together with
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.Timeout.count()));
        // The backend closes a connection that has waited 10 s for its next request. One that has waited half as long
        // is not used again, so that a request never meets a close already on its way, which would now fail a POST.
        Set(CURLOPT_MAXAGE_CONN, 5L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (_request.Body) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body->size()));
            // libcurl does not copy the body but reads it from _request, which must therefore
            // outlive the handle.
            Set(CURLOPT_POSTFIELDS, _request.Body->data());
            // When a kept connection closes before any answer, libcurl sends the request again on a new one, though
            // the server may have carried it out. So a POST goes once: then it fails, and the caller learns that its
            // answer is lost.
            Set(CURLOPT_PREREQFUNCTION, &Transfer::SendsOnce);
            Set(CURLOPT_PREREQDATA, this);
            AddHeader("Content-Type: application/json");
            // Without this a large body first waits a round trip for the server's consent.
            AddHeader("Expect:");
        } else {
            // A POST carries the session ticket, which must not follow a redirect to another host.
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, 5L);
        }
        for (const auto& [name, value] : _request.Headers)
            AddHeader(fmt::format("{}: {}", name, value));
        // Set last, since the list has no head until a header is added, and libcurl keeps the
        // pointer without copying the list.
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }
    // libcurl holds `this` and a pointer into the request, so a transfer must stay at its address.
    // This also rules out moving, which is why transfers live in the nodes of a std::list.
    Transfer(const Transfer&) = delete;

    HttpWorker::Id Id() const { return _id; }
    CURL* Handle() const { return _handle.get(); }
    // Only received body bytes count as hearing something; connecting and sending use up the same
    // allowance.
    bool HasStalled() const { return RealTime::now() - _lastHeard > _request.StallTimeout; }

    void ReportProgress(const HttpWorker::Receiver& receiver) {
        if (_lastHeard <= _lastReported || RealTime::now() - _lastReported < ProgressPeriod)
            return;
        _lastReported = RealTime::now();
        curl_off_t total = 0;
        // libcurl gives -1 for an unknown length, which max turns into the 0 that ProgressCallback
        // promises.
        curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        Scheduler::Post(std::bind_front(receiver.Progressed, _id, std::ssize(_body), std::max<curl_off_t>(total, 0)));
    }

    HttpResponse TakeResponse(CURLcode result) {
        // Tested first, because libcurl itself reports just a failed write when Receive refuses
        // bytes.
        if (_tooLarge)
            return {.Error = "The response is larger than expected"};
        if (result == CURLE_ABORTED_BY_CALLBACK)
            return {.Error = "The connection closed before the answer came"};
        if (result != CURLE_OK)
            return {.Error = curl_easy_strerror(result),
                    .TimedOut = result == CURLE_OPERATION_TIMEDOUT,
                    .WasNotSent = result == CURLE_COULDNT_CONNECT || result == CURLE_COULDNT_RESOLVE_HOST ||
                                  result == CURLE_COULDNT_RESOLVE_PROXY};

        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        // A file has no status.
        HttpResponse response{.Status = status == 0 ? 200 : static_cast<int>(status), .Body = std::move(_body)};
        if (response.Status / 100 != 2) {
            response.Error = fmt::format("HTTP status {}", response.Status);
        } else if (_request.Consume) {
            try {
                // Consume runs on the network thread, so every other transfer waits for it. The
                // exchange leaves Body empty in the response.
                _request.Consume(std::exchange(response.Body, {}));
            } catch (const std::exception& failure) {
                response.Error = failure.what();
                response.ErrorType = Exception::From(failure).Type();
            }
        }
        return response;
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }
    void AddHeader(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    static int SendsOnce(void* context, char*, char*, int, int) {
        auto& self = *static_cast<Transfer*>(context);
        // The first call returns OK and sets the flag; a resend finds it set and aborts, which
        // TakeResponse reports as a lost answer.
        return std::exchange(self._isSent, true) ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        self._lastHeard = RealTime::now();
        self._tooLarge = self._body.size() + count > self._request.MaxResponseSize;
        // Taking fewer bytes than offered makes libcurl fail the transfer. With a limit of 10, a
        // body of 8 and 3 more bytes, the sum of 11 is over and the 3 are not appended.
        if (self._tooLarge)
            return 0;
        self._body.append(bytes, count);
        return count;
    }

    PendingWork _pending;
    HttpWorker::Id _id;
    HttpRequest _request;
    std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> _headers;
    // Declared after the request and the headers, so the handle is destroyed before what it points
    // to.
    std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> _handle{curl_easy_init()};
    bool _isSent = false;
    std::string _body;
    bool _tooLarge = false;
    RealTime::time_point _lastHeard = RealTime::now();
    RealTime::time_point _lastReported = _lastHeard;
};

CURLM* CreateMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

} // namespace

class HttpWorker::Loop {
public:
    explicit Loop(Receiver receiver) : _receiver(receiver) {}

    ~Loop() {
        _thread.request_stop();
        // The thread may be asleep for up to an hour. A wakeup sent just before it sleeps still
        // ends the next poll.
        curl_multi_wakeup(_multi.get());
    }

    void Start(HttpWorker::Id id, HttpRequest request) {
        const std::scoped_lock lock(_mutex);
        // The caller only builds the transfer. Adding it to the multi handle is left to the loop's
        // thread, as curl_multi_wakeup is the one multi call that other threads may make.
        _arrived.emplace_back(id, std::move(request));
        curl_multi_wakeup(_multi.get());
    }

    void Cancel(HttpWorker::Id id) {
        const std::scoped_lock lock(_mutex);
        _cancelled.push_back(id);
        curl_multi_wakeup(_multi.get());
    }

private:
    using Transfers = std::list<Transfer>;

    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            TakeOrders();
            int running = 0;
            curl_multi_perform(_multi.get(), &running);
            FinishCompleted();
            WatchRunning();
            const auto wait = _running.empty() ? IdlePeriod : ProgressPeriod;
            curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(wait.count()), nullptr);
        }
        // What is still running at the stop is dropped without a Finished.
        while (!_running.empty())
            Remove(_running.begin());
    }

    void TakeOrders() {
        const std::scoped_lock lock(_mutex);
        for (const Transfer& transfer : _arrived)
            curl_multi_add_handle(_multi.get(), transfer.Handle());
        _running.splice(_running.end(), _arrived);
        // Arrivals are taken first, so a request started and cancelled between two passes is found
        // here. An id that has already finished is not found and is ignored.
        for (const auto id : std::exchange(_cancelled, {})) {
            if (const auto transfer = std::ranges::find(_running, id, &Transfer::Id); transfer != _running.end())
                Remove(transfer);
        }
    }

    void FinishCompleted() {
        int left = 0;
        // The result is passed by value, because the message becomes invalid once Finish removes
        // the handle.
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left))
            Finish(std::ranges::find(_running, message->easy_handle, &Transfer::Handle), message->data.result);
    }

    void WatchRunning() {
        for (auto next = _running.begin(); next != _running.end();) {
            // Advanced beforehand, since Finish erases the node.
            const auto transfer = next++;
            if (transfer->HasStalled())
                Finish(transfer, CURLE_OPERATION_TIMEDOUT);
            else
                transfer->ReportProgress(_receiver);
        }
    }

    void Finish(Transfers::iterator transfer, CURLcode result) {
        Scheduler::Post(std::bind_front(_receiver.Finished, transfer->Id(), transfer->TakeResponse(result)));
        Remove(transfer);
    }

    void Remove(Transfers::iterator transfer) {
        // The handle has to leave the multi handle before the erase destroys it.
        curl_multi_remove_handle(_multi.get(), transfer->Handle());
        _running.erase(transfer);
    }

    Receiver _receiver;
    std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> _multi{CreateMulti()};
    std::mutex _mutex;
    Transfers _arrived;
    std::vector<HttpWorker::Id> _cancelled;
    Transfers _running;
    // Declared last: the thread starts when the other members exist, and its destructor, which
    // joins, runs before they are destroyed.
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

HttpWorker::HttpWorker(Receiver receiver) : _loop(std::make_unique<Loop>(receiver)) {}

HttpWorker::~HttpWorker() = default;

void HttpWorker::Start(Id id, HttpRequest request) {
    _loop->Start(id, std::move(request));
}

void HttpWorker::Cancel(Id id) {
    _loop->Cancel(id);
}

} // namespace backline

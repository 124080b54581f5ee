// backline-server in a process of its own, measured three ways. Prints one JSON line for each, and fails when one
// misses its target:
// - 32 players call it as fast as it answers; the 99th percentile of their waits is under 100 ms.
// - The same beside two clients that post bodies of 1 MiB and 95,000 keys again and again; the same target, and no
//   call fails.
// - The same beside 8 clients for each of three long lists, who post bodies of 1 MiB again and again: the keys of
//   GetUserData, a login's keys and telemetry events; the same target, and no call fails.
// - 32 clients post such bodies for 10 s: the server stays under 250 MB meanwhile, and is under 120 MB 10 s later.
// - The same beside 1,000 connections that send nothing and 500 that send a byte every 2 s, each opened again as soon
//   as the server drops it; the same target, and no call fails.
// - 10,000 connections open at once and send nothing: the server grows by less than 100 MB, and answers /health within
//   50 ms meanwhile.
// The database lies in $TMPDIR, whose disk decides most of the first two.

#include "model/functions/FunctionRecords.h"
#include "platform/base/Crypto.h"
#include "platform/base/Files.h"
#include "support/LongLists.h"
#include "support/ServerProcess.h"
#include "support/WireClient.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>

#include <fstream>
#include <future>

namespace {

using namespace backline;
using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

constexpr int Players = 32;
constexpr int ConcertsEach = 36;
constexpr double LimitMilliseconds = 100;
constexpr int KeySenders = 2;
constexpr int KeysEach = 95'000;
constexpr int ListSenders = 8;
constexpr int Crowd = 32;
constexpr auto CrowdTime = 10s;
constexpr auto Settling = 10s;
constexpr double PeakLimitMegabytes = 250;
constexpr double SettledLimitMegabytes = 120;
constexpr int Idle = 1000;
constexpr int Slow = 500;
constexpr auto SlowInterval = 2s;
constexpr int Connections = 10'000;
constexpr double HealthLimitMilliseconds = 50;
constexpr double GrowthLimitMegabytes = 100;

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values[values.size() * percent / 100];
}

double ResidentMegabytes(pid_t process) {
    double size = 0;
    double residentPages = 0;
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> size >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// A connected socket, or -1.
int Connect(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket >= 0 && connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
        return socket;
    if (socket >= 0)
        close(socket);
    return -1;
}

/// Logs in and plays through the four cities. Gives the wait for each call, and throws when one fails.
std::vector<double> Play(WireClient client) {
    std::vector<double> waits;
    const auto timed = [&](auto call) {
        const auto start = Stopwatch::now();
        call();
        waits.push_back(MillisecondsSince(start));
    };

    timed([&] { client.Login(RandomHex(8)); });
    for (int concert = 1; concert <= ConcertsEach; ++concert) {
        timed([&] { client.Function("StartPerformance", ToJson(IdInput{concert}), RandomHex(8)); });
        timed([&] { client.Function("SubmitPerformanceResult", ToJson(ScoreInput{concert, 999'999}), RandomHex(8)); });
        timed([&] { client.Call(PlayFabClientAPI::UpdateUserData, {{{"HighScore", std::to_string(concert)}}}); });
        timed([&] { client.Call(PlayFabEventsAPI::WriteTelemetryEvents, {{{"ConcertEnd", "", "{}"}}}); });
        timed([&] { client.Call(PlayFabClientAPI::GetUserInventory); });
    }
    return waits;
}

/// Prints the players' figures, and says whether they met the target.
bool PlayAll(const ServerProcess& server, std::string_view beside) {
    const auto start = Stopwatch::now();
    std::vector<std::future<std::vector<double>>> players;
    for (int player = 0; player < Players; ++player)
        players.push_back(std::async(std::launch::async, Play, WireClient{server.Url}));
    std::vector<double> waits;
    int failures = 0;
    for (auto& player : players) {
        try {
            std::ranges::copy(player.get(), std::back_inserter(waits));
        } catch (const std::exception&) {
            ++failures;
        }
    }
    const double seconds = MillisecondsSince(start) / 1000;
    if (waits.empty())
        waits.push_back(std::numeric_limits<double>::infinity());

    const double p99 = Percentile(waits, 99);
    fmt::print(R"({{"beside":"{}","players":{},"failed_players":{},"calls":{},"calls_per_second":{:.0f},)"
               R"("ms_p50":{:.1f},"ms_p99":{:.1f},"ms_max":{:.1f}}})"
               "\n",
               beside, Players, failures, waits.size(), waits.size() / seconds, Percentile(waits, 50), p99,
               *std::ranges::max_element(waits));
    std::fflush(stdout);
    return failures == 0 && p99 < LimitMilliseconds;
}

/// A login's body of many keys.
PostedBody ManyKeys() {
    std::string body = R"({"TitleId":"BLDEV","AndroidDeviceId":"many-keys")";
    for (int key = 0; key < KeysEach; ++key)
        body += fmt::format(R"(,"k{}":0)", key);
    return {PlayFabClientAPI::LoginWithAndroidDeviceID.Path, body + "}"};
}

/// Clients that have logged in and post their bodies again and again, each body by as many of them.
class Senders {
public:
    Senders(const std::string& url, std::vector<PostedBody> bodies, int count)
        : _bodies(std::move(bodies)), _count(count) {
        for (int i = 0; i < count; ++i)
            _senders.emplace_back([this, url, &body = _bodies[i % _bodies.size()]](std::stop_token stop) {
                WireClient sender{url};
                sender.Login(RandomHex(8));
                while (!stop.stop_requested())
                    ++(sender.Post(body.Path, body.Json).Code == 0 ? _unanswered : _answered);
            });
    }

    ~Senders() {
        for (auto& sender : _senders)
            sender.request_stop();
        _senders.clear();
        fmt::print(R"({{"senders":{},"bodies":{},"body_bytes":{},"answered":{},"unanswered":{}}})"
                   "\n",
                   _count, _answered + _unanswered, _bodies.front().Json.size(), _answered.load(), _unanswered.load());
    }

private:
    std::vector<PostedBody> _bodies;
    int _count;
    std::atomic<int> _answered = 0;
    std::atomic<int> _unanswered = 0;
    std::vector<std::jthread> _senders;
};

/// The crowd posts long lists for a while; prints the server's memory meanwhile and after, and says whether it met the
/// targets.
bool PostCrowd(const ServerProcess& server) {
    const double before = ResidentMegabytes(server.Id());
    double peak = before;
    {
        Senders crowd(server.Url, LongLists(), Crowd);
        for (const auto end = Stopwatch::now() + CrowdTime; Stopwatch::now() < end; std::this_thread::sleep_for(10ms))
            peak = std::max(peak, ResidentMegabytes(server.Id()));
    }
    std::this_thread::sleep_for(Settling);
    const double settled = ResidentMegabytes(server.Id());
    fmt::print(R"({{"posting":{},"server_mb_before":{:.0f},"server_mb_peak":{:.0f},"server_mb_10s_after":{:.0f}}})"
               "\n",
               Crowd, before, peak, settled);
    return peak < PeakLimitMegabytes && settled < SettledLimitMegabytes;
}

/// Connections that send nothing, and connections that send a head a byte at a time; each is opened again as soon as
/// the server drops it.
class Trickle {
public:
    Trickle(int port, int idle, int slow) : _port(port), _slow(slow) {
        for (int i = 0; i < slow + idle; ++i) {
            _sockets.push_back({.fd = Connect(port), .events = POLLIN});
            if (i < slow)
                Send(_sockets.back().fd, Head);
        }
        _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    ~Trickle() {
        _thread.request_stop();
        _thread.join();
        for (const pollfd& socket : _sockets)
            close(socket.fd);
    }

    int Reopened() const { return _reopened; }

private:
    void Run(std::stop_token stop) {
        for (int round = 0; !stop.stop_requested(); ++round) {
            poll(_sockets.data(), _sockets.size(), 20);
            for (std::size_t i = 0; i < _sockets.size(); ++i) {
                if (_sockets[i].fd >= 0 && _sockets[i].revents == 0)
                    continue;
                close(_sockets[i].fd);
                _sockets[i].fd = Connect(_port);
                ++_reopened;
                if (std::cmp_less(i, _slow))
                    Send(_sockets[i].fd, Head);
            }
            // Each slow one sends a byte every interval, a share of them in each round.
            const auto rounds = static_cast<int>(SlowInterval / 20ms);
            for (int i = round % rounds; i < _slow; i += rounds)
                Send(_sockets[i].fd, "x");
        }
    }

    static void Send(int socket, std::string_view bytes) {
        if (socket >= 0)
            send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    static constexpr std::string_view Head = "POST /Client/GetUserInventory HTTP/1.1\r\nX-Slow: ";

    int _port;
    int _slow;
    std::vector<pollfd> _sockets;
    std::atomic<int> _reopened = 0;
    std::jthread _thread;
};

/// Opens the crowd, and meanwhile asks for /health again and again. Prints the figures, and says whether they met the
/// targets.
bool OpenCrowd(const ServerProcess& server) {
    const double before = ResidentMegabytes(server.Id());
    std::atomic<bool> opened = false;
    auto healthWaits = std::async(std::launch::async, [&] {
        std::vector<double> waits;
        for (auto end = Stopwatch::now() + 1s; !opened || Stopwatch::now() < end; std::this_thread::sleep_for(5ms)) {
            const auto start = Stopwatch::now();
            httplib::Client http(server.Url);
            const auto answer = http.Get("/health");
            waits.push_back(answer && answer->status == 200 ? MillisecondsSince(start)
                                                            : std::numeric_limits<double>::infinity());
        }
        return waits;
    });

    const auto start = Stopwatch::now();
    std::vector<pollfd> crowd;
    for (int i = 0; i < Connections; ++i)
        crowd.push_back({.fd = Connect(server.Port()), .events = POLLIN});
    const double openingSeconds = MillisecondsSince(start) / 1000;
    opened = true;
    const auto waits = healthWaits.get();
    const double after = ResidentMegabytes(server.Id());

    poll(crowd.data(), crowd.size(), 0);
    const auto failed = std::ranges::count_if(crowd, [](const pollfd& socket) { return socket.fd < 0; });
    const auto refused = std::ranges::count_if(crowd, [](const pollfd& socket) { return socket.revents != 0; });
    for (const pollfd& socket : crowd)
        close(socket.fd);

    const double healthMax = *std::ranges::max_element(waits);
    fmt::print(R"({{"crowd":{},"held":{},"refused":{},"not_connected":{},"opening_s":{:.2f},"health_calls":{},)"
               R"("health_ms_p50":{:.1f},"health_ms_max":{:.1f},"server_mb_before":{:.0f},"server_mb_growth":{:.1f}}})"
               "\n",
               Connections, Connections - refused - failed, refused, failed, openingSeconds, waits.size(),
               Percentile(waits, 50), healthMax, before, after - before);
    return failed == 0 && healthMax < HealthLimitMilliseconds && after - before < GrowthLimitMegabytes;
}

} // namespace

int main() {
    // The crowd needs a file for each of its connections.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    const TemporaryDirectory folder;
    const ServerProcess server(folder.Path() / "server.db");

    bool isMet = PlayAll(server, "");
    {
        const Senders senders(server.Url, {ManyKeys()}, KeySenders);
        isMet = PlayAll(server, fmt::format("{} that post bodies of {} keys", KeySenders, KeysEach)) && isMet;
    }
    {
        const Senders senders(server.Url, LongLists(), 3 * ListSenders);
        isMet = PlayAll(server, fmt::format("{} for each of three long lists", ListSenders)) && isMet;
    }
    isMet = PostCrowd(server) && isMet;
    {
        const Trickle trickle(server.Port(), Idle, Slow);
        // The players begin shortly before the server drops the whole trickle for being too slow, which then opens
        // again at once.
        std::this_thread::sleep_for(8s);
        isMet = PlayAll(server, fmt::format("{} idle and {} slow connections", Idle, Slow)) && isMet;
        fmt::print("{{\"reopened_connections\":{}}}\n", trickle.Reopened());
    }
    isMet = OpenCrowd(server) && isMet;
    return isMet ? 0 : 1;
}

// 32 players call one server as fast as it answers. Prints one JSON line, and fails when the 99th percentile of the
// waits is 100 ms or more. The database lies in $TMPDIR, whose disk decides most of the result.

#include "model/functions/FunctionRecords.h"
#include "platform/base/Crypto.h"
#include "platform/base/Files.h"
#include "server/Server.h"
#include "support/WireClient.h"

#include <future>

namespace {

using namespace backline;
using Stopwatch = std::chrono::steady_clock;

constexpr int Players = 32;
constexpr int ConcertsEach = 36;
constexpr double LimitMilliseconds = 100;

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// Logs in and plays through the four cities. Gives the wait for each call.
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

} // namespace

int main() {
    const TemporaryDirectory folder;
    const server::Server server({.DatabaseFile = folder.Path() / "server.db"});

    const auto start = Stopwatch::now();
    std::vector<std::future<std::vector<double>>> players;
    for (int player = 0; player < Players; ++player)
        players.push_back(std::async(std::launch::async, Play, WireClient{server.Url()}));
    std::vector<double> waits;
    for (auto& player : players)
        std::ranges::copy(player.get(), std::back_inserter(waits));
    const double seconds = MillisecondsSince(start) / 1000;

    std::ranges::sort(waits);
    const double p99 = waits[waits.size() * 99 / 100];
    fmt::print(
        R"({{"players":{},"calls":{},"calls_per_second":{:.0f},"ms_p50":{:.1f},"ms_p99":{:.1f},"ms_max":{:.1f}}})"
        "\n",
        Players, waits.size(), waits.size() / seconds, waits[waits.size() / 2], p99, waits.back());
    return p99 < LimitMilliseconds ? 0 : 1;
}

#include "platform/base/Exception.h"
#include "platform/base/Files.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>

#include <malloc.h>

#include <csignal>

namespace {

using namespace backline;

void ReadAddress(std::string_view address, server::ServerOptions& options) {
    const auto read = server::ReadHostPort(address);
    if (!read)
        Throw(ExceptionType::InvalidArgument, "--listen takes HOST:PORT, not \"{}\"", address);
    options.Host = read->Host;
    options.Port = read->Port;
}

void ServeUntilStopped(const server::ServerOptions& options) {
    // An arena for every two of the 32 workers. With one for each, the server would hold what its budgets allow at
    // once as much again for every thread; with a few, the workers would wait on each other's allocations, which
    // held up every player beside a crowd of long lists.
    mallopt(M_ARENA_MAX, 16);
    // Blocked before any thread starts, so that only this one receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const server::Server server(options);
    fmt::print("Listening on {}\n", server.Url());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    std::string address = "127.0.0.1:8470";
    std::string database = DataDirectory() / "server.db";

    CLI::App program("Backline's backend. Its sign-ins and receipts prove nothing: keep it off open networks.");
    program
        .add_option("--listen", address, "Where to listen, an IPv6 host bare or in brackets; port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    program.add_option("--db", database, "The database, made when it is missing")
        ->type_name("FILE")
        ->capture_default_str();
    CLI11_PARSE(program, argc, argv);

    try {
        server::ServerOptions options{.DatabaseFile = database};
        ReadAddress(address, options);
        ServeUntilStopped(options);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "backline-server: {}\n", failure.what());
        return 1;
    }
}

#pragma once

#include "server/http/HttpLoop.h"

#include <filesystem>
#include <memory>
#include <string>

namespace backline::server {

struct ServerOptions {
    std::string Host = "127.0.0.1";
    /// 0 takes any free port.
    int Port = 0;
    std::filesystem::path DatabaseFile;
    /// The packer's output. Empty stands for the one beside the program.
    std::filesystem::path ContentFolder;
    HttpLimits Limits;
};

/// The backend, answering HTTP on threads of its own from construction until destruction. Its calendar is the
/// platform's clock.
class Server {
public:
    /// Throws, with a message of one line, when the content, the address or the database cannot be used.
    explicit Server(const ServerOptions& options);
    /// Lets the calls that have begun finish.
    ~Server();

    int Port() const;
    /// "http://host:port".
    std::string Url() const;

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

} // namespace backline::server

/*
 * Forks the server on a loopback port that the system picks, and learns the address from what the
 * server prints first. The constructor waits for that output on a pipe, so Url and Port can be
 * used as soon as it returns. The destructor kills the child and reaps it, which is why the object
 * cannot be copied.
 */
#pragma once

#include "platform/base/Exception.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace backline {

/// `backline-server` in a process of its own, which ends by kill -9, and with whatever started it.
class ServerProcess {
public:
    explicit ServerProcess(std::string databaseFile) {
        int ends[2];
        if (pipe(ends) != 0)
            Throw(ExceptionType::Io, "Cannot make a pipe: {}", std::strerror(errno));
        std::string program = ContentDirectory().parent_path() / "backline-server";
        char listen[] = "--listen=127.0.0.1:0";
        char database[] = "--db";
        char* arguments[] = {program.data(), listen, database, databaseFile.data(), nullptr};
        const pid_t parent = getpid();
        _id = fork();
        if (_id == 0) {
            // A test or benchmark that dies without its destructors must not leave its server running.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // The death signal covers a parent that dies after prctl. One that died between fork
            // and prctl shows here as a changed parent id.
            if (getppid() != parent)
                _exit(1);
            close(ends[0]);
            dup2(ends[1], STDOUT_FILENO);
            execv(program.c_str(), arguments);
            _exit(127);
        }
        const bool failure = _id < 0;
        // With this copy of the write end open, read would wait forever on a child that exits
        // without a word, as after a failed execv.
        close(ends[1]);

        char line[100] = {};
        const bool hasSpoken = read(ends[0], line, sizeof(line) - 1) > 0;
        close(ends[0]);
        if (failure || !hasSpoken)
            Throw(ExceptionType::Io, "Cannot start {}", program);
        // The address is the last word of what was read.
        Url = Split(line, " \n").back();
    }

    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    ~ServerProcess() {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }

    pid_t Id() const { return _id; }
    int Port() const { return *ParseNumber<int>(Url.substr(Url.rfind(':') + 1)); }

    std::string Url;

private:
    pid_t _id = 0;
};

} // namespace backline

#pragma once

#include "platform/net/Http.h"

#include <memory>

namespace backline {

/// The network thread. It knows requests only by number, so no callback of the game ever crosses to it.
class HttpWorker {
public:
    using Id = std::uint64_t;

    /// Called on the main thread.
    struct Receiver {
        void (*Progressed)(Id, std::int64_t received, std::int64_t total);
        void (*Finished)(Id, const HttpResponse&);
    };

    explicit HttpWorker(Receiver receiver);
    ~HttpWorker();

    void Start(Id id, HttpRequest request);
    void Cancel(Id id);

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

} // namespace backline

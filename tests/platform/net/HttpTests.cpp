#include "platform/net/Http.h"
#include "support/Frames.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using namespace std::chrono_literals;
using Manner = LoopbackServer::Manner;

HttpResponse Exchange(HttpRequest request) {
    std::optional<HttpResponse> response;
    const auto call = Http::Send(std::move(request), [&](const HttpResponse& answer) { response = answer; });
    // One frame is enough: a stepped run waits for the answer.
    StepFrames();
    return response.value();
}

TEST(Http, PostsHeadersAndBodyAndKeepsAnErrorsBody) {
    LoopbackServer server;
    const auto response = Exchange({.Url = server.Url(), .Body = "{}", .Headers = {{"X-Token", "abc"}}});
    EXPECT_FALSE(response.Succeeded());
    EXPECT_EQ(response.Status, 400);
    EXPECT_EQ(response.Body, "abc{}");
}

TEST(Http, AStalledRequestTimesOutAndACancelledOneNeverAnswers) {
    LoopbackServer server;
    server.Serve("/slow", "0123456789", Manner::Stalled);
    const auto response = Exchange({.Url = server.Url("/slow"), .Timeout = 100ms});
    EXPECT_TRUE(response.TimedOut);
    EXPECT_EQ(response.Status, 0);

    Http::Send({.Url = server.Url("/slow")}, [](const HttpResponse&) { ADD_FAILURE(); }).Dispose();
    EXPECT_TRUE(PendingWork::WaitForNone(10));
    StepFrames(2);
}

} // namespace
} // namespace backline

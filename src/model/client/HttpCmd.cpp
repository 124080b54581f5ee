/*
 * Sends the request that Init prepared and turns the response into the command's success or
 * failure. The Starting hook can end the command before anything is sent.
 */
#include "model/client/HttpCmd.h"

#include "platform/base/Log.h"
#include "platform/net/Http.h"

namespace backline {
namespace {

constexpr Logger Log{"HttpCmd"};

} // namespace

void HttpCmdBase::Execute() {
    Notifier.OnStarting();
    if (_url.empty())
        Throw(ExceptionType::General, "Url must be set via Init method");

    if (Starting() == CommandProgress::Stop) {
        // The empty body leaves Result empty, but OnOk still runs before success is reported.
        Accept({});
        return Succeed();
    }

    const auto onResponse = Step([this](const HttpResponse& response) {
        if (!response.Succeeded()) {
            Log.Error(response.Error);
            return Fail(Exception(ExceptionType::Network, response.Error));
        }
        Log.Info("Received '{}'", response.Body);
        Accept(response.Body);
        Succeed();
    });
    Http::Send({.Url = _url, .Body = _dto}, onResponse).Detach();
}

} // namespace backline

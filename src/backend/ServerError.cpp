/*
 * Looks up the localized text for a refusal code, sends it out as a game event error and returns
 * it.
 */
#include "backend/ServerError.h"

#include "core/localization/ILocalizer.h"
#include "model/contracts/Messages.h"
#include "platform/base/ServiceContainer.h"

namespace backline {

std::string ShowServerError(int code) {
    std::string text = Resolve<ILocalizer>().Get(fmt::format("PU_ServerError_{0}", code));
    ErrorReceived::Send(ErrorType::GameEvent, Exception(text));
    return text;
}

} // namespace backline

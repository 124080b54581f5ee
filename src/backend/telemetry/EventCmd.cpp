/*
 * Turns a filled `Payload` into JSON text and hands it, with the event's name, to
 * `SendTelemetryEventCmd`.
 */
#include "backend/telemetry/EventCmd.h"

#include "model/telemetry/TelemetryCmds.h"
#include "platform/base/Crypto.h"

namespace backline {

Payload& Payload::Versions() {
    const TelemetryVersions versions;
    return (*this)("cv", versions.ClientVersion)("sdv", versions.StaticDataVersion);
}

void Payload::MapJson(JsonMap& json) {
    for (auto& [name, value] : _members)
        json(name, value);
}

void EventCmd::Execute() {
    Input.Versions();
    Send();
}

void EventCmd::Send() {
    RunCmd<SendTelemetryEventCmd>(_name, ToJson(Input));
}

std::string NewGuid() {
    // `RandomHex` counts bytes, two digits each: 4 gives 8 digits, 6 gives 12.
    return fmt::format("{}-{}-{}-{}-{}", RandomHex(4), RandomHex(2), RandomHex(2), RandomHex(2), RandomHex(6));
}

} // namespace backline

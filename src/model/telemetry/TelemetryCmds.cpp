/*
 * Builds telemetry payloads as JSON and sends them through the PlayFab events API. The two
 * specialised commands only shape an input struct and hand it to SendTelemetryEventCmd, which does
 * the sending and reports the outcome. Each input holds a TelemetryVersions, whose constructor
 * reads the build's version and the static data revision, so IStaticDataLoader must be registered
 * by then.
 */
#include "model/telemetry/TelemetryCmds.h"

#include "core/settings/BuildSettings.h"
#include "model/contracts/ILocalSettings.h"
#include "model/contracts/IStaticDataLoader.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {
namespace {

constexpr Logger Log{"SendTelemetryEventCmd"};

struct FunctionFailedInput {
    std::string ErrorResponse;
    TelemetryVersions Versions;

    void MapJson(JsonMap& json) {
        Versions.MapJson(json);
        json("er", ErrorResponse);
    }
};

struct TutorialInput {
    std::string TutorialName;
    int StepNumber = 0;
    int GlobalStepNumber = 0;
    TelemetryVersions Versions;

    void MapJson(JsonMap& json) {
        json("ti", TutorialName)("sn", StepNumber)("gsn", GlobalStepNumber);
        Versions.MapJson(json);
    }
};

} // namespace

TelemetryVersions::TelemetryVersions()
    : ClientVersion(ClientSettings::GetOrCreateBuildSettings().Version),
      StaticDataVersion(Resolve<IStaticDataLoader>().CurrentRevision()) {}

void TelemetryVersions::MapJson(JsonMap& json) {
    json("cv", ClientVersion)("sdv", StaticDataVersion);
}

SendTelemetryEventCmd::SendTelemetryEventCmd(std::string name, std::string jsonPayload)
    : SendTelemetryEventCmd(std::move(name), std::vector{std::move(jsonPayload)}) {}

SendTelemetryEventCmd::SendTelemetryEventCmd(std::string name, std::vector<std::string> jsonPayloads)
    : _name(std::move(name)), _jsonPayloads(std::move(jsonPayloads)) {}

void SendTelemetryEventCmd::Execute() {
    Notifier.OnStarting();
    // One event per payload, all with the same name and namespace; each takes its own timestamp
    // here, not when the command was made.
    WriteEventsRequest request;
    for (const std::string& payload : _jsonPayloads)
        request.Events.push_back({_name, Namespace, payload, Clock::UtcNow()});

    const auto onError = Step([this](const PlayFabError& error) {
        Log.Error("Failed to send telemetry event: '{0}'. Code: {1}, message: {2}", _name, error.ErrorName(),
                  error.ErrorMessage);
        Fail(fmt::format("{0}: {1}", error.ErrorName(), error.ErrorMessage));
    });
    PlayFabEventsAPI::WriteTelemetryEvents(request, Step([this](const EmptyRecord&) { Succeed(); }), onError);
}

void SendFunctionFailedEventCmd::Execute() {
    // The braces set only the error text; Versions is default-constructed, which reads the current
    // versions at this point.
    RunCmd<SendTelemetryEventCmd>("onFunctionFail", ToJson(FunctionFailedInput{_errorResponse}));
}

void SendTutorialTelemetryEventCmd::Execute() {
    // Read before sending, so the event carries the counter as it stood: with 4 stored, the event
    // says 4 and success then stores 5.
    const TutorialInput input{std::string(EnumName(_tutorialName)), _step,
                              Resolve<ILocalSettings>().GlobalTutorialStep()};
    // Runs only after success, so a failed send leaves the counter unchanged. It reads the
    // settings again instead of adding to the number that was sent.
    const auto countStep = [] {
        auto& settings = Resolve<ILocalSettings>();
        settings.SetGlobalTutorialStep(settings.GlobalTutorialStep() + 1);
    };
    MakeCmd<SendTelemetryEventCmd>("tutorial", ToJson(input))->IfOk(countStep).Execute();
}

} // namespace backline

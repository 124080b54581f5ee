#pragma once

#include "model/commands/CmdBase.h"
#include "model/data/Enums.h"

namespace backline {

class JsonMap;

/// What nearly every event's payload carries. It holds the versions of the moment at which it is made.
struct TelemetryVersions {
    TelemetryVersions();

    /// The whole version of the build.
    std::string ClientVersion;
    /// The cached revision; -1 for none.
    int StaticDataVersion;

    void MapJson(JsonMap& json);
};

/// Sends events of one name in one request. Nothing is retried: what fails is logged and lost.
class SendTelemetryEventCmd : public CmdBase {
public:
    static constexpr char Namespace[] = "custom.unity";

    SendTelemetryEventCmd(std::string name, std::string jsonPayload);
    SendTelemetryEventCmd(std::string name, std::vector<std::string> jsonPayloads);

    void Execute() override;

private:
    std::string _name;
    std::vector<std::string> _jsonPayloads;
};

/// An attempt at a backend function was lost in transport. Reports nothing.
class SendFunctionFailedEventCmd : public CmdBase {
public:
    explicit SendFunctionFailedEventCmd(std::string errorResponse) : _errorResponse(std::move(errorResponse)) {}

    void Execute() override;

private:
    std::string _errorResponse;
};

/// A tutorial's step was completed. The device's step counter moves on once the backend has it. Reports nothing.
class SendTutorialTelemetryEventCmd : public CmdBase {
public:
    SendTutorialTelemetryEventCmd(TutorialName tutorialName, int step) : _tutorialName(tutorialName), _step(step) {}

    void Execute() override;

private:
    TutorialName _tutorialName;
    int _step;
};

} // namespace backline

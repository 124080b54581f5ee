#include "model/client/FunctionEnvelope.h"
#include "server/functions/Functions.h"

#include <chrono>

namespace backline::server {

namespace {

/// From the input's JSON text to the output's.
using Function = std::function<std::string(Call&, std::string_view)>;

template <class Input, class Output>
Function Typed(Output (*function)(Call&, const Input&)) {
    return [function](Call& call, std::string_view text) {
        const auto input = TryFromJson<Input>(text.empty() ? "{}" : text);
        Require(input.has_value(), FunctionCode::InvalidInput);
        return ToJson(function(call, *input));
    };
}

ServerTimeOutput GetServerTime(Call& call, const EmptyRecord&) {
    return {call.Now.UnixSeconds()};
}

const Function& FindFunction(const std::string& name) {
    using namespace Functions;
    static const std::map<std::string, Function> functions = {
        {"GetServerTime", Typed(GetServerTime)},
        {"StartPerformance", Typed(StartPerformance)},
        {"ResumePerformance", Typed(ResumePerformance)},
        {"SubmitPerformanceResult", Typed(SubmitPerformanceResult)},
        {"StartBattleOfTheBandsPerformance", Typed(StartBattleOfTheBandsPerformance)},
        {"SubmitBattleOfTheBandsResult", Typed(SubmitBattleOfTheBandsResult)},
        {"OpenDailyChest", Typed(OpenDailyChest)},
        {"OpenGachas", Typed(OpenGachas)},
        {"SellSong", Typed(SellSong)},
        {"UpgradeSongLibrary", Typed(UpgradeSongLibrary)},
        {"UsePerformerShards", Typed(UsePerformerShards)},
        {"UnlockCollectable", Typed(UnlockCollectable)},
        {"AddStarCollectablePiece", Typed(AddStarCollectablePiece)},
    };
    const auto function = functions.find(name);
    Require(function != functions.end(), PlayFabErrorCode::InvalidParams, "There is no such function");
    return function->second;
}

ServerResult Refused(const FunctionRefusal& refusal) {
    return {static_cast<int>(refusal.Code), refusal.Output};
}

ServerResult Run(Call& call, const Function& function, std::string_view input) {
    Player before = call.Caller;
    try {
        return {ServerResult::Ok, function(call, input)};
    } catch (const FunctionRefusal& refusal) {
        call.Caller = std::move(before);
        return Refused(refusal);
    }
}

ExecuteFunctionResult ExecuteFunction(Call& call, const ExecuteFunctionRequest& request) {
    const auto began = std::chrono::steady_clock::now();
    const Function& function = FindFunction(request.FunctionName);
    const auto parameters = TryFromJson<ServerParams>(request.FunctionParameter);
    const auto outcome =
        parameters ? Run(call, function, parameters->Data.Text) : Refused({FunctionCode::InvalidInput});

    const auto took = (std::chrono::steady_clock::now() - began) / std::chrono::milliseconds(1);
    return {request.FunctionName, static_cast<int>(took), {ToJson(outcome)}};
}

/// The same functions without their envelopes, so that a refusal has to be the call's own.
ExecuteCloudScriptResult ExecuteCloudScript(Call& call, const ExecuteCloudScriptRequest& request) {
    const ServerResult outcome = Run(call, FindFunction(request.FunctionName), request.FunctionParameter.Text);
    Require(outcome.Code == ServerResult::Ok, PlayFabErrorCode::InvalidParams,
            fmt::format("The function refused with code {}", *outcome.Code));
    return {request.FunctionName, {*outcome.Result}};
}

} // namespace

void AddFunctionCalls(Routes& routes) {
    routes.Add(PlayFabCloudScriptAPI::ExecuteFunction, ExecuteFunction);
    routes.Add(PlayFabClientAPI::ExecuteCloudScript, ExecuteCloudScript);
}

} // namespace backline::server

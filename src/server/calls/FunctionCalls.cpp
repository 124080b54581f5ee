/*
 * Runs game functions by name for two calls that differ in their envelope. Work is split in two:
 * the function is looked up and its input parsed while the body is read, which yields a Ready, and
 * the Ready runs later against the Call. Run turns a FunctionRefusal into a result code and
 * restores the player. ExecuteFunction passes that code on inside a successful call, whereas
 * ExecuteCloudScript turns it into a refusal of the call.
 */
#include "model/client/FunctionEnvelope.h"
#include "server/functions/Functions.h"

#include <chrono>

namespace backline::server {

namespace {

/// A function on the input that was read for it: gives the output's JSON text. Throws FunctionRefusal.
using Ready = std::function<std::string(Call&)>;
/// Reads a function's input from its JSON text, before the call waits in line.
using Function = std::function<Ready(std::string_view)>;

// Throws only when run, so that Run catches it and reports a code. Thrown during reading, it would
// be outside Run's reach.
Ready InvalidInput() {
    return [](Call&) -> std::string { throw FunctionRefusal{FunctionCode::InvalidInput}; };
}

template <class Input, class Output>
Function Typed(Output (*function)(Call&, const Input&)) {
    return [function](std::string_view text) -> Ready {
        // Empty text is read as an empty object, so a function can be called without input. Input
        // beyond the bounds does not become InvalidInput: ReadSent throws a CallRefusal, which
        // fails the call itself.
        auto input = ReadSent<Input>(text.empty() ? "{}" : text);
        if (!input)
            return InvalidInput();
        return [function, input = std::move(*input)](Call& call) { return ToJson(function(call, input)); };
    };
}

ServerTimeOutput GetServerTime(Call& call, const EmptyRecord&) {
    return {call.Now.UnixSeconds()};
}

const Function& FindFunction(const std::string& name) {
    using namespace Functions;
    // Bodies are read on the callers' threads, so several may get here at once; a static local is
    // initialized exactly once even then. The map is const, so the returned reference stays valid.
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

ServerResult Run(Call& call, const Ready& function) {
    // Functions change the player in place, so this copy is what makes a refusal leave the player
    // unchanged. Only the player is restored; a CallRefusal is not caught and ends the whole call.
    Player before = call.Caller;
    try {
        return {ServerResult::Ok, function(call)};
    } catch (const FunctionRefusal& refusal) {
        call.Caller = std::move(before);
        return Refused(refusal);
    }
}

std::function<ExecuteFunctionResult(Call&)> ExecuteFunction(const ExecuteFunctionRequest& request) {
    const Function& function = FindFunction(request.FunctionName);
    // The parameter is an envelope whose Data holds the function's own input as JSON text, hence
    // the second read inside the function.
    const auto parameters = ReadSent<ServerParams>(request.FunctionParameter);
    Ready ready = parameters ? function(parameters->Data.Text) : InvalidInput();
    // The request is gone by the time this runs, so the name and the parsed input are held by
    // value.
    return [name = request.FunctionName, ready = std::move(ready)](Call& call) -> ExecuteFunctionResult {
        // Measures the function alone, without the wait in line. The division drops fractions, so
        // 1.9 ms is reported as 1.
        const auto began = std::chrono::steady_clock::now();
        const ServerResult outcome = Run(call, ready);
        const auto took = (std::chrono::steady_clock::now() - began) / std::chrono::milliseconds(1);
        return {name, static_cast<int>(took), {ToJson(outcome)}};
    };
}

/// The same functions without their envelopes, so that a refusal has to be the call's own.
std::function<ExecuteCloudScriptResult(Call&)> ExecuteCloudScript(const ExecuteCloudScriptRequest& request) {
    // The captures are evaluated right here, so an unknown name or oversized input is noticed
    // before the call waits in line.
    return [name = request.FunctionName,
            ready = FindFunction(request.FunctionName)(request.FunctionParameter.Text)](Call& call) {
        const ServerResult outcome = Run(call, ready);
        // The message is built even on success, which is fine because Run sets Code either way.
        Require(outcome.Code == ServerResult::Ok, PlayFabErrorCode::InvalidParams,
                fmt::format("The function refused with code {}", *outcome.Code));
        return ExecuteCloudScriptResult{name, {*outcome.Result}};
    };
}

} // namespace

void AddFunctionCalls(Routes& routes) {
    // AddPrepared rather than Add, because parsing the request still leaves the function's input
    // inside it to be read.
    routes.AddPrepared(PlayFabCloudScriptAPI::ExecuteFunction, ExecuteFunction);
    routes.AddPrepared(PlayFabClientAPI::ExecuteCloudScript, ExecuteCloudScript);
}

} // namespace backline::server

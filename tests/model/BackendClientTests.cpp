/*
 * Makes one GetTitleData call per scripted HTTP answer and reduces whatever comes back to a
 * string. Both callbacks append to that string, so a call that ended in both would match no case.
 */
#include "support/Frames.h"
#include "support/ScriptedBackend.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

std::string OutcomeOfACall() {
    std::string outcome;
    PlayFabClientAPI::GetTitleData(
        {}, [&](const GetTitleDataResult&) { outcome += "result"; },
        [&](const PlayFabError& error) { outcome += fmt::format("{} {}", error.HttpCode, error.ErrorName()); });
    EXPECT_TRUE(StepUntil([&] { return !outcome.empty(); }));
    return outcome;
}

TEST(BackendClient, WhateverComesBackEndsInOneOfTheTwoCallbacks) {
    // Status 200 alone does not make a result: a body of the wrong shape, or no JSON, becomes
    // JsonParseError and keeps the 200.
    const std::pair<ScriptedBackend::Answer, std::string> cases[] = {
        {ScriptedBackend::Data(R"({"Data":{"a":"b"}})"), "result"},
        {ScriptedBackend::Data(R"({"Data":[1]})"), "200 JsonParseError"},
        {{200, R"({"code":200})"}, "200 JsonParseError"},
        {{200, "<html>Sign in to this network</html>"}, "200 JsonParseError"},
        {{502, "<html>Bad gateway</html>"}, "502 ServiceUnavailable"},
        {ScriptedBackend::Error(400, PlayFabErrorCode::AccountBanned), "400 AccountBanned"},
        {ScriptedBackend::Error(400, PlayFabErrorCode{4242}), "400 4242"},
    };
    for (const auto& [answer, outcome] : cases) {
        ScriptedBackend backend;
        backend.Script(PlayFabClientAPI::GetTitleData.Path, {answer});
        EXPECT_EQ(OutcomeOfACall(), outcome) << answer.Body;
    }
    // The last scripted backend went with its loop pass, so nothing answers this call and the code
    // is 0.
    EXPECT_EQ(OutcomeOfACall(), "0 ConnectionError");
}

} // namespace
} // namespace backline

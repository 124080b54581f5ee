/*
 * Checks that the server limits every list and object a request can carry, and names the member
 * that is too long. Each request is described by a blank, the JSON of its input with all lists
 * empty, and the test fills one of them at a time, first one item beyond the bound and then
 * exactly to it. Plain routes bring their own blanks; cloud functions get theirs from a default
 * input and are wrapped into the body that calls a function.
 */
#include "server/ServerFixture.h"
#include "server/functions/Functions.h"

#include <regex>

namespace backline::server {
namespace {

using Bounds = ServerFixture;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

/// A list or an object inside a request, by the member that holds it.
struct Filled {
    std::string Member;
    /// The request's blank, with that one holding so many items.
    std::string Json;
};

/// One for each empty list and object in `blank`.
std::vector<Filled> EachListFilled(const std::string& blank, std::size_t count) {
    static const std::regex empty(R"re("(\w+)":(\[\]|\{\}))re");
    std::vector<Filled> filled;
    for (auto match = std::sregex_iterator(blank.begin(), blank.end(), empty); match != std::sregex_iterator();
         ++match) {
        const bool isList = (*match)[2] == "[]";
        std::vector<std::string> items;
        // Object keys are numbered so that they differ, since repeated keys could collapse into
        // fewer members than the count asks for.
        for (std::size_t i = 0; i < count; ++i)
            items.push_back(isList ? "null" : fmt::format(R"("{}":null)", i));
        const std::string joined = fmt::to_string(fmt::join(items, ","));
        const std::string list = isList ? "[" + joined + "]" : "{" + joined + "}";
        filled.push_back(
            {(*match)[1], fmt::format(R"({}"{}":{}{})", blank.substr(0, match->position()), (*match)[1].str(), list,
                                      blank.substr(match->position() + match->length()))});
    }
    return filled;
}

/// What a call reads, as a blank with every list empty, and how the call's body holds it.
struct Request {
    std::string Path;
    std::string Blank;
    // Turns the filled blank into the body to post. A plain route posts it as it is.
    std::function<std::string(const std::string&)> Body = std::identity{};
};

// The function pointer is there only for its type: Input is deduced from it, so the blank follows
// the function's own signature, and the function itself is not called here.
template <class Input, class Output>
Request FunctionRequest(const std::string& name, Output (*)(Call&, const Input&)) {
    return {std::string(PlayFabCloudScriptAPI::ExecuteFunction.Path), ToJson(Input{}),
            [name](const std::string& input) {
                // The input travels as text inside the request, under "d", so its quotes are
                // escaped in the body that is sent.
                return ToJson(ExecuteFunctionRequest{name, fmt::format(R"({{"d":{}}})", input)});
            }};
}

TEST_F(Bounds, EveryListThatACallReadsIsBoundedAndABodyBeyondItIsRefusedByName) {
    std::vector<Request> requests;
    const Routes routes = AllRoutes();
    for (const auto& [path, route] : routes.All())
        requests.push_back({std::string(path), route.Blank});
    using namespace Functions;
    for (Request function : {
             FunctionRequest("StartPerformance", StartPerformance),
             FunctionRequest("ResumePerformance", ResumePerformance),
             FunctionRequest("SubmitPerformanceResult", SubmitPerformanceResult),
             FunctionRequest("StartBattleOfTheBandsPerformance", StartBattleOfTheBandsPerformance),
             FunctionRequest("SubmitBattleOfTheBandsResult", SubmitBattleOfTheBandsResult),
             FunctionRequest("OpenDailyChest", OpenDailyChest),
             FunctionRequest("OpenGachas", OpenGachas),
             FunctionRequest("SellSong", SellSong),
             FunctionRequest("UpgradeSongLibrary", UpgradeSongLibrary),
             FunctionRequest("UsePerformerShards", UsePerformerShards),
             FunctionRequest("UnlockCollectable", UnlockCollectable),
             FunctionRequest("AddStarCollectablePiece", AddStarCollectablePiece),
         })
        requests.push_back(std::move(function));

    std::set<std::string> bounded;
    for (const Request& request : requests) {
        for (const auto& [member, json] : EachListFilled(request.Blank, SentBounds.Items + 1)) {
            SCOPED_TRACE(request.Path + " " + member);
            const BackendReply reply = Client.Post(request.Path, request.Body(json));
            EXPECT_EQ(reply.Code, 400);
            EXPECT_THAT(reply.ErrorMessage.value_or(""),
                        HasSubstr(fmt::format(R"("{}" may hold at most {} items)", member, SentBounds.Items)));
            bounded.insert(member);
        }
        for (const auto& [member, json] : EachListFilled(request.Blank, SentBounds.Items)) {
            SCOPED_TRACE(request.Path + " " + member + " at its bound");
            // The null items may still be refused for some other reason; at the bound it only
            // matters that the number of items is not the complaint.
            EXPECT_THAT(Client.Post(request.Path, request.Body(json)).ErrorMessage.value_or(""),
                        Not(HasSubstr("at most")));
        }
    }
    // Guards against passing on nothing: if a blank lost its empty list, the loops above would
    // skip it silently.
    EXPECT_THAT(bounded, IsSupersetOf({"Keys", "TitleDataKeys", "UserReadOnlyDataKeys", "UserDataKeys", "Data",
                                       "Events", "ids", "s"}));
}

} // namespace
} // namespace backline::server

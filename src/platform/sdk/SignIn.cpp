/*
 * Stands in for two sign-in providers and hands out a token kept on disk for each. Start puts a
 * sheet to the player and RefreshToken asks nothing, but both end in Grant, which first takes an
 * injected fault and otherwise records the session. Callbacks are posted and don't run inside the
 * call that takes them.
 */
#include "platform/sdk/SignIn.h"

#include "platform/base/Global.h"
#include "platform/reactive/Scheduler.h"
#include "platform/sdk/ServiceFiles.h"
#include "platform/sdk/StandInSheets.h"

namespace backline::sdk {
namespace {

struct Providers {
    SignIn Facebook{"Facebook"};
    SignIn GooglePlay{"Google Play"};
};

} // namespace

SignIn& SignIn::Facebook() {
    return RunGlobal<Providers>().Facebook;
}

SignIn& SignIn::GooglePlay() {
    return RunGlobal<Providers>().GooglePlay;
}

void SignIn::Initialize(std::function<void()> done) {
    Scheduler::Post([this, done = std::move(done)] {
        _initialized = !Faults.Initialize.Take();
        if (done)
            done();
    });
}

// A cancel doesn't reach Grant, so an armed Start fault waits for the next real sign-in.
void SignIn::Start(std::function<void(const SignInResult&)> done) {
    const Sheet sheet{.Kind = SheetKind::SignIn, .Subject = _provider, .Outcomes = {"SignIn", "Cancel"}};
    StandInSheets::Instance().Ask(sheet, [this, done = std::move(done)](std::string_view outcome) {
        done(outcome == "SignIn" ? Grant(Faults.Start) : SignInResult{});
    });
}

void SignIn::RefreshToken(std::function<void(const SignInResult&)> done) {
    Scheduler::Post([this, done = std::move(done)] { done(Grant(Faults.Refresh)); });
}

SignInResult SignIn::Grant(Fault& fault) {
    if (auto error = fault.Take())
        return {.Error = std::move(error)};
    try {
        // "Google Play" becomes "google-play-token", which keeps the two providers' files apart.
        const auto file = ReplaceAll(ToLower(_provider), " ", "-") + "-token";
        // An empty token still counts as present: IsSignedIn is then true while Token returns "".
        const auto token = Faults.EmptyToken.Take() ? "" : KeptToken(file);
        if (!Faults.NeverSettles.Take())
            _token = token;
        return {.Token = token};
    } catch (const std::exception& failure) {
        return {.Error = failure.what()};
    }
}

} // namespace backline::sdk

#pragma once

#include "platform/sdk/backend/BackendClient.h"
#include "server/Refusal.h"
#include "server/data/TitleData.h"
#include "server/player/Holdings.h"
#include "server/storage/Storage.h"

namespace backline::server {

/// What a handler works with, inside its call's transaction.
struct Call {
    const GameData& Data;
    TitleData& Titles;
    Storage& Tables;
    Random& Dice;
    /// In whole seconds, as every stored time is.
    DateTime Now;
    std::string ContentUrl;
    /// The ticket's holder, or whom a login found. Saved when the handler returns.
    Player Caller;

    Holdings Owned() { return {Data, Caller, Now, Dice}; }
};

/// The handlers of the calls, by path. A call's body is read before it waits in line with the others, which are
/// answered one after another, so that a large body holds up no other call.
class Routes {
public:
    /// A call whose body has been read: gives the answer's data. Throws CallRefusal.
    using Prepared = std::function<std::string(Call&)>;

    struct Route {
        bool NeedsTicket = true;
        /// From the body to what answers it. Throws CallRefusal.
        std::function<Prepared(std::string_view)> Read;
        /// The request with each member at its default, as JSON: every list and object that the call reads, empty.
        std::string Blank;

        /// As `Read`, with what it throws thrown when the call is answered, after the ticket has been checked.
        Prepared Prepare(std::string_view body) const {
            try {
                return Read(body);
            } catch (...) {
                return [failure = std::current_exception()](Call&) -> std::string { std::rethrow_exception(failure); };
            }
        }
    };

    template <class Request, class Result>
    void Add(BackendCall<Request, Result> declared,
             std::type_identity_t<std::function<Result(Call&, const Request&)>> handler) {
        AddPrepared(declared, [handler](Request request) {
            return [handler, request = std::move(request)](Call& call) { return handler(call, request); };
        });
    }

    /// For a call whose request holds more to read: `prepare` reads it, and gives what answers the call.
    template <class Request, class Result>
    void AddPrepared(BackendCall<Request, Result> declared,
                     std::type_identity_t<std::function<std::function<Result(Call&)>(Request)>> prepare) {
        _routes[declared.Path] = {!std::derived_from<Request, LoginRequest>,
                                  [prepare](std::string_view body) -> Prepared {
                                      return [answer = prepare(Parse<Request>(body))](Call& call) {
                                          return ToJson(answer(call));
                                      };
                                  },
                                  ToJson(Request{})};
    }

    const Route* Find(std::string_view path) const {
        const auto route = _routes.find(path);
        return route == _routes.end() ? nullptr : &route->second;
    }

    const std::map<std::string_view, Route>& All() const { return _routes; }

private:
    template <class Request>
    static Request Parse(std::string_view body) {
        auto request = ReadSent<Request>(body);
        Require(request.has_value(), PlayFabErrorCode::InvalidParams,
                "The body is not a JSON object with the members and types of this call");
        return std::move(*request);
    }

    std::map<std::string_view, Route> _routes;
};

/// Every call that the server answers.
Routes AllRoutes();

void AddAccountCalls(Routes& routes);
void AddDataCalls(Routes& routes);
void AddShopCalls(Routes& routes);
void AddLeaderboardCalls(Routes& routes);
void AddFunctionCalls(Routes& routes);

/// The entries with those keys; all of them for no keys.
UserDataMap SelectUserData(const StringMap& data, const std::vector<std::string>& keys);

} // namespace backline::server

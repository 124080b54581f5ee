/*
 * Answers the calls that log a player in, link or unlink credentials, and describe the account.
 * Each login route wraps its device id or token in a Credential and goes through Login, which
 * finds or creates the account, pays battle prizes that have come due, and only then issues the
 * ticket and collects the requested data. The handlers work on call.Caller, which is saved after
 * they return, while links and tickets go through call.Tables. A failed Require throws, which
 * takes the whole call back, so no handler undoes its own steps.
 */
#include "core/settings/Const.h"
#include "model/rules/ItemIds.h"
#include "platform/base/Crypto.h"
#include "server/battles/BattleEvents.h"
#include "server/calls/Call.h"

namespace backline::server {

namespace {

using enum CredentialKind;
using enum PlayFabErrorCode;

// Without this, every client that sent a blank id would present the same credential and end up in
// one shared account.
void Check(const Credential& credential) {
    Require(!Trim(credential.Secret).empty(), InvalidParams, "The device id or token is missing");
}

// A sign-in that is not linked leaves its member at the default.
UserAccountInfo AccountInfo(Call& call) {
    UserAccountInfo info{.PlayFabId = call.Caller.Id};
    if (const auto id = call.Tables.LinkedId(call.Caller, Facebook))
        info.FacebookInfo = {*id};
    if (const auto id = call.Tables.LinkedId(call.Caller, Google))
        info.GoogleInfo = {*id};
    return info;
}

// Fills only the parts whose flag is set; the rest stay at their defaults. Key lists narrow a part
// down, and for the two kinds of user data an empty list means all of it.
GetPlayerCombinedInfoResultPayload CombinedInfo(Call& call, const GetPlayerCombinedInfoRequestParams& asked) {
    GetPlayerCombinedInfoResultPayload info;
    if (asked.GetUserAccountInfo)
        info.AccountInfo = AccountInfo(call);
    if (asked.GetTitleData)
        info.TitleData = call.Titles.Read(asked.TitleDataKeys, call.Now, call.ContentUrl);
    if (asked.GetUserData)
        info.UserData = SelectUserData(call.Caller.Data, asked.UserDataKeys);
    if (asked.GetUserReadOnlyData)
        info.UserReadOnlyData = SelectUserData(call.Caller.ReadOnlyData(), asked.UserReadOnlyDataKeys);
    if (asked.GetUserInventory)
        info.UserInventory = call.Caller.Inventory;
    if (asked.GetUserVirtualCurrency)
        info.UserVirtualCurrency = call.Caller.Balances;
    return info;
}

void CreateAccount(Call& call, const std::string& title, const Credential& credential) {
    // Has to be set before the two steps below: Grant adds to this player, and Link ties the
    // credential to it. Energy starts at the regeneration maximum, counted from now.
    call.Caller = {
        .Id = RandomHex(8),
        .Title = title,
        .Balances = {{CurrencyCode::Unity, 0},
                     {CurrencyCode::Gems, 0},
                     {CurrencyCode::Energy, call.Data.Static.EnergySystemInfo.MaxEnergyForRegen}},
        .EnergyTime = call.Now.UnixSeconds(),
    };
    call.Owned().Grant(GameData::NewAccountContainer);
    call.Tables.Link(call.Caller, credential);
}

void PayBattlePrizes(Call& call) {
    // Moves entries of ended events into OwedPrizes, so that the loop below pays them in this same
    // login.
    BattleEvents::CloseEnded(call.Data.Static, call.Caller, call.Now);
    // PaidPrizes therefore lists only what the latest login paid, not a history.
    call.Caller.PaidPrizes.clear();
    // The exchange empties the debt before anything is granted, so a prize is not paid again at
    // the next login, and the loop runs over a list that no grant can change.
    for (const auto& prize : std::exchange(call.Caller.OwedPrizes, {})) {
        // A prize that an update has removed must not lock its winner out.
        if (call.Data.FindItem(prize)) {
            call.Owned().Grant(prize);
            call.Caller.PaidPrizes.push_back(prize);
        }
    }
}

LoginResult Login(Call& call, const LoginRequest& request, const Credential& credential) {
    const auto& title = request.TitleId;
    Require(title == Const::TitleID_DevServer || title == Const::TitleID_StageServer ||
                title == Const::TitleID_ProdServer,
            InvalidTitleId, "This server has no such title");
    Check(credential);

    // The lookup is per title, so one device can have a separate account in each.
    const auto owner = call.Tables.OwnerOf(title, credential);
    Require(owner || request.CreateAccount, AccountNotFound, "No account is linked to this login");
    if (owner)
        call.Caller = call.Tables.LoadPlayer(*owner);
    else
        CreateAccount(call, title, credential);
    // Must come before CombinedInfo below, or the inventory and balances sent with the login would
    // lack the prizes just paid.
    PayBattlePrizes(call);

    return {
        .PlayFabId = call.Caller.Id,
        .SessionTicket = call.Tables.IssueTicket(call.Caller),
        .NewlyCreated = !owner,
        .EntityToken = {{call.Caller.Id, "player"}},
        .InfoResultPayload = CombinedInfo(call, request.InfoRequestParameters),
    };
}

// A credential with no owner falls back to the caller's own id, so it compares equal and counts as
// free, as does one the caller already holds.
bool BelongsToAnother(Call& call, const Credential& credential) {
    return call.Tables.OwnerOf(call.Caller.Title, credential).value_or(call.Caller.Id) != call.Caller.Id;
}

/// A player may have any number of devices.
EmptyRecord LinkDevice(Call& call, const Credential& device, bool force) {
    Check(device);
    // A device already linked to the caller passes even without force.
    Require(force || !BelongsToAnother(call, device), LinkedDeviceAlreadyClaimed, "The device has another account");
    call.Tables.Link(call.Caller, device);
    return {};
}

/// A player has one sign-in of each kind.
EmptyRecord LinkSignIn(Call& call, const Credential& signIn, bool force) {
    Check(signIn);
    if (!force) {
        Require(!BelongsToAnother(call, signIn), LinkedAccountAlreadyClaimed, "The sign-in has another account");
        // The check above has ruled out other owners, so an owner found here is the caller and
        // linking the same sign-in again is allowed. Otherwise the caller must have none of this
        // kind yet.
        Require(call.Tables.OwnerOf(call.Caller.Title, signIn) || !call.Tables.LinkedId(call.Caller, signIn.Kind),
                AccountAlreadyLinked, "The account has another sign-in of this kind");
    }
    // Removing the old sign-in first keeps the player at one of each kind, also when force skipped
    // the checks.
    call.Tables.Unlink(call.Caller, signIn.Kind);
    call.Tables.Link(call.Caller, signIn);
    return {};
}

EmptyRecord Unlink(Call& call, CredentialKind kind) {
    Require(call.Tables.LinkedId(call.Caller, kind).has_value(), AccountNotLinked, "The account has no such sign-in");
    call.Tables.Unlink(call.Caller, kind);
    return {};
}

} // namespace

void AddAccountCalls(Routes& routes) {
    using namespace PlayFabClientAPI;

    // Login requests derive from LoginRequest, from which Routes concludes that these calls need
    // no ticket. The other routes here do need one, and find its holder in call.Caller.
    routes.Add(LoginWithAndroidDeviceID, [](Call& call, const auto& request) {
        return Login(call, request, {AndroidDevice, request.AndroidDeviceId});
    });
    routes.Add(LoginWithIOSDeviceID, [](Call& call, const auto& request) {
        return Login(call, request, {IosDevice, request.DeviceId});
    });
    routes.Add(LoginWithFacebook, [](Call& call, const auto& request) {
        return Login(call, request, {Facebook, request.AccessToken});
    });
    routes.Add(LoginWithGoogleAccount, [](Call& call, const auto& request) {
        return Login(call, request, {Google, request.ServerAuthCode});
    });

    routes.Add(LinkAndroidDeviceID, [](Call& call, const auto& request) {
        return LinkDevice(call, {AndroidDevice, request.AndroidDeviceId}, request.ForceLink);
    });
    routes.Add(LinkIOSDeviceID, [](Call& call, const auto& request) {
        return LinkDevice(call, {IosDevice, request.DeviceId}, request.ForceLink);
    });
    routes.Add(LinkFacebookAccount, [](Call& call, const auto& request) {
        return LinkSignIn(call, {Facebook, request.AccessToken}, request.ForceLink);
    });
    routes.Add(LinkGoogleAccount, [](Call& call, const auto& request) {
        return LinkSignIn(call, {Google, request.ServerAuthCode}, request.ForceLink);
    });
    routes.Add(UnlinkFacebookAccount, [](Call& call, EmptyRecord) { return Unlink(call, Facebook); });
    routes.Add(UnlinkGoogleAccount, [](Call& call, EmptyRecord) { return Unlink(call, Google); });

    routes.Add(GetAccountInfo, [](Call& call, const auto& request) {
        // An empty id stands for the caller.
        Require(request.PlayFabId.empty() || request.PlayFabId == call.Caller.Id, NotAuthorized,
                "The ticket is not that player's");
        return GetAccountInfoResult{AccountInfo(call)};
    });
}

} // namespace backline::server

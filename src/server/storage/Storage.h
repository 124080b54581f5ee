#pragma once

#include "platform/base/DiskReserve.h"
#include "platform/sdk/backend/GameCalls.h"
#include "server/player/Player.h"
#include "server/storage/Database.h"

namespace backline::server {

enum class CredentialKind { AndroidDevice, IosDevice, Facebook, Google };
BACKLINE_ENUM(CredentialKind, AndroidDevice, IosDevice, Facebook, Google)

/// A device id or a sign-in token, which opens one account of a title.
struct Credential {
    CredentialKind Kind;
    std::string Secret;
};

/// The server's tables. Credentials, tickets and receipts are kept only as hashes.
class Storage {
public:
    static constexpr int TicketsPerPlayer = 8;
    static constexpr int AnswersPerPlayer = 64;
    static constexpr int EventsKept = 20'000;

    /// Makes the file when there is none, and brings one of an earlier version up to date. Throws Io, and leaves the
    /// file alone, when it is not a whole database of ours, an empty file among them.
    explicit Storage(const std::filesystem::path& file);

    /// The outermost transaction begins holding nothing paid for.
    Transaction Begin();
    /// Says that the transaction holds what an earlier call has paid for, such as a concert's result after its start:
    /// on a full disk, the room held back in the database's folder is given up for it.
    void HoldsWhatWasPaidFor() { _holdsWhatWasPaidFor = true; }
    bool IsPaidFor() const { return _holdsWhatWasPaidFor; }
    DiskReserve& Reserve() { return _reserve; }

    Player LoadPlayer(std::string_view id);
    void SavePlayer(const Player& player);

    std::optional<std::string> OwnerOf(std::string_view title, const Credential& credential);
    /// A public id of the player's credential of that kind, when they have one.
    std::optional<std::string> LinkedId(const Player& player, CredentialKind kind);
    /// Takes the credential from whoever had it.
    void Link(const Player& player, const Credential& credential);
    void Unlink(const Player& player, CredentialKind kind);

    std::string IssueTicket(const Player& player);
    std::optional<std::string> HolderOfTicket(std::string_view ticket);

    std::optional<std::string> RedeemerOf(std::string_view receipt);
    void Redeem(const Player& player, std::string_view receipt);

    std::optional<std::string> FindAnswer(std::string_view playerId, std::string_view requestId);
    void RememberAnswer(std::string_view playerId, std::string_view requestId, std::string_view answer);

    void AppendEvents(const Player& player, const std::vector<EventContents>& events);

private:
    Database _database;
    DiskReserve& _reserve;
    bool _holdsWhatWasPaidFor = false;
};

} // namespace backline::server

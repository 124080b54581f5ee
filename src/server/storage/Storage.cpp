#include "server/storage/Storage.h"

#include "platform/base/Crypto.h"
#include "platform/base/Files.h"
#include "server/storage/Migration.h"

namespace backline::server {

namespace {

void CreateTables(Database& database) {
    Transaction transaction(database);
    database.Run("PRAGMA application_id = 0x424B4C4E");
    database.Run("CREATE TABLE players (id TEXT PRIMARY KEY, document TEXT NOT NULL)");
    database.Run("CREATE TABLE credentials (title, kind, hash, player, PRIMARY KEY (title, kind, hash))");
    database.Run("CREATE INDEX credentials_by_player ON credentials (player)");
    database.Run("CREATE TABLE tickets (serial INTEGER PRIMARY KEY, hash UNIQUE, player)");
    database.Run("CREATE INDEX tickets_by_player ON tickets (player)");
    database.Run("CREATE TABLE receipts (hash PRIMARY KEY, player)");
    database.Run("CREATE TABLE answers (serial INTEGER PRIMARY KEY, player, request, body, UNIQUE (player, request))");
    database.Run("CREATE TABLE events (serial INTEGER PRIMARY KEY, player, namespace, name, payload, time)");
    MarkCurrent(database);
    transaction.Commit();
}

/// A missing database is made whole under another name and only then given its own, so that a crash never leaves an
/// empty one behind, and one without tables is always a damaged one.
const std::filesystem::path& Created(const std::filesystem::path& file) {
    // Whatever is in the way, even what cannot be looked at, is left to the opening to judge.
    if (std::error_code unknown; symlink_status(file, unknown).type() != std::filesystem::file_type::not_found)
        return file;
    std::error_code failure;
    if (const auto folder = file.parent_path(); !folder.empty() && !create_directories(folder, failure) && failure)
        Throw(ExceptionType::Io, "Cannot use the database {}: {}", file.string(), failure.message());
    const auto making = TemporaryName(file);
    try {
        {
            // It is named by the folder that has no room for it, say, and not by a name that is only for a moment.
            Database database(making, fmt::format("Cannot make the database in {}", file.parent_path().string()));
            // Nothing needs taking back while the file has no name of its own, so there is no journal to leave.
            database.Run("PRAGMA journal_mode = OFF");
            CreateTables(database);
        }
        RenameDurably(making, file);
    } catch (...) {
        std::error_code ignored;
        remove(making, ignored);
        throw;
    }
    return file;
}

} // namespace

Storage::Storage(const std::filesystem::path& file)
    : _database(Created(file)), _reserve(DiskReserve::In(file.parent_path())) {
    const bool isOurs = _database.Run("SELECT application_id = 0x424B4C4E FROM pragma_application_id") == "1";
    const bool isBlank = _database.Run("SELECT count(*) FROM sqlite_schema") == "0";
    if (!isOurs && !isBlank)
        Throw(ExceptionType::Io, "Cannot use the database {}: it belongs to another program", file.string());
    if (!isOurs || _database.Run("PRAGMA quick_check(1)") != "ok")
        Throw(ExceptionType::Io, "Cannot use the database {}: it is damaged", file.string());

    // A commit returns once its changes are in the file itself, not only in a journal beside it that a copy of the
    // file alone, or damage to the journal, would lose. An older file's journal of changes is folded in here.
    if (_database.Run("PRAGMA journal_mode = TRUNCATE") != "truncate")
        Throw(ExceptionType::Io, "Cannot use the database {}: its journal cannot be changed", file.string());
    _database.Run("PRAGMA synchronous = FULL");
    // A file, journal or folder that cannot be written would fail every call: it shows here instead, in a write that
    // changes nothing.
    _database.Run("PRAGMA application_id = 0x424B4C4E");
    BringUpToDate(_database);
    _reserve.Refill();
}

Transaction Storage::Begin() {
    if (!_database.InTransaction())
        _holdsWhatWasPaidFor = false;
    return Transaction(_database);
}

Player Storage::LoadPlayer(std::string_view id) {
    const auto document = _database.Run("SELECT document FROM players WHERE id = ?", {id});
    auto player = TryFromJson<Player>(document.value_or(""));
    if (!player)
        Throw(ExceptionType::Io, "The document of player {} cannot be read", id);
    return std::move(*player);
}

void Storage::SavePlayer(const Player& player) {
    // A call that changed nothing writes nothing, and so does not wait for the disk.
    _database.Run("INSERT INTO players VALUES (?1, ?2) ON CONFLICT DO UPDATE SET document = ?2 WHERE document != ?2",
                  {player.Id, ToJson(player)});
}

std::optional<std::string> Storage::OwnerOf(std::string_view title, const Credential& credential) {
    return _database.Run("SELECT player FROM credentials WHERE title = ? AND kind = ? AND hash = ?",
                         {title, EnumName(credential.Kind), Sha256Hex(credential.Secret)});
}

std::optional<std::string> Storage::LinkedId(const Player& player, CredentialKind kind) {
    return _database.Run("SELECT substr(hash, 1, 16) FROM credentials WHERE player = ? AND kind = ?",
                         {player.Id, EnumName(kind)});
}

void Storage::Link(const Player& player, const Credential& credential) {
    _database.Run("REPLACE INTO credentials VALUES (?, ?, ?, ?)",
                  {player.Title, EnumName(credential.Kind), Sha256Hex(credential.Secret), player.Id});
}

void Storage::Unlink(const Player& player, CredentialKind kind) {
    _database.Run("DELETE FROM credentials WHERE player = ? AND kind = ?", {player.Id, EnumName(kind)});
}

std::string Storage::IssueTicket(const Player& player) {
    auto ticket = RandomHex(32);
    _database.Run("INSERT INTO tickets (hash, player) VALUES (?, ?)", {Sha256Hex(ticket), player.Id});
    _database.Run("DELETE FROM tickets WHERE serial IN "
                  "(SELECT serial FROM tickets WHERE player = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
                  {player.Id, std::to_string(TicketsPerPlayer)});
    return ticket;
}

std::optional<std::string> Storage::HolderOfTicket(std::string_view ticket) {
    return _database.Run("SELECT player FROM tickets WHERE hash = ?", {Sha256Hex(ticket)});
}

std::optional<std::string> Storage::RedeemerOf(std::string_view receipt) {
    return _database.Run("SELECT player FROM receipts WHERE hash = ?", {Sha256Hex(receipt)});
}

void Storage::Redeem(const Player& player, std::string_view receipt) {
    _database.Run("INSERT INTO receipts VALUES (?, ?)", {Sha256Hex(receipt), player.Id});
}

std::optional<std::string> Storage::FindAnswer(std::string_view playerId, std::string_view requestId) {
    return _database.Run("SELECT body FROM answers WHERE player = ? AND request = ?", {playerId, Sha256Hex(requestId)});
}

void Storage::RememberAnswer(std::string_view playerId, std::string_view requestId, std::string_view answer) {
    _database.Run("INSERT INTO answers (player, request, body) VALUES (?, ?, ?)",
                  {playerId, Sha256Hex(requestId), answer});
    _database.Run("DELETE FROM answers WHERE serial IN "
                  "(SELECT serial FROM answers WHERE player = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
                  {playerId, std::to_string(AnswersPerPlayer)});
}

void Storage::AppendEvents(const Player& player, const std::vector<EventContents>& events) {
    for (const auto& event : events) {
        _database.Run(
            "INSERT INTO events (player, namespace, name, payload, time) VALUES (?, ?, ?, ?, ?)",
            {player.Id, event.EventNamespace, event.Name, event.PayloadJSON, event.OriginalTimestamp.ToIso()});
    }
    _database.Run("DELETE FROM events WHERE serial <= (SELECT max(serial) FROM events) - ?",
                  {std::to_string(EventsKept)});
}

} // namespace backline::server

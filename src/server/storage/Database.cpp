#include "server/storage/Database.h"

#include "platform/base/Exception.h"
#include "platform/base/Files.h"

#include <array>
#include <fcntl.h>
#include <sqlite3.h>

namespace backline::server {

namespace {

constexpr int BusyTimeoutMilliseconds = 1500;

/// The database opens its file, journals and folder as the game opens its own files, so that a pipe or a device in
/// place of any of them is refused at once rather than waited on.
void OpenFilesWithoutWaiting() {
    static const bool replaced = [] {
        // The generator seeds itself from the system's random source, a device, on its first use: before opens are
        // limited to files.
        std::array<unsigned char, 1> seed{};
        sqlite3_randomness(seed.size(), seed.data());
        const auto open = [](const char* file, int flags, int mode) {
            // It holds free descriptors below 3 with that device, so that none of its files is given one.
            if (std::string_view(file) == "/dev/null")
                return ::open(file, flags | O_CLOEXEC, mode);
            return OpenWithoutWaiting(file, flags, static_cast<mode_t>(mode));
        };
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        return system && system->xSetSystemCall &&
               system->xSetSystemCall(system, "open", reinterpret_cast<sqlite3_syscall_ptr>(+open)) == SQLITE_OK;
    }();
    if (!replaced)
        Throw(ExceptionType::Io, "The database's files cannot be opened without waiting");
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file, std::string failing)
    : _failing(failing.empty() ? fmt::format("Cannot use the database {}", file.string()) : std::move(failing)) {
    // A folder that cannot be made shows in the error of the opening.
    std::error_code ignored;
    create_directories(file.parent_path(), ignored);

    OpenFilesWithoutWaiting();
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    if (status != SQLITE_OK)
        Fail();
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
}

std::optional<std::string> Database::Run(Sql statement, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt& prepared = Prepare(statement);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> reset(&prepared, sqlite3_reset);

    int index = 0;
    for (const auto parameter : parameters) {
        // An empty view may have no address, which would be bound as NULL.
        const char* text = parameter.empty() ? "" : parameter.data();
        if (sqlite3_bind_text64(&prepared, ++index, text, parameter.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK)
            Fail();
    }

    const int status = sqlite3_step(&prepared);
    if (status == SQLITE_DONE)
        return std::nullopt;
    if (status != SQLITE_ROW)
        Fail();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(&prepared, 0));
    return text ? std::optional(std::string(text, sqlite3_column_bytes(&prepared, 0))) : std::nullopt;
}

sqlite3_stmt& Database::Prepare(Sql statement) {
    auto& cached = _statements[statement.Text];
    if (!cached) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(_connection.get(), statement.Text.data(), -1, &prepared, nullptr) != SQLITE_OK)
            Fail();
        cached.reset(prepared);
    }
    return *cached;
}

void Database::Fail() const {
    Throw(sqlite3_errcode(_connection.get()) == SQLITE_FULL ? ExceptionType::DiskFull : ExceptionType::Io, "{}: {}",
          _failing, sqlite3_errmsg(_connection.get()));
}

bool Database::InTransaction() const {
    return sqlite3_get_autocommit(_connection.get()) == 0;
}

Transaction::Transaction(Database& database) : _database(database), _isInner(database.InTransaction()) {
    _database.Run(_isInner ? Sql("SAVEPOINT step") : Sql("BEGIN IMMEDIATE"));
}

Transaction::~Transaction() {
    if (_committed || !IsOpen())
        return;
    RunIsolated([&] {
        _database.Run(_isInner ? Sql("ROLLBACK TO step") : Sql("ROLLBACK"));
        if (_isInner)
            _database.Run("RELEASE step");
    });
}

void Transaction::Commit() {
    _database.Run(_isInner ? Sql("RELEASE step") : Sql("COMMIT"));
    _committed = true;
}

} // namespace backline::server

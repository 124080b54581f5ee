#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace backline::server {

/// An SQL statement. Only a literal can become one, so outside input reaches the database only as a parameter.
struct Sql {
    consteval Sql(const char* text) : Text(text) {}
    std::string_view Text;
};

/// One SQLite connection, for one thread at a time. Every failure throws Io, or DiskFull when the disk has no room.
class Database {
public:
    /// Its failures begin with `failing`, or else with "Cannot use the database <file>".
    explicit Database(const std::filesystem::path& file, std::string failing = {});

    /// Runs the statement and gives the first column of its first row, if it has one.
    std::optional<std::string> Run(Sql statement, std::initializer_list<std::string_view> parameters = {});
    bool InTransaction() const;

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt& Prepare(Sql statement);
    [[noreturn]] void Fail() const;

    std::string _failing;
    std::unique_ptr<sqlite3, Closer> _connection;
    std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Closer>> _statements;
};

/// Takes back everything that was written during its life, unless it was committed. One may hold another.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// After some failures, a full disk among them, SQLite takes everything back by itself.
    bool IsOpen() const { return _database.InTransaction(); }
    /// The outermost one returns once the changes are on the disk.
    void Commit();

private:
    Database& _database;
    bool _isInner;
    bool _committed = false;
};

} // namespace backline::server

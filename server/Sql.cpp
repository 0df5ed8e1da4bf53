/*
 * Wraps SQLite handles in objects that release them and turns error codes into SqlError. A
 * Statement is prepared, bound, stepped and then read column by column; a Transaction rolls back
 * in its destructor unless Commit succeeded.
 */
#include "server/Sql.h"

#include <sqlite3.h>

namespace gameserver {

namespace {

[[noreturn]] void Fail(sqlite3* db, const char* what) {
    throw SqlError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : _db(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_stmt, nullptr) != SQLITE_OK)
        Fail(db, "prepare");
}

Statement::~Statement() { sqlite3_finalize(_stmt); }

// Parameter indexes start at 1, while the column numbers of the readers below start at 0.
Statement& Statement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(_stmt, index, value) != SQLITE_OK) Fail(_db, "bind");
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end before the statement runs.
    if (sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(_db, "bind");
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(_db, "step");
}

void Statement::Run() {
    while (Step()) {
    }
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(_stmt, column); }

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
    if (!text) return {};
    // The byte count is asked for after the text, since fetching the text may convert the value;
    // using it keeps embedded zero bytes.
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(_stmt, column)));
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(_stmt, column) == SQLITE_NULL; }

Database::Database(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle: its message is copied first, then the handle is
        // closed, because the destructor does not run after a throwing constructor.
        std::string error = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        throw SqlError("open " + path + ": " + error);
    }
    sqlite3_busy_timeout(_db, 2000);
}

Database::~Database() { sqlite3_close(_db); }

void Database::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string text = error ? error : "exec failed";
        // The message from sqlite3_exec belongs to the caller, so it is copied and freed before
        // the throw.
        sqlite3_free(error);
        throw SqlError(text);
    }
}

int64_t Database::changes() const { return sqlite3_changes(_db); }

// IMMEDIATE takes the write lock at the start, so a competing writer shows up here and not halfway
// through.
Database::Transaction::Transaction(Database& db) : _db(db) { _db.Exec("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
    if (_done) return;
    try {
        _db.Exec("ROLLBACK");
    } catch (const SqlError&) {
        // Nothing more can be done while unwinding; the connection rolls back on its own.
    }
}

void Database::Transaction::Commit() {
    _db.Exec("COMMIT");
    // Set only after COMMIT succeeds; if it throws, the destructor still rolls back.
    _done = true;
}

}  // namespace gameserver

/*
 * Keeps settings and installation values in memory maps that answer reads, and mirrors changes
 * into an SQLite file. Opening checks the file, loads it and prepares the statements; from then on
 * each setter builds a Write, hands it to Submit and updates the map. Submit writes at once on the
 * calling thread, collects the change while a group is open, or queues it for a writer thread when
 * another process holds the lock. If the file cannot be used, the same calls work on the maps
 * alone. The store's recursive mutex guards this state and is taken before the writer's mutex,
 * which guards the queue.
 */
#include "engine/platform/Prefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The type codes stored beside each value; they are part of the file format.
enum class ValueType : int { Int = 0, Float = 1, String = 2 };

using Value = std::variant<int, float, std::string>;

// `value` has no declared type on purpose of storage: SQLite then keeps integers, reals and text
// as they were bound, which LoadValues relies on when it compares the storage class with the type
// code.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
    "CREATE TABLE IF NOT EXISTS install(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    // Finalizing a null statement does nothing, so this may run twice or on a statement that was
    // never prepared.
    void Finalize() {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
};

constexpr int kBusyTimeoutMs = 2000;

// A change on its way to the file. Changes the file refuses because another process holds it
// locked wait here, in order, until it is free again. A group is one transaction of its parts.
struct Write {
    // Decides which fields count: Put uses key and value, Remove only the key, RemoveAll neither,
    // PutInstall needs a string in value, and Group uses only parts.
    enum class Kind { Put, Remove, RemoveAll, PutInstall, Group } kind;
    std::string key;
    Value value;
    std::string what;  // for the log
    std::vector<Write> parts;
};

// Stores, off the main thread, the changes a lock held up, in order. While any wait, the store's
// connection is the writer's: the main thread only adds to the line.
struct Writer {
    // Also guards `stop`, `busy` and the store's queue. `running` and `thread` are touched only by
    // code that holds the store's mutex, or by the store's destructor.
    std::mutex mutex;  // taken after the store's mutex, never before it
    std::condition_variable wake;
    std::thread thread;
    bool running = false;
    bool stop = false;
    bool busy = false;  // the writer is using the connection
};

// Two flags give the state. Not open: the next access opens the default file. Open with a null db:
// the store lives in memory and Submit drops its changes. Open with a db: changes go to the file.
struct Store {
    bool open = false;
    sqlite3* db = nullptr;
    std::string path;
    // Getters read only this map, so they see a new value even while its write is still waiting or
    // was refused.
    std::unordered_map<std::string, Value> values;
    std::unordered_map<std::string, std::string> install;
    std::unordered_set<std::string> unreadable;  // rows left in the file that could not be read
    Statement put, remove, removeAll, putInstall;
    std::deque<Write> waiting;  // guarded by writer.mutex
    Writer writer;
    // Number of groups now open, one inside another; above 0, Submit adds to `grouped` instead of
    // writing.
    int groupDepth = 0;
    std::vector<Write> grouped;
    ~Store();
};

// Recursive: a log sink may read a setting while the store logs.
std::recursive_mutex& StoreMutex() {
    static std::recursive_mutex m;
    return m;
}

Store& TheStore() {
    static Store s;
    return s;
}

// SQLite gives a null handle when it could not even allocate the connection, hence the fixed text.
std::string DbError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // The message is allocated by SQLite and must be released with sqlite3_free, which accepts
        // null.
        error = message ? message : DbError(db);
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool Prepare(sqlite3* db, const char* sql, Statement& out, std::string& error) {
    // On failure SQLite sets the statement to null, so callers have nothing to finalize after a
    // false.
    if (sqlite3_prepare_v2(db, sql, -1, &out.stmt, nullptr) != SQLITE_OK) {
        error = DbError(db);
        return false;
    }
    return true;
}

// A single-text-result pragma, such as quick_check or journal_mode.
bool PragmaText(sqlite3* db, const char* sql, std::string& result, std::string& error) {
    Statement s;
    if (!Prepare(db, sql, s, error)) return false;
    int rc = sqlite3_step(s.stmt);
    // Only the first row is read. With no row the call still succeeds and `result` keeps what the
    // caller put there, which is how Open tells an empty database from one that holds objects.
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(s.stmt, 0);
        result = text ? reinterpret_cast<const char*>(text) : "";
    } else if (rc != SQLITE_DONE) {
        error = DbError(db);
        s.Finalize();
        return false;
    }
    s.Finalize();
    return true;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// The answer is in `exists`; the return value only says whether the query ran.
bool TableExists(sqlite3* db, const char* name, bool& exists, std::string& error) {
    Statement s;
    if (!Prepare(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", s, error)) return false;
    sqlite3_bind_text(s.stmt, 1, name, -1, SQLITE_STATIC);
    int rc = sqlite3_step(s.stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        error = DbError(db);
        s.Finalize();
        return false;
    }
    exists = rc == SQLITE_ROW;
    s.Finalize();
    return true;
}

// A table of ours must have the columns we read and write, with `key` its only primary key; any
// other object under its name (another table's shape, a view, an index) makes the file foreign.
bool ShapeIsOurs(sqlite3* db, const char* table, const std::vector<std::string>& columns, std::string& why,
                 std::string& error) {
    // Three outcomes: false with `error` when SQLite failed, true with `why` filled when the shape
    // is wrong, and true with `why` untouched when the table fits or does not exist yet. Callers
    // must therefore test `why` as well.
    Statement s;
    if (!Prepare(db, "SELECT type FROM sqlite_master WHERE name = ?1", s, error)) return false;
    sqlite3_bind_text(s.stmt, 1, table, -1, SQLITE_STATIC);
    std::vector<std::string> kinds;
    int rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) kinds.push_back(ColumnText(s.stmt, 0));
    s.Finalize();
    if (rc != SQLITE_DONE) {
        error = DbError(db);
        return false;
    }
    if (kinds.empty()) return true;  // made below
    if (kinds.size() != 1 || kinds[0] != "table") {
        why = std::string("\"") + table + "\" is not a table";
        return true;
    }
    if (!Prepare(db, "SELECT name, pk FROM pragma_table_info(?1)", s, error)) return false;
    sqlite3_bind_text(s.stmt, 1, table, -1, SQLITE_STATIC);
    std::vector<std::string> found;
    bool keyIsTheKey = false, otherKeys = false;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        std::string name = ColumnText(s.stmt, 0);
        // `pk` is the column's place in the primary key, 0 when it has none. A table keyed by
        // (key, type) reports 1 and 2, so `otherKeys` becomes true and the table is turned down.
        bool pk = sqlite3_column_int(s.stmt, 1) != 0;
        if (name == "key") keyIsTheKey = pk;
        else if (pk) otherKeys = true;
        found.push_back(std::move(name));
    }
    s.Finalize();
    if (rc != SQLITE_DONE) {
        error = DbError(db);
        return false;
    }
    // Columns beyond the required ones are accepted; only a missing one counts against the table.
    for (const std::string& c : columns) {
        if (std::find(found.begin(), found.end(), c) == found.end()) {
            why = std::string("the table \"") + table + "\" has no column \"" + c + "\"";
            return true;
        }
    }
    // INSERT OR REPLACE relies on this: it replaces the old row only if `key` by itself is unique.
    if (!keyIsTheKey || otherKeys) why = std::string("the table \"") + table + "\" is not keyed by \"key\" alone";
    return true;
}

// Takes the length from SQLite instead of stopping at a zero byte, so text with embedded zeros
// comes back whole. An empty value can arrive as a null pointer and becomes an empty string.
std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
}

// Rows that cannot be read as their type are skipped with an error and left in the file, so a
// hand-edited or newer file loses nothing.
bool LoadValues(Store& store, std::vector<std::string>& problems, std::string& error) {
    // Reads through store.db and fills the maps as it goes, so a false return can leave part of
    // the rows in them; both callers clear the maps in that case. A missing table is no failure.
    bool exists = false;
    if (!TableExists(store.db, "prefs", exists, error)) return false;
    if (exists) {
        Statement s;
        if (!Prepare(store.db, "SELECT key, type, value FROM prefs", s, error)) return false;
        int rc;
        while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
            std::string key = ColumnBytes(s.stmt, 0);
            int64_t type = sqlite3_column_int64(s.stmt, 1);
            int storage = sqlite3_column_type(s.stmt, 2);
            // Type code and storage class must agree. Without the range test, 2147483648 stored as
            // an Int would be cut to another number; instead it drops out of this branch and is
            // reported as unreadable.
            if (type == static_cast<int>(ValueType::Int) && storage == SQLITE_INTEGER) {
                int64_t v = sqlite3_column_int64(s.stmt, 2);
                if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                    store.values[key] = static_cast<int>(v);
                    continue;
                }
            } else if (type == static_cast<int>(ValueType::Float) &&
                       (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
                // An integer is accepted too, so a 2 typed by hand where 2.0 was meant still
                // loads.
                store.values[key] = static_cast<float>(sqlite3_column_double(s.stmt, 2));
                continue;
            } else if (type == static_cast<int>(ValueType::Float) && storage == SQLITE_NULL) {
                // SQLite stores a NaN as NULL.
                store.values[key] = std::numeric_limits<float>::quiet_NaN();
                continue;
            } else if (type == static_cast<int>(ValueType::String) &&
                       (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
                store.values[key] = ColumnBytes(s.stmt, 2);
                continue;
            }
            // Reached only by rows that no branch above took with a `continue`.
            store.unreadable.insert(key);
            problems.push_back("Prefs: the stored key \"" + key + "\" has no readable value of type " +
                               std::to_string(type) + "; it is ignored and left in the file");
        }
        // The loop also ends on an error, so anything but SQLITE_DONE means the rows were not all
        // read.
        if (rc != SQLITE_DONE) {
            error = DbError(store.db);
            s.Finalize();
            return false;
        }
        s.Finalize();
    }
    if (!TableExists(store.db, "install", exists, error)) return false;
    if (exists) {
        Statement s;
        if (!Prepare(store.db, "SELECT key, value FROM install", s, error)) return false;
        int rc;
        while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
            store.install[ColumnBytes(s.stmt, 0)] = ColumnBytes(s.stmt, 1);
        }
        if (rc != SQLITE_DONE) {
            error = DbError(store.db);
            s.Finalize();
            return false;
        }
        s.Finalize();
    }
    return true;
}


void BindKey(sqlite3_stmt* stmt, int index, const std::string& key) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the string must outlive the
    // step. The explicit length keeps embedded zeros.
    sqlite3_bind_text(stmt, index, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

int RunWrite(Store& store, const Write& w);

// A group's parts in one transaction: all of them or, on any refusal, none.
int RunGroup(Store& store, const Write& w) {
    // IMMEDIATE asks for the write lock at the start, so a lock held elsewhere normally refuses
    // the group before any part has run.
    int rc = sqlite3_exec(store.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    for (const Write& part : w.parts) {
        rc = RunWrite(store, part);
        // A part reports SQLITE_DONE on success, unlike sqlite3_exec, which reports SQLITE_OK.
        if (rc != SQLITE_DONE) {
            sqlite3_exec(store.db, "ROLLBACK", nullptr, nullptr, nullptr);
            return rc;
        }
    }
    rc = sqlite3_exec(store.db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // A refused COMMIT can leave the transaction open; rolling back lets a later try begin the
        // whole group again.
        sqlite3_exec(store.db, "ROLLBACK", nullptr, nullptr, nullptr);
        return rc;
    }
    // Success is given as SQLITE_DONE, so callers treat a group and a single change alike.
    return SQLITE_DONE;
}

// One change into the file; the SQLite result code.
int RunWrite(Store& store, const Write& w) {
    // Uses the statements prepared by Open, so just one thread may be in here at a time: the
    // writer while changes wait, otherwise the holder of the store's mutex.
    Statement* s = nullptr;
    switch (w.kind) {
        case Write::Kind::Group:
            return RunGroup(store, w);
        case Write::Kind::Put: {
            s = &store.put;
            BindKey(s->stmt, 1, w.key);
            if (const int* i = std::get_if<int>(&w.value)) {
                sqlite3_bind_int(s->stmt, 2, static_cast<int>(ValueType::Int));
                sqlite3_bind_int(s->stmt, 3, *i);
            } else if (const float* f = std::get_if<float>(&w.value)) {
                sqlite3_bind_int(s->stmt, 2, static_cast<int>(ValueType::Float));
                // Each float fits a double exactly, so the value read back is the same. A NaN is
                // stored as NULL, which LoadValues turns back into a NaN.
                sqlite3_bind_double(s->stmt, 3, static_cast<double>(*f));
            } else {
                const std::string& text = std::get<std::string>(w.value);
                sqlite3_bind_int(s->stmt, 2, static_cast<int>(ValueType::String));
                sqlite3_bind_text(s->stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
            break;
        }
        case Write::Kind::Remove:
            s = &store.remove;
            BindKey(s->stmt, 1, w.key);
            break;
        case Write::Kind::RemoveAll:
            s = &store.removeAll;
            break;
        case Write::Kind::PutInstall:
            s = &store.putInstall;
            BindKey(s->stmt, 1, w.key);
            BindKey(s->stmt, 2, std::get<std::string>(w.value));
            break;
    }
    int rc = sqlite3_step(s->stmt);
    // A statement must be reset before it can be bound again, and the reset ends the step's hold
    // on the database. Clearing the bindings then drops the pointers into `w`, which may soon be
    // gone.
    sqlite3_reset(s->stmt);
    sqlite3_clear_bindings(s->stmt);
    return rc;
}

// The low byte of an extended result code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff gives 5, SQLITE_BUSY.
bool IsLockedOut(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

std::string NotStored(const Store& store, const Write& w) {
    return "Prefs: could not store " + w.what + " in " + store.path + ": " + DbError(store.db) +
           "; the value is kept in memory for this run";
}

// The writer's loop: the first waiting change, tried with the lock's time-out until the file
// takes it, then the next. Its log lines are written on the main thread.
void WriterLoop(Store& store) {
    Writer& wr = store.writer;
    std::unique_lock lock(wr.mutex);
    // True once a lock has turned a change away, until the line is empty again, so the closing
    // message appears once per blocked spell and not once per change.
    bool refused = false;
    while (!wr.stop) {
        if (store.waiting.empty()) {
            if (refused) MainThread::Post([path = store.path] { Log::Info("Prefs: the waiting changes are stored in " + path); });
            refused = false;
            wr.wake.wait(lock, [&] { return wr.stop || !store.waiting.empty(); });
            continue;
        }
        // The change stays at the front while it is tried. Submit then finds the line occupied and
        // queues behind it, which keeps the order, and a stop in the middle loses nothing.
        const Write w = store.waiting.front();
        wr.busy = true;
        // The mutex is released for the SQL, which may wait up to 2000 ms; Submit can meanwhile
        // add to the line without blocking.
        lock.unlock();
        sqlite3_busy_timeout(store.db, kBusyTimeoutMs);
        const int rc = RunWrite(store, w);
        // The text is built before `busy` is cleared, because the connection keeps only its latest
        // error. `path` and `db` can be read here without the store's mutex, since they change
        // only after this thread has been joined.
        std::string error = rc == SQLITE_DONE || IsLockedOut(rc) ? std::string() : NotStored(store, w);
        lock.lock();
        wr.busy = false;
        wr.wake.notify_all();
        if (IsLockedOut(rc)) {
            refused = true;
            // the time-out has just been waited out: a short pause before the next try
            wr.wake.wait_for(lock, std::chrono::milliseconds(100), [&] { return wr.stop; });
            continue;
        }
        // Stored, or refused for a reason other than a lock: either way the change leaves the
        // line, so one bad change cannot hold up the rest.
        store.waiting.pop_front();
        if (!error.empty()) MainThread::Post([error] { Log::Error(error); });
    }
}

void StartWriter(Store& store) {
    Writer& wr = store.writer;
    // Once started, the thread sleeps when the line is empty and stays until StopWriter, so later
    // calls end here.
    if (wr.running) return;
    wr.running = true;
    wr.stop = false;
    // Submit calls this while holding the writer's mutex; the new thread waits at its first lock
    // until the change is in line and Submit has returned.
    wr.thread = std::thread([&store] { WriterLoop(store); });
}

// Stops the writer once it has put the connection down; the changes it had not stored stay in
// line. The store's mutex is held.
void StopWriter(Store& store) {
    Writer& wr = store.writer;
    if (!wr.running) return;
    {
        // This scope must end before the join: the writer needs the same mutex to see `stop` and
        // leave its loop.
        std::unique_lock lock(wr.mutex);
        wr.stop = true;
        wr.wake.notify_all();
    }
    // May take as long as the try in progress, up to its lock time-out.
    wr.thread.join();
    wr.running = false;
    // Cleared so that the next StartWriter begins with a fresh flag.
    wr.stop = false;
}

// Destroying a std::thread that was not joined ends the program.
Store::~Store() { StopWriter(*this); }

// On the calling thread, the changes still in line (the writer stopped), waiting up to `waitMs`
// for the lock. False while changes still wait.
bool StoreWaiting(Store& store, int waitMs) {
    // Needs no writer mutex, as the writer is stopped and the store's mutex keeps Submit out.
    if (!store.db) {
        store.waiting.clear();
        return true;
    }
    sqlite3_busy_timeout(store.db, waitMs);
    while (!store.waiting.empty()) {
        const Write& w = store.waiting.front();
        int rc = RunWrite(store, w);
        // The refused change is still at the front, so those before it are stored and the rest
        // remain in order.
        if (IsLockedOut(rc)) return false;
        if (rc != SQLITE_DONE) Log::Error(NotStored(store, w));
        store.waiting.pop_front();
    }
    return true;
}

// A change goes to the file after any that wait. The caller never waits for a lock another
// process holds: a refused change, and those after it, are the writer's to store.
void Submit(Store& store, Write w) {
    // Precondition: the store's mutex is held. Without a file the change is dropped here, and the
    // map the caller updates is all that remains of it.
    if (!store.db) return;
    if (store.groupDepth > 0) {
        store.grouped.push_back(std::move(w));
        return;
    }
    Writer& wr = store.writer;
    {
        std::lock_guard lock(wr.mutex);
        // Writing now would overtake older changes: with "a=1" waiting, a direct "a=2" would later
        // be overwritten by 1.
        if (!store.waiting.empty() || wr.busy) {
            store.waiting.push_back(std::move(w));
            wr.wake.notify_all();
            return;
        }
    }
    // The connection is free to use here although the writer's mutex is released: the line is
    // empty, and only this function adds to it, under the store's mutex. A time-out of 0 makes
    // SQLite report a lock at once.
    sqlite3_busy_timeout(store.db, 0);
    const int rc = RunWrite(store, w);
    if (rc == SQLITE_DONE) return;
    if (!IsLockedOut(rc)) {
        Log::Error(NotStored(store, w));
        return;
    }
    Log::Warning("Prefs: " + store.path + " is locked by another process; changes are kept and stored "
                 "when it is free again");
    std::lock_guard lock(wr.mutex);
    store.waiting.push_back(std::move(w));
    StartWriter(store);
    wr.wake.notify_all();
}

// Brings the store back to its unopened state and may be called when it is already closed. If
// another process keeps the lock, the time-out can be waited out twice: in the writer's last try
// and again in StoreWaiting.
void CloseLocked(Store& store) {
    StopWriter(store);
    if (!StoreWaiting(store, kBusyTimeoutMs)) {
        Log::Error("Prefs: " + store.path + " stayed locked by another process; " +
                   std::to_string(store.waiting.size()) + " changes could not be stored");
        store.waiting.clear();
    }
    // Statements go before the connection, because sqlite3_close refuses to close one that still
    // has any.
    store.put.Finalize();
    store.remove.Finalize();
    store.removeAll.Finalize();
    store.putInstall.Finalize();
    if (store.db) {
        sqlite3_close(store.db);
        store.db = nullptr;
    }
    store.open = false;
    store.path.clear();
    store.values.clear();
    store.install.clear();
    store.unreadable.clear();
}

Store& OpenedStore() {
    Store& store = TheStore();
    // Open locks the store's mutex again, which works because it is recursive. It marks the store
    // open even when it fails, so a bad default file is tried once and not on each access.
    if (!store.open) {
        Prefs::Open(Prefs::DefaultFilePath().string());
    }
    return store;
}

template <typename T>
T GetTyped(const std::string& key, const T& defaultValue) {
    std::lock_guard lock(StoreMutex());
    Store& store = OpenedStore();
    auto it = store.values.find(key);
    if (it == store.values.end()) return defaultValue;
    // There is no conversion between types: after SetInt("volume", 3), GetFloat("volume", 0.5f)
    // returns 0.5.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

void PutValue(const std::string& key, Value value) {
    std::lock_guard lock(StoreMutex());
    Store& store = OpenedStore();
    // The Write gets a copy of the value, since the original is moved into the map on the next
    // line.
    Submit(store, {Write::Kind::Put, key, value, "the key \"" + key + "\"", {}});
    store.values[key] = std::move(value);
    // The new row replaces the one that could not be read.
    store.unreadable.erase(key);
}

// SQLite needs to write beside the file (its -wal and -shm files) as well as into it.
bool CanWrite(const std::string& filePath) {
    fs::path parent = fs::path(filePath).parent_path();
    // A bare name such as "prefs.db" has an empty parent, which means the current directory.
    if (parent.empty()) parent = ".";
    return access(filePath.c_str(), W_OK) == 0 && access(parent.c_str(), W_OK) == 0;
}

// Percent-escapes all but plain path characters, so a '?' or '#' in a name is not taken for URI
// syntax: "/a b?.db" becomes "file:/a%20b%3F.db?immutable=1". With immutable set, SQLite takes no
// locks and looks for no side files, which suits a folder it cannot write to.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            // Room for '%', two hex digits and the closing zero.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?immutable=1";
}

// A file we may not write: its values are loaded, and changes live in memory for this run.
bool OpenReadOnly(Store& store, const std::string& filePath) {
    const std::string fallback = "; it is left untouched and settings are kept in memory for this run";
    sqlite3* db = nullptr;
    std::string error;
    bool loaded = false;
    std::vector<std::string> problems;
    if (sqlite3_open_v2(FileUri(filePath).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        // Lent to the store only because LoadValues reads through it; taken back before the
        // connection is closed.
        store.db = db;
        std::string check;
        if (PragmaText(db, "PRAGMA quick_check", check, error)) {
            if (check == "ok") {
                loaded = LoadValues(store, problems, error);
            } else {
                error = "integrity check: " + check;
            }
        }
        store.db = nullptr;
    } else {
        error = DbError(db);
    }
    // Needed after a failed open too, as SQLite usually hands out a handle even then; closing null
    // does nothing.
    sqlite3_close(db);
    if (!loaded) {
        store.values.clear();
        store.install.clear();
        Log::Error("Prefs: " + filePath + " is read-only and not a usable store (" + error + ")" + fallback);
        return false;
    }
    for (const auto& p : problems) Log::Error(p);
    Log::Error("Prefs: " + filePath + " is read-only; its values are loaded but changes are kept in memory for this run");
    return false;
}

}  // namespace

fs::path Prefs::DefaultFilePath() { return Paths::DataDir() / "prefs.db"; }

// True only when changes will reach the file. The previous store is closed first, with its waiting
// changes written if the lock allows. The new file then passes its checks before permissions,
// journal mode or schema are touched.
bool Prefs::Open(const std::string& filePath) {
    std::lock_guard lock(StoreMutex());
    Store& store = TheStore();
    CloseLocked(store);
    // Whatever happens below, the store is usable afterwards (in memory at worst).
    store.open = true;

    const std::string fallback = "; it is left untouched and settings are kept in memory for this run";
    if (filePath.empty()) {
        Log::Error("Prefs: no file given; settings are kept in memory for this run");
        return false;
    }
    fs::path parent = fs::path(filePath).parent_path();
    if (!parent.empty() && !Paths::EnsureDir(parent)) {
        Log::Error("Prefs: cannot use " + filePath + fallback);
        return false;
    }

    std::error_code ec;
    // Asks for existence first, because the access test also fails on a missing file, which should
    // be created and not opened read-only.
    if (fs::exists(filePath, ec) && !fs::is_directory(filePath, ec) && !CanWrite(filePath)) {
        return OpenReadOnly(store, filePath);
    }

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(filePath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string error;
    if (rc != SQLITE_OK) {
        // The error text belongs to the connection, so it is copied before the close.
        error = DbError(db);
        sqlite3_close(db);
        Log::Error("Prefs: cannot open " + filePath + ": " + error + fallback);
        return false;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    store.db = db;
    store.path = filePath;

    // Undoes whatever the open has done so far, at any of the steps below, and leaves an empty
    // in-memory store. It returns false so that a step can end with `return fail(...)`.
    auto fail = [&](const std::string& why) {
        sqlite3* keep = store.db;
        store.db = nullptr;
        store.put.Finalize();
        store.remove.Finalize();
        store.removeAll.Finalize();
        store.putInstall.Finalize();
        sqlite3_close(keep);
        store.path.clear();
        store.values.clear();
        store.install.clear();
        Log::Error("Prefs: " + filePath + " is not a usable store (" + why + ")" + fallback);
        return false;
    };

    // Read-only checks come first, so nothing is written into a file we cannot read.
    std::string check;
    if (!PragmaText(db, "PRAGMA quick_check", check, error)) return fail(error);
    if (check != "ok") return fail("integrity check: " + check);

    // SQLite may open a file read-only even when asked for read and write. No statement is
    // prepared yet, so the connection can simply be closed.
    if (sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close(store.db);
        store.db = nullptr;
        store.path.clear();
        return OpenReadOnly(store, filePath);
    }

    // Still before any change: a file whose tables are not ours is left as it is.
    for (const auto& [table, columns] : {std::pair<const char*, std::vector<std::string>>{"prefs", {"key", "type", "value"}},
                                         {"install", {"key", "value"}}}) {
        std::string why;
        if (!ShapeIsOurs(db, table, columns, why, error)) return fail(error);
        if (!why.empty()) return fail(why);
    }

    // a database of another program (tables, none of them ours) gets none of ours added
    {
        bool ours = false;
        std::string others;
        if (!TableExists(db, "prefs", ours, error)) return fail(error);
        // In LIKE a bare '_' matches any character; the escape makes it literal, so
        // "sqlite_sequence" is skipped but a table named "sqlitex" counts. A new, empty file
        // yields no row, leaves `others` empty and passes.
        if (!ours && !PragmaText(db, "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite!_%' ESCAPE '!' LIMIT 1",
                                 others, error))
            return fail(error);
        if (!ours && !others.empty()) return fail("it holds tables of another program and no \"prefs\" table");
    }
    // the device id lives here: the owner's alone (SQLite gives its side files the same rights)
    fs::permissions(filePath, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    if (ec) Log::Warning("Prefs: cannot make " + filePath + " the owner's alone: " + ec.message());

    std::string mode;
    if (!PragmaText(db, "PRAGMA journal_mode=WAL", mode, error)) return fail(error);
    if (mode != "wal") {
        Log::Warning("Prefs: " + filePath + " cannot use write-ahead logging (journal mode " + mode + ")");
    }
    // With WAL, NORMAL still commits each write before returning: a crash of the program loses
    // nothing already set (only a power cut can lose the last commits).
    if (!Exec(db, "PRAGMA synchronous=NORMAL", error)) return fail(error);
    if (!Exec(db, kSchema, error)) return fail(error);

    std::vector<std::string> problems;
    if (!LoadValues(store, problems, error)) return fail(error);
    for (const auto& p : problems) Log::Error(p);

    // Comes after the schema, as a statement can be prepared only when its table exists. If a
    // later one fails, fail() finalizes those already made.
    if (!Prepare(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", store.put, error) ||
        !Prepare(db, "DELETE FROM prefs WHERE key = ?1", store.remove, error) ||
        !Prepare(db, "DELETE FROM prefs", store.removeAll, error) ||
        !Prepare(db, "INSERT OR REPLACE INTO install(key, value) VALUES(?1, ?2)", store.putInstall, error)) {
        return fail(error);
    }
    Log::Info("Prefs: using " + filePath);
    return true;
}

bool Prefs::OpenInMemory() {
    std::lock_guard lock(StoreMutex());
    Store& store = TheStore();
    CloseLocked(store);
    // Open without a connection: OpenedStore will not go on to the default file, and writes stay
    // in the map.
    store.open = true;
    return true;
}

void Prefs::Close() {
    std::lock_guard lock(StoreMutex());
    CloseLocked(TheStore());
}

bool Prefs::IsOpen() {
    std::lock_guard lock(StoreMutex());
    return TheStore().open;
}

bool Prefs::IsPersistent() {
    std::lock_guard lock(StoreMutex());
    return TheStore().db != nullptr;
}

std::string Prefs::FilePath() {
    std::lock_guard lock(StoreMutex());
    return TheStore().path;
}

void Prefs::SetInt(const std::string& key, int value) { PutValue(key, value); }

int Prefs::GetInt(const std::string& key, int defaultValue) { return GetTyped<int>(key, defaultValue); }

void Prefs::SetFloat(const std::string& key, float value) { PutValue(key, value); }

float Prefs::GetFloat(const std::string& key, float defaultValue) { return GetTyped<float>(key, defaultValue); }

void Prefs::SetString(const std::string& key, const std::string& value) { PutValue(key, value); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return GetTyped<std::string>(key, defaultValue);
}

// A row that could not be read does not count as present; IsUnreadable tells it apart from a
// missing key.
bool Prefs::HasKey(const std::string& key) {
    std::lock_guard lock(StoreMutex());
    return OpenedStore().values.count(key) > 0;
}

void Prefs::DeleteKey(const std::string& key) {
    std::lock_guard lock(StoreMutex());
    Store& store = OpenedStore();
    // Submitted even if the key is not in the map, so an unreadable row is removed from the file
    // as well. The 0 only fills the unused value.
    Submit(store, {Write::Kind::Remove, key, 0, "the removal of the key \"" + key + "\"", {}});
    store.values.erase(key);
    store.unreadable.erase(key);
}

// Clears the prefs table and its map; installation values are left alone.
void Prefs::DeleteAll() {
    std::lock_guard lock(StoreMutex());
    Store& store = OpenedStore();
    Submit(store, {Write::Kind::RemoveAll, {}, 0, "the removal of all keys", {}});
    store.values.clear();
    store.unreadable.clear();
}

// Setters submit their changes themselves, so this only wakes the writer; it does not wait for the
// line to empty.
void Prefs::Save() {
    std::lock_guard lock(StoreMutex());
    Store& store = TheStore();
    std::lock_guard queue(store.writer.mutex);
    store.writer.wake.notify_all();
}

bool Prefs::IsUnreadable(const std::string& key) {
    std::lock_guard lock(StoreMutex());
    return OpenedStore().unreadable.count(key) > 0;
}

// A submitted group counts as one change, and the parts of a group still open are not counted.
size_t Prefs::WaitingChanges() {
    std::lock_guard lock(StoreMutex());
    Store& store = TheStore();
    std::lock_guard queue(store.writer.mutex);
    return store.waiting.size();
}

// The lock is held until the destructor, so other threads' reads and writes wait for the whole
// group. Both ends must run on the same thread, since a mutex is unlocked by its owner.
Prefs::Group::Group() {
    StoreMutex().lock();
    ++OpenedStore().groupDepth;
}

Prefs::Group::~Group() {
    Store& store = TheStore();
    // Only the outermost group submits: with two nested, the depth goes 2, 1, 0 and the changes go
    // out at 0. The depth must be 0 by then, or Submit would put the group back into `grouped`.
    if (store.groupDepth > 0 && --store.groupDepth == 0 && !store.grouped.empty()) {
        Write group{Write::Kind::Group, {}, 0, "", std::move(store.grouped)};
        // A moved-from vector has no guaranteed content, so it is emptied before the next group
        // uses it.
        store.grouped.clear();
        group.what = "a group of " + std::to_string(group.parts.size()) + " changes";
        Submit(store, std::move(group));
    }
    StoreMutex().unlock();
}

// An absent value is nullopt, which keeps it distinct from one stored as an empty string.
std::optional<std::string> Prefs::GetInstallValue(const std::string& key) {
    std::lock_guard lock(StoreMutex());
    Store& store = OpenedStore();
    auto it = store.install.find(key);
    if (it == store.install.end()) return std::nullopt;
    return it->second;
}

void Prefs::SetInstallValue(const std::string& key, const std::string& value) {
    std::lock_guard lock(StoreMutex());
    Store& store = OpenedStore();
    Submit(store, {Write::Kind::PutInstall, key, value, "the installation value \"" + key + "\"", {}});
    store.install[key] = value;
}

}  // namespace engine

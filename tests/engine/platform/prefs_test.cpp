/*
 * Exercises the Prefs key/value store through its static calls, mostly against real SQLite files
 * in a scratch folder. The store is shared by the whole process, so the fixture closes it before
 * and after a test, and the tests close and reopen it to tell what reached the file from what is
 * held in memory. Raw SQLite helpers prepare files the store did not write and read back what it
 * stored. Durability is checked by killing a forked child, and lock handling by a second
 * connection that holds the file while changes queue up.
 */
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Paths.h"
#include "tests/engine/platform/TestFiles.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Paths;
using engine::Prefs;
using testfiles::ReadFile;
using testfiles::TempDir;
using testfiles::WriteFile;

namespace {

// A new fixture, and so a new scratch folder, is made for each test, but the Prefs state behind it
// is static and must be reset by hand.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A lazy open must never reach the real data folder.
        Paths::SetDataDir(dir / "data");
        // Drops a store that earlier code in this process may have left open; otherwise a test
        // could read its values, and IsOpen would not start out false.
        Prefs::Close();
    }
    void TearDown() override {
        // Close comes first, while the scratch folder still exists and the data folder still
        // points into it.
        Prefs::Close();
        Paths::SetDataDir({});
    }
    // Only builds the path; nothing exists there until a test creates it. It differs from the
    // lazily opened default, which is data/prefs.db under the same folder.
    std::string DbPath() const { return (dir / "prefs.db").string(); }

    TempDir dir;
    LogCapture log;
};

// Runs SQL on a prefs file behind the store's back.
void RawSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only, not from the calling test.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // sqlite3_exec runs several statements separated by semicolons and stops at the first failure.
    // The message it allocates must go back through sqlite3_free, which accepts null.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

int RawCount(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    // Stays -1 if the query cannot be prepared or gives no row, so a broken query is not mistaken
    // for a count of 0.
    int count = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        count = sqlite3_column_int(st, 0);
    }
    // The statement must be finalized before the close, because sqlite3_close refuses while a
    // statement is still alive. Finalizing null does nothing.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return count;
}

// ---- typed values ----------------------------------------------------------------------------

struct TypedCase {
    const char* name;
    std::function<void()> write;  // writes "k"
    // The three defaults differ from the values the cases write, so a fallback cannot be confused
    // with a stored value.
    int asInt;                    // read with default 7
    float asFloat;                // read with default 1.5
    std::string asString;         // read with default "d"
};

// A key holds one value of one type, and the last write decides both. After SetInt 3 and then
// SetString "s", GetInt gives the default 7, not 3. Nothing is converted either: "42" is not
// readable as an int, nor is the float 3.0.
std::vector<TypedCase> TypedCases() {
    return {
        {"int", [] { Prefs::SetInt("k", 5); }, 5, 1.5f, "d"},
        {"negative int", [] { Prefs::SetInt("k", -12); }, -12, 1.5f, "d"},
        {"float", [] { Prefs::SetFloat("k", 2.25f); }, 7, 2.25f, "d"},
        {"string", [] { Prefs::SetString("k", "x"); }, 7, 1.5f, "x"},
        {"numeric string stays a string", [] { Prefs::SetString("k", "42"); }, 7, 1.5f, "42"},
        {"empty string", [] { Prefs::SetString("k", ""); }, 7, 1.5f, ""},
        {"int then string", [] { Prefs::SetInt("k", 3); Prefs::SetString("k", "s"); }, 7, 1.5f, "s"},
        {"string then float", [] { Prefs::SetString("k", "s"); Prefs::SetFloat("k", -0.5f); }, 7, -0.5f, "d"},
        {"integral float", [] { Prefs::SetFloat("k", 3.0f); }, 7, 3.0f, "d"},
        {"missing", [] {}, 7, 1.5f, "d"},
    };
}

void CheckTypedReads(const TypedCase& c) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Prefs::GetInt("k", 7), c.asInt);
    // Exact comparison works because 1.5, 2.25, -0.5 and 3.0 have exact binary forms.
    EXPECT_EQ(Prefs::GetFloat("k", 1.5f), c.asFloat);
    EXPECT_EQ(Prefs::GetString("k", "d"), c.asString);
}

// Runs each case three ways: in memory, in a file just written, and in that file after a reopen.
// Only the last shows that the type was stored along with the value.
TEST_F(PrefsTest, TypedValuesReadAsDefaultThroughAnotherTypeInFileAndMemoryAndAfterReopen) {
    for (const TypedCase& c : TypedCases()) {
        ASSERT_TRUE(Prefs::OpenInMemory());
        c.write();
        CheckTypedReads(c);

        // Without a file left over, "missing" cannot find a value of "k" from before. The
        // following Open also has to replace the in-memory store, which is still open here.
        std::filesystem::remove(DbPath());
        ASSERT_TRUE(Prefs::Open(DbPath()));
        c.write();
        CheckTypedReads(c);
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(DbPath()));
        CheckTypedReads(c);
        Prefs::Close();
        std::filesystem::remove(DbPath());
    }
}

TEST_F(PrefsTest, DefaultArgumentsAreZeroAndEmpty) {
    ASSERT_TRUE(Prefs::OpenInMemory());
    EXPECT_EQ(Prefs::GetInt("none"), 0);
    EXPECT_EQ(Prefs::GetFloat("none"), 0.0f);
    EXPECT_EQ(Prefs::GetString("none"), "");
}

TEST_F(PrefsTest, HasKeyDeleteKeyAndDeleteAllPersist) {
    ASSERT_TRUE(Prefs::Open(DbPath()));
    Prefs::SetInt("a", 1);
    Prefs::SetFloat("b", 2.0f);
    Prefs::SetString("c", "3");
    EXPECT_TRUE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    EXPECT_TRUE(Prefs::HasKey("c"));
    EXPECT_FALSE(Prefs::HasKey("A"));  // keys are case-sensitive

    Prefs::DeleteKey("a");
    // Deleting an absent key must do nothing, and must not disturb the other keys.
    Prefs::DeleteKey("never-there");
    EXPECT_FALSE(Prefs::HasKey("a"));
    // The default -1 tells a deleted key from the 1 stored earlier.
    EXPECT_EQ(Prefs::GetInt("a", -1), -1);
    Prefs::Close();

    ASSERT_TRUE(Prefs::Open(DbPath()));
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    // A write made after DeleteAll must outlive it: the reopen below finds "after" but neither "b"
    // nor "c".
    Prefs::SetInt("after", 9);
    Prefs::Close();

    ASSERT_TRUE(Prefs::Open(DbPath()));
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    EXPECT_EQ(Prefs::GetInt("after"), 9);
}

TEST_F(PrefsTest, EdgeValuesAndKeysSurviveCloseAndOpen) {
    const float inf = std::numeric_limits<float>::infinity();
    // The explicit length 3 keeps the zero byte and the "b"; built from the bare literal, the
    // string would end after "a".
    const std::string withNul("a\0b", 3);
    // Pasted into SQL text, the quote would end the literal and the rest would run as a statement.
    // It is used both as key and as value.
    const std::string hostile = "x'); DROP TABLE prefs; --";
    ASSERT_TRUE(Prefs::Open(DbPath()));
    Prefs::SetInt("min", std::numeric_limits<int>::min());
    Prefs::SetInt("max", std::numeric_limits<int>::max());
    // Smaller than the smallest normal float, about 1.18e-38, so it comes back as zero if
    // subnormal values are flushed.
    Prefs::SetFloat("tiny", 1.0e-38f);
    Prefs::SetFloat("third", 1.0f / 3.0f);
    Prefs::SetFloat("inf", -inf);
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetString("vi", "Người chơi Đỏ thắng");
    Prefs::SetString("nul", withNul);
    Prefs::SetString(hostile, hostile);
    Prefs::SetString("", "empty key");
    Prefs::Save();
    Prefs::Close();

    ASSERT_TRUE(Prefs::Open(DbPath()));
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetFloat("tiny"), 1.0e-38f);
    EXPECT_EQ(Prefs::GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(Prefs::GetFloat("inf"), -inf);
    // NaN is unequal even to itself, hence isnan. SQLite turns a bound NaN into NULL, so this
    // value needs care in storage; a row that was dropped would show up here as the default 1.0.
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan", 1.0f)));
    EXPECT_EQ(Prefs::GetString("vi"), "Người chơi Đỏ thắng");
    EXPECT_EQ(Prefs::GetString("nul"), withNul);
    EXPECT_EQ(Prefs::GetString(hostile), hostile);
    EXPECT_EQ(Prefs::GetString(""), "empty key");
    // Ten keys were written, the empty one included. The count also proves that the table outlived
    // the SQL-like key.
    EXPECT_EQ(RawCount(DbPath(), "SELECT count(*) FROM prefs"), 10);
}

TEST_F(PrefsTest, ReportsFileAndPersistence) {
    EXPECT_FALSE(Prefs::IsOpen());
    ASSERT_TRUE(Prefs::Open(DbPath()));
    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_TRUE(Prefs::IsPersistent());
    EXPECT_EQ(Prefs::FilePath(), DbPath());
    // Opens over the file store without a Close, so the path and the persistence flag must both
    // switch.
    ASSERT_TRUE(Prefs::OpenInMemory());
    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_FALSE(Prefs::IsPersistent());
    EXPECT_EQ(Prefs::FilePath(), "");
    Prefs::Close();
    EXPECT_FALSE(Prefs::IsOpen());
}

TEST_F(PrefsTest, UseBeforeOpenOpensTheDefaultFileInTheDataFolder) {
    // No Open comes before this call, so the write itself has to open the default file. The read
    // after Close opens it again in the same way and finds the 4 on disk.
    Prefs::SetInt("lazy", 4);
    EXPECT_TRUE(Prefs::IsPersistent());
    EXPECT_EQ(Prefs::DefaultFilePath(), dir / "data" / "prefs.db");
    EXPECT_EQ(Prefs::FilePath(), (dir / "data" / "prefs.db").string());
    Prefs::Close();
    EXPECT_EQ(Prefs::GetInt("lazy"), 4);
}

TEST_F(PrefsTest, MissingFoldersAreCreated) {
    std::string nested = (dir / "a" / "b" / "prefs.db").string();
    ASSERT_TRUE(Prefs::Open(nested));
    Prefs::SetInt("n", 1);
    EXPECT_TRUE(std::filesystem::exists(nested));
}

// ---- durability ------------------------------------------------------------------------------

TEST_F(PrefsTest, WriteSurvivesSigkillRightAfterItReturns) {
    // The child writes and dies without Close or Save, so whatever the parent finds was handed to
    // the system before each call returned.
    const std::string path = DbPath();
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::SetInt("before", 1);
    Prefs::Close();  // the child must not share an open connection

    pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        // The child inherits the parent's log set-up; an empty sink keeps its messages out of the
        // test output.
        engine::Log::SetSink([](LogLevel, const std::string&) {});
        // _exit skips destructors and exit handlers, so the child does not clean up the fixture or
        // carry on with the test run. Status 3 means that the store did not open, 4 that the kill
        // did not work.
        if (!Prefs::Open(path)) _exit(3);
        Prefs::SetInt("killed", 42);
        Prefs::SetFloat("killedFloat", 0.75f);
        Prefs::SetString("killedText", "kept");
        Prefs::DeleteKey("before");
        // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to flush
        // anything.
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Checked before WTERMSIG, which has a meaning only for a child ended by a signal.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("killed"), 42);
    EXPECT_EQ(Prefs::GetFloat("killedFloat"), 0.75f);
    EXPECT_EQ(Prefs::GetString("killedText"), "kept");
    EXPECT_FALSE(Prefs::HasKey("before"));
}

// ---- unusable files --------------------------------------------------------------------------

TEST_F(PrefsTest, CorruptFileIsReportedLeftUntouchedAndTheStoreRunsInMemory) {
    std::string random(8192, '\0');
    // A fixed seed gives the same bytes on every run.
    uint32_t x = 12345;
    for (char& c : random) {
        // Unsigned overflow wraps modulo 2^32, which the generator relies on. The first step gives
        // 3554416254, whose top byte is 211. The top byte is used because the low bits of such a
        // generator repeat quickly.
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The last case keeps SQLite's 16-byte signature, zero byte included, and adds 4080 random
    // bytes for 4096 in all. A check of the signature alone would accept it.
    const std::vector<Case> cases = {
        {"random bytes", random},
        {"text", "this is not a database\n"},
        {"database header then garbage", std::string("SQLite format 3\0", 16) + random.substr(0, 4080)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(DbPath(), c.bytes);
        log.Clear();

        // False means that the file is not in use, not that the store is unusable: the calls below
        // work on an empty store in memory.
        EXPECT_FALSE(Prefs::Open(DbPath()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, DbPath()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not a usable store"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "left untouched"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory"));

        EXPECT_TRUE(Prefs::IsOpen());
        EXPECT_FALSE(Prefs::IsPersistent());
        Prefs::SetInt("k", 11);
        Prefs::SetString("s", "v");
        EXPECT_EQ(Prefs::GetInt("k"), 11);
        EXPECT_EQ(Prefs::GetString("s"), "v");
        // Clearing the in-memory store must not reach the damaged file, which is compared byte for
        // byte after Close.
        Prefs::DeleteAll();
        Prefs::Close();

        EXPECT_EQ(ReadFile(DbPath()), c.bytes);
        // A side file would show that SQLite had begun to work on a file that is to be left alone.
        EXPECT_FALSE(std::filesystem::exists(DbPath() + "-wal"));
        EXPECT_FALSE(std::filesystem::exists(DbPath() + "-journal"));
    }
}

TEST_F(PrefsTest, PathThatIsAFolderIsReportedAndTheStoreRunsInMemory) {
    std::filesystem::create_directories(dir / "folder.db");
    EXPECT_FALSE(Prefs::Open((dir / "folder.db").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "folder.db"));
    Prefs::SetInt("k", 1);
    EXPECT_EQ(Prefs::GetInt("k"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.db"));
}

TEST_F(PrefsTest, UnreadableRowsAreSkippedWithAnErrorAndKeptInTheFile) {
    ASSERT_TRUE(Prefs::Open(DbPath()));
    Prefs::SetInt("good", 1);
    Prefs::Close();
    // Three rows the store cannot turn into a value: type 9 is unknown, 9999999999 is beyond the
    // int maximum of 2147483647, and 'abc' is no number. The store is closed meanwhile, so the
    // next Open has to load them.
    RawSql(DbPath(),
           "INSERT INTO prefs(key, type, value) VALUES('future', 9, 'x');"
           "INSERT INTO prefs(key, type, value) VALUES('bigint', 0, 9999999999);"
           "INSERT INTO prefs(key, type, value) VALUES('textint', 0, 'abc');");
    log.Clear();

    ASSERT_TRUE(Prefs::Open(DbPath()));
    EXPECT_EQ(Prefs::GetInt("good"), 1);
    for (const char* key : {"future", "bigint", "textint"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(Prefs::HasKey(key));
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("\"") + key + "\""));
    }
    // HasKey is false both for a rejected row and for an absent key; IsUnreadable tells the two
    // apart.
    EXPECT_TRUE(Prefs::IsUnreadable("textint"));
    EXPECT_FALSE(Prefs::IsUnreadable("good"));
    EXPECT_FALSE(Prefs::IsUnreadable("missing"));
    Prefs::SetInt("good", 2);
    Prefs::Close();
    // One good row and three unreadable ones. Changing "good" must update its own row rather than
    // rewrite the table from memory, which would lose the other three.
    EXPECT_EQ(RawCount(DbPath(), "SELECT count(*) FROM prefs"), 4);
}

TEST_F(PrefsTest, ReadOnlyFileIsLoadedAndChangesStayInMemory) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    ASSERT_TRUE(Prefs::Open(DbPath()));
    Prefs::SetInt("k", 1);
    Prefs::Close();
    std::filesystem::permissions(DbPath(), std::filesystem::perms::owner_read);
    // Without write permission on the folder, SQLite cannot create side files there either. The
    // execute bit stays, as it is needed to reach files inside.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::string before = ReadFile(DbPath());

    // Open returns false as for a damaged file, but here the stored values are loaded first: "k"
    // reads 1 before it is changed in memory.
    EXPECT_FALSE(Prefs::Open(DbPath()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "read-only"));
    EXPECT_EQ(Prefs::GetInt("k"), 1);
    Prefs::SetInt("k", 2);
    EXPECT_EQ(Prefs::GetInt("k"), 2);
    Prefs::Close();
    EXPECT_EQ(ReadFile(DbPath()), before);
    // Entries can be deleted only from a writable folder, so the permission is given back before
    // the scratch folder is cleaned up.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
}

TEST_F(PrefsTest, FileWhoseTablesAreNotOursIsLeftExactlyAsItWas) {
    // Matching column names are not enough. The view has key, type and value, and "another primary
    // key" differs only in its key, yet both are refused. The last case has no prefs at all and
    // fails on install alone.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"other columns", "CREATE TABLE prefs(name TEXT PRIMARY KEY, data BLOB); INSERT INTO prefs VALUES('a', x'01');"},
        {"no primary key", "CREATE TABLE prefs(key TEXT, type INTEGER, value); INSERT INTO prefs VALUES('a', 0, 1);"},
        {"another primary key", "CREATE TABLE prefs(key TEXT, type INTEGER, value, PRIMARY KEY(key, type));"},
        {"a view", "CREATE TABLE t(x); CREATE VIEW prefs AS SELECT x AS key, 0 AS type, x AS value FROM t;"},
        {"install of another shape", "CREATE TABLE install(key TEXT PRIMARY KEY, other TEXT);"},
    };
    for (const auto& [name, sql] : cases) {
        SCOPED_TRACE(name);
        // The file of the previous case must go first, or CREATE TABLE would run into the table
        // already there.
        std::filesystem::remove(DbPath());
        RawSql(DbPath(), sql);
        const std::string before = ReadFile(DbPath());
        log.Clear();

        EXPECT_FALSE(Prefs::Open(DbPath()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not a usable store"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "left untouched"));
        Prefs::SetInt("k", 1);
        EXPECT_EQ(Prefs::GetInt("k"), 1);
        Prefs::Close();
        EXPECT_EQ(ReadFile(DbPath()), before);
        EXPECT_FALSE(std::filesystem::exists(DbPath() + "-wal"));
    }
}

TEST_F(PrefsTest, ADatabaseOfAnotherProgramGetsNoTablesOfOurs) {
    // Nothing here clashes with the names prefs or install; the foreign table alone must be enough
    // for a refusal.
    RawSql(DbPath(), "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 3);");
    const std::string before = ReadFile(DbPath());
    EXPECT_FALSE(Prefs::Open(DbPath()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "another program"));
    Prefs::SetInt("k", 1);
    Prefs::Close();
    EXPECT_EQ(ReadFile(DbPath()), before);
    EXPECT_EQ(RawCount(DbPath(), "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'"), 0);
    // an empty database is a new store
    std::filesystem::remove(DbPath());
    RawSql(DbPath(), "PRAGMA user_version = 0;");
    EXPECT_TRUE(Prefs::Open(DbPath()));
}

TEST_F(PrefsTest, TheFileAndTheFolderItMakesAreTheOwnersAlone) {
    namespace fs = std::filesystem;
    const fs::path nested = dir / "made" / "prefs.db";
    ASSERT_TRUE(Prefs::Open(nested.string()));
    Prefs::SetInt("k", 1);
    // The mask keeps the nine read, write and execute bits and drops the set-id and sticky bits.
    // The file must be 0600 and its new folder 0700.
    EXPECT_EQ(fs::status(nested).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(dir / "made").permissions() & fs::perms::all, fs::perms::owner_all);
    Prefs::Close();
    // a file made before, open to others, is closed to them
    fs::permissions(nested, fs::perms::all, fs::perm_options::replace);
    // Opening an existing file must narrow its rights too, here from 0777 to 0600.
    ASSERT_TRUE(Prefs::Open(nested.string()));
    EXPECT_EQ(fs::status(nested).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// ---- another process holding the file --------------------------------------------------------

std::string RawValue(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    std::string v = "<none>";
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
        // SQLITE_STATIC makes SQLite use the key's buffer without copying it; the caller's string
        // outlives the statement. Length -1 reads up to the first zero byte.
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_STATIC);
        // An integer is converted to text, so a stored 2 reads as "2". The pointer is valid only
        // until the statement is finalized, hence the copy into v.
        if (sqlite3_step(st) == SQLITE_ROW) v = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return v;
}

// Polls the file until `key` reads `value` (the writer stores in its own time).
bool FileReaches(const std::string& path, const std::string& key, const std::string& value, double seconds = 10) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        // Each poll opens and closes its own connection, so nothing is held between polls that
        // could get in the writer's way.
        if (RawValue(path, key) == value) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST_F(PrefsTest, WritesALockRefusesAreStoredInOrderOnceItIsFreeAndNoCallerWaits) {
    // Two ways for queued changes to reach the file once the lock is gone: the background writer
    // gets there by itself, or Close has to store them before it returns.
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> cases = {
        {"by the writer", [](const std::string& path) { EXPECT_TRUE(FileReaches(path, "a", "2")); }},
        {"by Close", [](const std::string&) { Prefs::Close(); }},
    };
    for (const auto& [name, release] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove(DbPath());
        ASSERT_TRUE(Prefs::Open(DbPath()));
        // Stored before the lock is taken, so that the queue later holds a real delete and a real
        // replacement, not just new rows.
        Prefs::SetInt("gone", 1);
        Prefs::SetInstallValue("id", "old");

        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
        // A second connection in this process holds the lock just as another program would.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        log.Clear();
        const auto started = std::chrono::steady_clock::now();
        Prefs::SetInt("a", 1);  // refused: in line, for the writer
        Prefs::SetString("b", "x");
        Prefs::DeleteKey("gone");
        {
            Prefs::Group group;
            Prefs::SetInt("g1", 1);
            Prefs::SetInt("g2", 2);
        }
        // The second value for "a": ending with 2 rather than 1 shows that the queue keeps its
        // order.
        Prefs::SetInt("a", 2);
        Prefs::SetInstallValue("id", "new");
        Prefs::Save();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_LT(took, 0.3) << "a locked file must not stall the caller";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "locked by another process"));
        EXPECT_FALSE(log.Contains(LogLevel::Error, "could not store"));
        // Reads are answered from memory, so they already show changes that the file has not
        // received.
        EXPECT_EQ(Prefs::GetInt("a"), 2);
        EXPECT_EQ(Prefs::GetString("b"), "x");
        EXPECT_FALSE(Prefs::HasKey("gone"));
        EXPECT_GT(Prefs::WaitingChanges(), 0u);
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));  // past the writer's time-out
        EXPECT_GT(Prefs::WaitingChanges(), 0u) << "still locked: nothing is dropped";
        ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);

        release(DbPath());
        EXPECT_TRUE(FileReaches(DbPath(), "a", "2", 1));
        // "b", the delete and the group were queued before "a" became 2, so with the order kept
        // they are in the file by now.
        EXPECT_EQ(RawValue(DbPath(), "b"), "x");
        EXPECT_EQ(RawValue(DbPath(), "gone"), "<none>");
        EXPECT_EQ(RawValue(DbPath(), "g2"), "2");
        EXPECT_EQ(RawCount(DbPath(), "SELECT count(*) FROM install WHERE value = 'new'"), 1);
        EXPECT_FALSE(log.Contains(LogLevel::Error, "could not store"));
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(DbPath()));
        EXPECT_EQ(Prefs::GetInt("a"), 2);
        EXPECT_EQ(Prefs::GetInstallValue("id"), "new");
        Prefs::Close();
    }
}

// ---- grouped changes -------------------------------------------------------------------------

TEST_F(PrefsTest, AGroupReachesTheFileWholeOrNotAtAll) {
    const std::string path = DbPath();
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::SetInt("coin", 100);
    {
        // A group ends with its scope, so the braces decide when its changes are stored.
        Prefs::Group outer;
        Prefs::SetInt("coin", 40);
        {
            Prefs::Group inner;
            Prefs::SetInt("owned", 1);
        }
        EXPECT_EQ(Prefs::GetInt("owned"), 1) << "reads see a group's changes at once";
        // RawValue uses its own connection and therefore sees only what has been committed.
        EXPECT_EQ(RawValue(path, "owned"), "<none>") << "the inner group waits for the outer one";
    }
    EXPECT_EQ(RawValue(path, "coin"), "40");
    EXPECT_EQ(RawValue(path, "owned"), "1");
    Prefs::Close();

    // a kill inside a group leaves none of its changes
    pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        engine::Log::SetSink([](LogLevel, const std::string&) {});
        if (!Prefs::Open(path)) _exit(3);
        // The kill comes while this group is open and its destructor does not run, so neither
        // change may show up: the parent still reads coin as 40.
        Prefs::Group group;
        Prefs::SetInt("coin", 0);
        Prefs::SetInt("other", 1);
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("coin"), 40);
    EXPECT_FALSE(Prefs::HasKey("other"));
}

// ---- installation values ---------------------------------------------------------------------

TEST_F(PrefsTest, InstallValuesSurviveDeleteAllAndReopen) {
    ASSERT_TRUE(Prefs::Open(DbPath()));
    // An optional tells a value that was never set from an empty one.
    EXPECT_FALSE(Prefs::GetInstallValue("id").has_value());
    Prefs::SetInstallValue("id", "abc");
    // DeleteAll clears the preferences only. Installation values are kept apart, so "id" is not
    // visible through HasKey either.
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("id"));
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(DbPath()));
    EXPECT_EQ(Prefs::GetInstallValue("id"), "abc");
}

}  // namespace

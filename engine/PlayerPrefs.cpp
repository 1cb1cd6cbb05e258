/*
 * Keeps typed settings in memory and writes them to an SQLite file when Save is called. The first
 * call that needs the data opens the file and loads every row; after that, reads and writes touch
 * only the map, and changed keys wait in `dirty`. Save writes those keys in one transaction and
 * forgets them only once it is committed. A damaged file is moved aside and replaced, and any
 * other failure to open leaves the settings in memory. One mutex guards it all, and the Store
 * methods expect the caller to hold it.
 */
#include "engine/PlayerPrefs.h"

#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Files.h"
#include "engine/Time.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sqlite3.h>
#include <variant>

namespace kt::engine {
namespace {

using Value = std::variant<int32_t, float, std::string>;

struct Store {
    std::mutex mu;
    bool open = false;
    // Null before opening, after close() and when the settings live in memory only; save() refuses
    // in each of these states.
    sqlite3* db = nullptr;
    std::string path;
    std::map<std::string, Value, std::less<>> values;
    // Keys changed since the last good save. A key listed here but absent from `values` stands for
    // a row to delete.
    std::set<std::string, std::less<>> dirty;
    // The next save must empty the table before it writes the dirty keys.
    bool clearAll = false;
    size_t limit = size_t{1024} * 1024;
    PlayerPrefs::OpenReport report;
    std::string saveError;
    // Saves refused in a row: the first is printed, the others are counted, and the count is
    // printed once a save goes through again, so a full disk does not flood the console.
    uint64_t failedSaves = 0;

    // Closes the handle only; changes not yet saved are lost.
    ~Store() {
        if (db) {
            sqlite3_close(db);
        }
    }

    // A failure is printed, unless the caller reports it itself (`quiet`).
    bool exec(const char* sql, bool quiet = false) {
        char* err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            if (!quiet) {
                Console::error(std::string("key-value store: ") + (err ? err : "error"));
            }
            // SQLite allocates the message, so it has to be released with sqlite3_free; passing
            // null is fine.
            sqlite3_free(err);
            return false;
        }
        return true;
    }

    // The reason sqlite gives, with the system's own when there is one.
    static std::string reasonOf(sqlite3* handle, int rc) {
        // With no handle there is no stored message, so the text for the bare code is used.
        std::string why = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        if (int sys = handle ? sqlite3_system_errno(handle) : 0; sys != 0) {
            why += std::string(" (") + std::strerror(sys) + ")";
        }
        return why;
    }

    static bool isDamage(int rc) {
        // Extended result codes keep the basic code in the low byte: 779, a corrupt index, gives
        // 11, which is SQLITE_CORRUPT.
        rc &= 0xff;
        return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
    }

    // Makes the table and reads every value. SQLITE_OK, or the code of the first failure (values
    // read before it stay in `values`).
    int load() {
        sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        // SQLite reads the file only when a statement needs it, so a file that is not a database
        // can open without error and fail here.
        int rc = sqlite3_exec(db,
                              "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                              "ival INTEGER, fval REAL, sval TEXT)",
                              nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            return rc;
        }
        sqlite3_stmt* st = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT key, kind, ival, fval, sval FROM prefs", -1, &st, nullptr);
        if (rc != SQLITE_OK) {
            return rc;
        }
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            int kind = sqlite3_column_int(st, 1);
            // SQLite allows NULL in a TEXT primary key; such a row has no name to store it under.
            if (!k) {
                continue;
            }
            // The numbers follow the order of the types in Value, whose index save() writes: 0
            // integer, 1 float, 2 string. Reordering the variant would misread existing files.
            if (kind == 0) {
                values[k] = static_cast<int32_t>(sqlite3_column_int(st, 2));
            } else if (kind == 1) {
                values[k] = static_cast<float>(sqlite3_column_double(st, 3));
            } else {
                const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
                // Asked after the text, so the count belongs to that same UTF-8 text. Using the
                // length keeps strings that contain zero bytes whole.
                int n = sqlite3_column_bytes(st, 4);
                values[k] = std::string(s ? s : "", static_cast<size_t>(n));
            }
        }
        sqlite3_finalize(st);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    void closeDb() {
        if (db) {
            sqlite3_close(db);
            db = nullptr;
        }
    }

    // `why` has to be built before this call, because closing the handle ends access to its
    // message. Gets and sets go on working on `values`; only saving is refused.
    void inMemory(std::string why) {
        closeDb();
        report.persistent = false;
        report.problem = std::move(why);
        Console::error("key-value store: " + report.problem + "; settings stay in memory for this run");
    }

    // "<path>.damaged-yyyyMMdd-HHmmss" on the device's local clock, with a count when taken.
    static std::string damagedName(const std::string& p) {
        int64_t localMs = Time::utcNowMs() + int64_t{Time::localOffsetSeconds()} * 1000;
        // Division rounds towards zero, so times before 1970 are shifted first: -1 ms becomes
        // second -1, not 0.
        std::time_t t = static_cast<std::time_t>(localMs >= 0 ? localMs / 1000 : (localMs - 999) / 1000);
        std::tm tm{};
        // The zone offset is already added, so the UTC conversion is the right one; localtime
        // would add a zone again.
        gmtime_r(&t, &tm);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
        std::string base = p + ".damaged-" + stamp;
        std::string name = base;
        std::error_code ec;
        // A taken name gets "-2", then "-3" and so on. The error_code form keeps a failing check
        // from throwing.
        for (int n = 2; std::filesystem::exists(name, ec) && n < 1000; ++n) {
            name = base + "-" + std::to_string(n);
        }
        return name;
    }

    // Moves a damaged store (and the journal beside it) out of the way; false when it cannot.
    bool moveAside(const std::string& why) {
        // The handle must be closed before the rename, so that SQLite no longer works on the file
        // being moved.
        closeDb();
        const std::string aside = damagedName(path);
        if (std::rename(path.c_str(), aside.c_str()) != 0) {
            inMemory(path + " is damaged (" + why + ") and cannot be moved aside: " + std::strerror(errno));
            return false;
        }
        // A journal left under the old name could be applied by SQLite to the fresh file; it also
        // belongs with the damaged data.
        for (const char* extra : {"-journal", "-wal", "-shm"}) {
            std::error_code ec;
            if (std::filesystem::exists(path + extra, ec)) {
                std::rename((path + extra).c_str(), (aside + extra).c_str());
            }
        }
        syncParentFolder(path);
        report.movedAside = aside;
        Console::error("key-value store: " + path + " is damaged (" + why + "); moved aside to " + aside +
                       " and a fresh store is made");
        return true;
    }

    // Opens the file at `path`; SQLITE_OK or the failing code (the handle stays for its message).
    int openFile() { return sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr); }

    void ensureOpen() {
        if (open) {
            return;
        }
        // Set before anything can fail, so a failed open is not tried again on every call; close()
        // allows a new attempt.
        open = true;
        values.clear();
        dirty.clear();
        clearAll = false;
        report = {};
        std::error_code ec;
        std::filesystem::path folder(Application::settingsPath());
        path = (folder / "prefs.sqlite").string();
        report.path = path;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            inMemory("cannot create the settings folder " + folder.string() + ": " + ec.message());
            return;
        }
        // The second pass is only for the fresh file made after a damaged one was moved aside. If
        // that fails too, the settings stay in memory.
        for (int attempt = 0; attempt < 2; ++attempt) {
            int rc = openFile();
            if (rc == SQLITE_OK) {
                rc = load();
            }
            if (rc == SQLITE_OK) {
                report.persistent = true;
                return;
            }
            // Copied now, since both ways on from here close the handle.
            const std::string why = reasonOf(db, rc);
            if (!isDamage(rc) || attempt > 0) {
                inMemory("cannot open " + path + ": " + why);
                return;
            }
            // What could be read of the damaged store goes into the fresh one at the next save.
            if (!moveAside(why)) {
                return;
            }
            // The fresh file holds none of the rescued values, so each is marked as changed;
            // without this, save() would find nothing to write.
            for (auto& [k, v] : values) {
                dirty.insert(k);
            }
        }
    }

    // Writes all pending changes or none. On failure `dirty` and `clearAll` stay as they were, so
    // the next call tries the whole set again.
    bool save() {
        ensureOpen();
        saveError.clear();
        if (!db) {
            saveError = "the store " + path + " is not open: " + report.problem;
            return false;
        }
        if (dirty.empty() && !clearAll) {
            return true;
        }
        // IMMEDIATE takes the write lock at once, so a file locked by another writer is refused
        // before any row is touched. No transaction is open then, and no rollback is needed.
        if (!exec("BEGIN IMMEDIATE", true)) {
            return refused();
        }
        bool ok = true;
        // Has to come before the inserts: after DeleteAll and then SetInt("a", 1), the table is
        // emptied first and "a" is written after.
        if (clearAll) {
            ok = exec("DELETE FROM prefs", true);
        }
        sqlite3_stmt* up = nullptr;
        sqlite3_stmt* del = nullptr;
        ok = ok &&
             sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, ival, fval, sval) VALUES (?,?,?,?,?)", -1,
                                &up, nullptr) == SQLITE_OK &&
             sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
        for (auto it = dirty.begin(); ok && it != dirty.end(); ++it) {
            const std::string& key = *it;
            auto v = values.find(key);
            // A key that is gone from the map is deleted; the others are inserted or replaced.
            sqlite3_stmt* st = v == values.end() ? del : up;
            sqlite3_reset(st);
            // A reset keeps the old bindings. Without this, a string row would also carry the
            // integer of the row written before it.
            sqlite3_clear_bindings(st);
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (v != values.end()) {
                // The variant's index becomes the `kind` column that load() reads back.
                sqlite3_bind_int(st, 2, static_cast<int>(v->second.index()));
                if (auto* i = std::get_if<int32_t>(&v->second)) {
                    sqlite3_bind_int(st, 3, *i);
                } else if (auto* f = std::get_if<float>(&v->second)) {
                    sqlite3_bind_double(st, 4, *f);
                } else {
                    auto& s = std::get<std::string>(v->second);
                    sqlite3_bind_text(st, 5, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
                }
            }
            // The first failed step clears `ok`, which ends the loop and leads to the rollback.
            ok = sqlite3_step(st) == SQLITE_DONE;
        }
        // Also reached when a prepare failed or did not run; finalizing a null statement does
        // nothing.
        sqlite3_finalize(up);
        sqlite3_finalize(del);
        if (ok && exec("COMMIT", true)) {
            // Only after the commit are the changes on disk, so only now may they be forgotten.
            dirty.clear();
            clearAll = false;
            if (failedSaves > 0) {
                Console::info("key-value store: saved to " + path + " again after " + std::to_string(failedSaves) +
                              " refused saves");
                failedSaves = 0;
            }
            return true;
        }
        // The reason is read before the rollback, since another call on the handle can replace its
        // last error.
        const bool result = refused();
        exec("ROLLBACK", true);
        return result;
    }

    // A save the disk refused: why, printed for the first of a row; lastSaveError also counts
    // the row, for the callers that log every failure.
    bool refused() {
        saveError = "saving to " + path + " failed: " + reasonOf(db, sqlite3_errcode(db));
        if (++failedSaves == 1) {
            Console::error("key-value store: " + saveError + "; the changes stay pending");
        } else {
            saveError += "; " + std::to_string(failedSaves) + " saves refused in a row";
        }
        return false;
    }
};

// Built on first use and shared by all the functions below.
Store& store() {
    static Store s;
    return s;
}

// Empty for a missing key and also for a value of another type, with no conversion: after
// SetInt("v", 3), GetFloat("v", 0.5f) gives 0.5.
template <class T> std::optional<T> get(std::string_view key) {
    Store& s = store();
    std::lock_guard lock(s.mu);
    s.ensureOpen();
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        return std::nullopt;
    }
    if (auto* v = std::get_if<T>(&it->second)) {
        return *v;
    }
    return std::nullopt;
}

// Replaces the old value whatever its type was. The key is marked as changed even if the value is
// the same, and nothing reaches the disk before Save.
void put(std::string_view key, Value v) {
    Store& s = store();
    std::lock_guard lock(s.mu);
    s.ensureOpen();
    s.values.insert_or_assign(std::string(key), std::move(v));
    s.dirty.insert(std::string(key));
}

} // namespace

// True for a value of any type, so a getter of the wrong type can still return its default.
bool PlayerPrefs::HasKey(std::string_view key) {
    Store& s = store();
    std::lock_guard lock(s.mu);
    s.ensureOpen();
    return s.values.find(key) != s.values.end();
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return get<int32_t>(key).value_or(defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    put(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return get<float>(key).value_or(defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    put(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto v = get<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    {
        // The inner block releases the mutex before put() locks it again; std::mutex is not
        // recursive, and holding it across the call would hang.
        std::lock_guard lock(store().mu);
        // Key and value count together in bytes, and a sum equal to the limit still passes.
        if (value.size() + key.size() > store().limit) {
            Console::error("key-value store: value of " + std::string(key) + " is over the size limit");
            return false;
        }
    }
    put(key, std::string(value));
    // True means accepted into memory; only Save tells whether it was written.
    return true;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = store();
    std::lock_guard lock(s.mu);
    s.ensureOpen();
    auto it = s.values.find(key);
    // An absent key is not marked, so deleting it causes no work at the next save.
    if (it != s.values.end()) {
        s.values.erase(it);
        s.dirty.insert(std::string(key));
    }
}

void PlayerPrefs::DeleteAll() {
    Store& s = store();
    std::lock_guard lock(s.mu);
    s.ensureOpen();
    s.values.clear();
    // Emptying the table covers every earlier change, so only keys set after this call need to be
    // listed.
    s.dirty.clear();
    s.clearAll = true;
}

bool PlayerPrefs::Save() {
    Store& s = store();
    std::lock_guard lock(s.mu);
    return s.save();
}

// Empty after a successful save; this does not open the store.
std::string PlayerPrefs::lastSaveError() {
    Store& s = store();
    std::lock_guard lock(s.mu);
    return s.saveError;
}

PlayerPrefs::OpenReport PlayerPrefs::openReport() {
    Store& s = store();
    std::lock_guard lock(s.mu);
    s.ensureOpen();
    return s.report;
}

// Checked only by SetString from now on; values already held are not measured again.
void PlayerPrefs::setValueLimit(size_t bytes) {
    std::lock_guard lock(store().mu);
    store().limit = bytes;
}

std::string PlayerPrefs::storePath() {
    Store& s = store();
    std::lock_guard lock(s.mu);
    // The path is worked out during opening, so it has to happen first.
    s.ensureOpen();
    return s.path;
}

// Drops unsaved changes without writing them, so call Save first to keep them. The next access
// opens the file anew, with the folder that Application::settingsPath() gives then.
void PlayerPrefs::close() {
    Store& s = store();
    std::lock_guard lock(s.mu);
    s.closeDb();
    s.open = false;
    s.report = {};
    s.saveError.clear();
    s.failedSaves = 0;
    s.values.clear();
    s.dirty.clear();
    s.clearAll = false;
    // Back to the starting limit, which undoes setValueLimit.
    s.limit = size_t{1024} * 1024;
}

} // namespace kt::engine

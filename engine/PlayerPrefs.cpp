#include "engine/PlayerPrefs.h"

#include "engine/Application.h"
#include "engine/Console.h"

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
    sqlite3* db = nullptr;
    std::string path;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> dirty;
    bool clearAll = false;
    size_t limit = size_t{1024} * 1024;

    ~Store() {
        if (db) {
            sqlite3_close(db);
        }
    }

    bool exec(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            Console::error(std::string("key-value store: ") + (err ? err : "error"));
            sqlite3_free(err);
            return false;
        }
        return true;
    }

    void ensureOpen() {
        if (open) {
            return;
        }
        open = true;
        values.clear();
        dirty.clear();
        clearAll = false;
        std::error_code ec;
        std::filesystem::path folder(Application::settingsPath());
        std::filesystem::create_directories(folder, ec);
        path = (folder / "prefs.sqlite").string();
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
            Console::error("key-value store: cannot open " + path + "; values stay in memory");
            sqlite3_close(db);
            db = nullptr;
            return;
        }
        exec("PRAGMA synchronous=FULL");
        if (!exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                  "ival INTEGER, fval REAL, sval TEXT)")) {
            sqlite3_close(db);
            db = nullptr;
            return;
        }
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, ival, fval, sval FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                int kind = sqlite3_column_int(st, 1);
                if (!k) {
                    continue;
                }
                if (kind == 0) {
                    values[k] = static_cast<int32_t>(sqlite3_column_int(st, 2));
                } else if (kind == 1) {
                    values[k] = static_cast<float>(sqlite3_column_double(st, 3));
                } else {
                    const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
                    int n = sqlite3_column_bytes(st, 4);
                    values[k] = std::string(s ? s : "", static_cast<size_t>(n));
                }
            }
        }
        sqlite3_finalize(st);
    }

    bool save() {
        ensureOpen();
        if (!db) {
            return false;
        }
        if (dirty.empty() && !clearAll) {
            return true;
        }
        if (!exec("BEGIN IMMEDIATE")) {
            return false;
        }
        bool ok = true;
        if (clearAll) {
            ok = exec("DELETE FROM prefs");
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
            sqlite3_stmt* st = v == values.end() ? del : up;
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (v != values.end()) {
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
            ok = sqlite3_step(st) == SQLITE_DONE;
        }
        sqlite3_finalize(up);
        sqlite3_finalize(del);
        if (ok && exec("COMMIT")) {
            dirty.clear();
            clearAll = false;
            return true;
        }
        exec("ROLLBACK");
        Console::error("key-value store: saving failed; the changes stay pending");
        return false;
    }
};

Store& store() {
    static Store s;
    return s;
}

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

void put(std::string_view key, Value v) {
    Store& s = store();
    std::lock_guard lock(s.mu);
    s.ensureOpen();
    s.values.insert_or_assign(std::string(key), std::move(v));
    s.dirty.insert(std::string(key));
}

} // namespace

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
        std::lock_guard lock(store().mu);
        if (value.size() + key.size() > store().limit) {
            Console::error("key-value store: value of " + std::string(key) + " is over the size limit");
            return false;
        }
    }
    put(key, std::string(value));
    return true;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = store();
    std::lock_guard lock(s.mu);
    s.ensureOpen();
    auto it = s.values.find(key);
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
    s.dirty.clear();
    s.clearAll = true;
}

bool PlayerPrefs::Save() {
    Store& s = store();
    std::lock_guard lock(s.mu);
    return s.save();
}

void PlayerPrefs::setValueLimit(size_t bytes) {
    std::lock_guard lock(store().mu);
    store().limit = bytes;
}

std::string PlayerPrefs::storePath() {
    Store& s = store();
    std::lock_guard lock(s.mu);
    s.ensureOpen();
    return s.path;
}

void PlayerPrefs::close() {
    Store& s = store();
    std::lock_guard lock(s.mu);
    if (s.db) {
        sqlite3_close(s.db);
        s.db = nullptr;
    }
    s.open = false;
    s.values.clear();
    s.dirty.clear();
    s.clearAll = false;
    s.limit = size_t{1024} * 1024;
}

} // namespace kt::engine

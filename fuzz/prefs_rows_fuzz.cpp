// The settings store's rows, on arbitrary bytes: the store is a file in the settings folder that
// another program, a crash or a full disk may have left in any state, and every value of it is
// read at the first use.
//
// Input: a mode byte, then either the store file itself (mode 2) or rows of five cells (key, kind,
// integer, real and text value), each cell a type byte (null, integer of 8 bytes, real of 8 bytes,
// text or blob of a length byte and its bytes), written into a table of the right shape (mode 0),
// of too few columns (1), or of no constraints, so that keys repeat and kinds are null (3).
//  - The store opens (or is moved aside, or kept in memory) without harm.
//  - What it reads, stored again and read back by a new start, is the same: every key keeps its
//    kind and value.
//  - Nothing is written outside the settings folder.
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kt::engine::PlayerPrefs;

struct Reader {
    const uint8_t* p;
    size_t n;
    bool empty() const { return n == 0; }
    uint8_t byte() {
        if (n == 0) {
            return 0;
        }
        --n;
        return *p++;
    }
    uint64_t word() {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) {
            v |= uint64_t{byte()} << (8 * i);
        }
        return v;
    }
    std::string bytes() {
        const size_t len = std::min<size_t>(byte(), n);
        std::string s(reinterpret_cast<const char*>(p), len);
        p += len;
        n -= len;
        return s;
    }
};

void bindCell(sqlite3_stmt* st, int col, Reader& in) {
    switch (in.byte() % 5) {
    case 0:
        sqlite3_bind_null(st, col);
        break;
    case 1:
        sqlite3_bind_int64(st, col, static_cast<sqlite3_int64>(in.word()));
        break;
    case 2: {
        const uint64_t bits = in.word();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        sqlite3_bind_double(st, col, d);
        break;
    }
    case 3: {
        const std::string s = in.bytes();
        sqlite3_bind_text(st, col, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const std::string s = in.bytes();
        sqlite3_bind_blob(st, col, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

// The store file made of rows; the keys as a reader of the store names them.
std::set<std::string> writeRows(const fs::path& file, int mode, Reader in) {
    std::set<std::string> keys;
    sqlite3* db = nullptr;
    kt::fuzz::check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                    SQLITE_OK);
    const char* create =
        mode == 1   ? "CREATE TABLE prefs (key TEXT, kind INTEGER)"
        : mode == 3 ? "CREATE TABLE prefs (key, kind, ival, fval, sval)"
                    : "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ival INTEGER, fval REAL, "
                      "sval TEXT)";
    kt::fuzz::check(sqlite3_exec(db, create, nullptr, nullptr, nullptr) == SQLITE_OK);
    const char* insert =
        mode == 1 ? "INSERT OR REPLACE INTO prefs VALUES (?,?)" : "INSERT OR REPLACE INTO prefs VALUES (?,?,?,?,?)";
    sqlite3_stmt* st = nullptr;
    kt::fuzz::check(sqlite3_prepare_v2(db, insert, -1, &st, nullptr) == SQLITE_OK);
    for (int row = 0; row < 64 && !in.empty(); ++row) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        for (int col = 1; col <= (mode == 1 ? 2 : 5); ++col) {
            bindCell(st, col, in);
        }
        (void)sqlite3_step(st); // a refused row (a null kind, say) is simply not there
    }
    sqlite3_finalize(st);
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &q, nullptr) == SQLITE_OK) {
        while (sqlite3_step(q) == SQLITE_ROW) {
            if (const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(q, 0))) {
                keys.emplace(k);
            }
        }
    }
    sqlite3_finalize(q);
    sqlite3_close(db);
    return keys;
}

struct Value {
    bool has = false;
    std::optional<int32_t> i;
    std::optional<float> f;
    std::optional<std::string> s;
};

bool sameFloat(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool operator==(const Value& a, const Value& b) {
    return a.has == b.has && a.i == b.i && a.s == b.s && a.f.has_value() == b.f.has_value() &&
           (!a.f || sameFloat(*a.f, *b.f));
}

// A key's kind and value as the store answers: the kind is the one whose reads ignore the default.
Value valueOf(const std::string& key) {
    Value v;
    v.has = PlayerPrefs::HasKey(key);
    if (PlayerPrefs::GetInt(key, 1) == PlayerPrefs::GetInt(key, 2)) {
        v.i = PlayerPrefs::GetInt(key, 1);
    }
    if (sameFloat(PlayerPrefs::GetFloat(key, 1.0f), PlayerPrefs::GetFloat(key, 2.0f))) {
        v.f = PlayerPrefs::GetFloat(key, 1.0f);
    }
    if (PlayerPrefs::GetString(key, "\x01") == PlayerPrefs::GetString(key, "\x02")) {
        v.s = PlayerPrefs::GetString(key, "\x01");
    }
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    if (size == 0) {
        return 0;
    }
    const fs::path dir = kt::fuzz::scratch("prefs_rows");
    kt::engine::Application::setPersistentDataPath((dir / "files").string());
    const fs::path settings = dir / "shared_prefs";
    fs::create_directories(settings);
    const fs::path file = settings / "prefs.sqlite";
    const int mode = data[0] % 4;
    std::set<std::string> keys;
    if (mode == 2) {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    } else {
        keys = writeRows(file, mode, Reader{data + 1, size - 1});
    }
    keys.insert("fuzz-marker");

    PlayerPrefs::close();
    const PlayerPrefs::OpenReport report = PlayerPrefs::openReport();
    std::vector<std::pair<std::string, Value>> read;
    for (const std::string& key : keys) {
        read.emplace_back(key, valueOf(key));
    }
    // Everything read is written again, in its own kind, with one value of this run.
    for (const auto& [key, v] : read) {
        if (v.i) {
            PlayerPrefs::SetInt(key, *v.i);
        } else if (v.f) {
            PlayerPrefs::SetFloat(key, *v.f);
        } else if (v.s) {
            kt::fuzz::check(PlayerPrefs::SetString(key, *v.s));
        }
    }
    PlayerPrefs::SetString("fuzz-marker", "kept");
    const bool saved = PlayerPrefs::Save();
    kt::fuzz::check(saved || !report.persistent);
    PlayerPrefs::close();
    if (saved) {
        for (const auto& [key, v] : read) {
            if (key != "fuzz-marker") {
                kt::fuzz::check(valueOf(key) == v);
            }
        }
        kt::fuzz::check(PlayerPrefs::GetString("fuzz-marker") == "kept");
        PlayerPrefs::close();
    }
    kt::fuzz::checkFenced("prefs_rows", {"shared_prefs"});
    return 0;
}

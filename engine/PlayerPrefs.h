#pragma once
// The device key-value store. Values live in memory and reach the disk on Save, all at once in
// one SQLite transaction, so a crash leaves either the old or the new set, never half of one.
// The file sits in the settings folder beside the persistent data path.
//
// A store that cannot be opened leaves the values in memory for the run (reported on the console
// with the path and the reason). A file that is not a database, or one damaged inside, is moved
// aside to "<store>.damaged-yyyyMMdd-HHmmss" (nothing is deleted), what could still be read of it
// is kept, and a fresh store takes its place, so settings persist again from this run on.
#include <cstdint>
#include <string>
#include <string_view>

namespace kt::engine {

class PlayerPrefs {
public:
    static bool HasKey(std::string_view key);
    // A key holding another kind of value answers the default, as the engine's store does.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // Refuses (false, nothing changed) a value over the store's size limit.
    static bool SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes every change since the last save; false when the disk refused it (changes stay pending).
    static bool Save();
    // Why the last Save failed (the store's path and the reason); empty after a good one.
    static std::string lastSaveError();

    // What opening the store found; opens it when it is not open yet.
    struct OpenReport {
        std::string path;        // the store file
        bool persistent = false; // values reach the disk
        std::string problem;     // why they do not (path and reason); empty when persistent
        std::string movedAside;  // where a damaged store was moved; empty when none was
    };
    static OpenReport openReport();

    static void setValueLimit(size_t bytes);
    static std::string storePath();
    // Drops the in-memory state; the next use opens the store of the current settings folder.
    static void close();
};

} // namespace kt::engine

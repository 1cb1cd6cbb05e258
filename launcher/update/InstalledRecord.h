#pragma once
// The record of the files the update installed and checked, as each was on disk then (its size,
// modification time and manifest tag), kept in the save folder as one "key<TAB>size<TAB>mtime<TAB>
// tag" a line: a start hashes only the files that changed since.
//
// The record starts with the installation and every check that ends writes it again. When it is
// missing or damaged while an installation stands, which files were installed is not known: it
// is then "lost", and a file missing from the save folder may be one that was installed.
#include "core/assets/FileXmlParser.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kt {

class InstalledRecord {
public:
    static constexpr const char* FileName = "installed_files.txt";

    // A file the update installed or checked, as it was on disk then.
    struct File {
        uint64_t size = 0;
        int64_t mtime = 0; // the file's modification time in the file clock's ticks
        std::string tag;
    };
    // The save folder's copy of a manifest entry against its record.
    enum class OnDisk { Missing, Differs, Matches };

    // The record's text read; `badLines` counts the lines that are not a record (they are skipped,
    // so the files they name are checked in full).
    static std::map<std::string, File> read(std::string_view text, size_t* badLines = nullptr);

    // Reads the record at `path` once for each check (`check` numbers them; 0 is none yet), and
    // forgets the looks of the check before. `manifestBeforeCheck`: an installed manifest stood
    // when the check began.
    void load(const std::string& path, uint64_t check, bool manifestBeforeCheck);
    // `key` is now on disk at `path` with the manifest tag `tag`; a key that has no path, or a
    // file that cannot be looked at, drops out of the record.
    void note(const std::string& key, const std::optional<std::string>& path, const std::string& tag);
    // One look a check at the file at `path` against its manifest record `vf`: the version
    // comparison and the list it leads to ask about the same files.
    OnDisk look(const std::string& key, const std::string& path, const Version::VersionFile& vf);
    // Writes the record to `path` when check `check` read or changed it; `complete`: the check
    // ended with everything the manifest needs in the save folder. Files `listed` (the newest
    // manifest, when there is one) no longer names are not kept.
    void save(const std::string& path, uint64_t check, bool complete, const Version::FileXmlParser* listed);

    bool lost() const { return m_lost; }
    bool has(const std::string& key) const { return m_files.count(key) > 0; }

private:
    OnDisk lookAt(const std::string& key, const std::string& path, const Version::VersionFile& vf);

    std::map<std::string, File> m_files;
    uint64_t m_readAt = 0; // the check the record was read in (0: not yet)
    bool m_changed = false;
    bool m_lost = false;
    std::map<std::string, OnDisk> m_looked; // this check's looks at the save folder
};

} // namespace kt

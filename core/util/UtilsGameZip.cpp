// Zip archives of folders: packing a folder and unpacking an archive into one.
#include "core/util/UtilsGame.h"

#include "core/log/LoggerHelper.h"
#include "engine/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <zip.h>

namespace fs = std::filesystem;

namespace kt {

namespace {

// Unpacking.

// `name` placed under `root`, or none when it is absolute, climbs out with "..", or holds
// control characters.
std::optional<fs::path> destinationOf(const fs::path& root, std::string name) {
    // Trailing slashes are trimmed first, so the folder entry "a/b/" resolves like "a/b", and a
    // name made up of slashes alone becomes empty and is refused below.
    while (!name.empty() && name.back() == '/') {
        name.pop_back();
    }
    // The length limit of 4096 bytes applies after the trimming. A leading backslash counts as
    // absolute too, even though std::filesystem on this platform treats it as an ordinary
    // character.
    if (name.empty() || name.size() > 4096 || name[0] == '/' || name[0] == '\\') {
        return std::nullopt;
    }
    // Any name whose second character is a colon is refused, so "a:b" goes the same way as "c:/x".
    if (name.size() >= 2 && name[1] == ':') {
        return std::nullopt; // a drive letter
    }
    size_t start = 0;
    // The loop runs one step past the last character so that the final segment is checked as well.
    // For "a/../b", the slash at index 4 closes the segment that began at 2, which is "..", and
    // the name is refused. A segment such as "..a" is three long and passes.
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size() && static_cast<unsigned char>(name[i]) < 0x20) {
            return std::nullopt;
        }
        if (i == name.size() || name[i] == '/' || name[i] == '\\') {
            if (name.compare(start, i - start, "..") == 0 && i - start == 2) {
                return std::nullopt;
            }
            start = i + 1;
        }
    }
    // A second check, on the joined path: each component of the root must reappear at the front of
    // the destination. Comparing components rather than text keeps "/data/out2" from counting as
    // inside "/data/out". A root written with a trailing slash ends in an empty component, which
    // is where the walk stops.
    fs::path dest = (root / fs::path(name)).lexically_normal();
    auto r = root.begin();
    auto d = dest.begin();
    for (; r != root.end() && !r->empty(); ++r, ++d) {
        if (d == dest.end() || *r != *d) {
            return std::nullopt;
        }
    }
    if (dest == root) {
        return std::nullopt;
    }
    return dest;
}

// For entries made on Unix, the upper 16 bits of the external attributes hold the file mode. An
// attribute of 0xA1FF0000 gives mode 0xA1FF, whose type bits 0xA000 mean a symbolic link. Entries
// from other systems, and entries whose attributes cannot be read, are reported as not being
// links.
bool isLinkEntry(zip_t* z, zip_uint64_t index) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attr = 0;
    if (zip_file_get_external_attributes(z, index, 0, &opsys, &attr) != 0) {
        return false;
    }
    return opsys == ZIP_OPSYS_UNIX && ((attr >> 16) & S_IFMT) == S_IFLNK;
}

// Running count of unpacked bytes, shared by all entries of one archive. Bytes of an entry that is
// later refused stay counted, so many oversized entries together still reach the archive limit.
struct UnzipBudget {
    uint64_t total = 0;
};

// Streams one entry into a temporary file beside `dest` and renames it into place. An entry or
// archive over the unzip limits fails as a Range error.
Status writeEntry(zip_t* z, zip_uint64_t index, const fs::path& dest, UnzipBudget& budget) {
    zip_file_t* zf = zip_fopen_index(z, index, 0);
    if (!zf) {
        return fail(ErrorKind::Format, zip_strerror(z));
    }
    // The temporary file sits in the same folder as the destination because rename replaces a file
    // in one step only within one file system. A leftover from an earlier run is truncated and
    // reused.
    const std::string tmp = dest.string() + ".ktmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        // The error text is built before zip_fclose, which may change errno.
        Unexpected e = fail(ErrorKind::Io, std::strerror(errno));
        zip_fclose(zf);
        return e;
    }
    Status result;
    uint64_t written = 0;
    char buf[2048];
    for (;;) {
        zip_int64_t n = zip_fread(zf, buf, sizeof buf);
        if (n < 0) {
            result = fail(ErrorKind::Format, zip_file_strerror(zf));
            break;
        }
        if (n == 0) {
            break;
        }
        // Both limits are checked against the bytes really unpacked, before the chunk is written,
        // so a false size in the archive's headers does not help an entry past them.
        written += static_cast<uint64_t>(n);
        budget.total += static_cast<uint64_t>(n);
        if (written > UtilsGame::maxUnzipEntryBytes || budget.total > UtilsGame::maxUnzipTotalBytes) {
            result = fail(ErrorKind::Range, "more bytes than the unzip limit allows");
            break;
        }
        const char* p = buf;
        auto left = static_cast<size_t>(n);
        // write may accept less than it was given, so the loop advances by what was taken until
        // the chunk is out. An interrupted call is repeated with the same pointer and count.
        while (left > 0) {
            ssize_t w = ::write(fd, p, left);
            if (w < 0 && errno == EINTR) {
                continue;
            }
            if (w <= 0) {
                result = fail(ErrorKind::Io, std::strerror(errno));
                break;
            }
            p += w;
            left -= static_cast<size_t>(w);
        }
        // The break on a write error left the inner loop alone; this one ends the reading.
        if (!result) {
            break;
        }
    }
    zip_fclose(zf);
    // The contents are flushed before the rename. Otherwise a crash could leave the final name
    // pointing at data that had not reached the disk.
    if (result && ::fsync(fd) != 0) {
        result = fail(ErrorKind::Io, std::strerror(errno));
    }
    // The descriptor is closed on success and failure alike, but a close error is reported only
    // when nothing failed earlier, so the first cause is kept.
    if (::close(fd) != 0 && result) {
        result = fail(ErrorKind::Io, std::strerror(errno));
    }
    if (result && ::rename(tmp.c_str(), dest.c_str()) != 0) {
        result = fail(ErrorKind::Io, std::strerror(errno));
    }
    // After any failure, a failed rename included, the partial file is removed, and whatever stood
    // at the destination before is left as it was.
    if (!result) {
        ::unlink(tmp.c_str());
    } else {
        engine::syncParentFolder(dest.string()); // the rename reaches the disk only with the folder
    }
    return result;
}

// Walks the entries in archive order. An entry with a refused name, a link or an entry over the
// size limit is logged and skipped, and the result can still be success; a damaged archive, a disk
// error or the archive-wide limit ends the run. Files already in place by then are not removed.
Status unzipAll(zip_t* z, const std::string& targetPath) {
    std::error_code ec;
    // The root is made absolute and normalised once, in the form that destinationOf compares
    // against.
    const fs::path root = fs::absolute(fs::path(targetPath), ec).lexically_normal();
    UnzipBudget budget;
    const zip_int64_t count = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            return fail(ErrorKind::Format, zip_strerror(z));
        }
        std::string name = st.name;
        // Zip marks a folder entry by a trailing slash. This is read from the raw name, since
        // destinationOf trims the slash away.
        const bool folder = !name.empty() && name.back() == '/';
        // Folder names with a leading backslash lose it here, before destinationOf would refuse
        // them as absolute. File names get no such treatment.
        if (folder && name[0] == '\\') {
            name = UtilsGame::ReplaceFirst(name, "\\", "", 0);
        }
        std::optional<fs::path> dest = destinationOf(root, name);
        if (!dest) {
            LoggerHelper::Error("unzip: entry refused, it would leave the target folder: " + name);
            continue;
        }
        if (isLinkEntry(z, index)) {
            LoggerHelper::Error("unzip: link entry refused: " + name);
            continue;
        }
        // Skips an entry early when its declared size is already too large, without unpacking
        // anything. The declared size may be missing or too low, so writeEntry counts again.
        if ((st.valid & ZIP_STAT_SIZE) && st.size > UtilsGame::maxUnzipEntryBytes) {
            LoggerHelper::Error("unzip: entry refused, larger than the unzip limit: " + name);
            continue;
        }
        // An archive need not list folders before their files, or at all, so the parent is made
        // for each file. Folders that already exist are not an error.
        fs::create_directories(folder ? *dest : dest->parent_path(), ec);
        if (ec) {
            return fail(ErrorKind::Io, "cannot make folder for " + name + ": " + ec.message());
        }
        if (folder) {
            continue;
        }
        if (Status w = writeEntry(z, index, *dest, budget); !w) {
            // writeEntry reports both limits as Range. The total is tested first because passing
            // it ends the whole run, while a single oversized entry is merely skipped.
            if (budget.total > UtilsGame::maxUnzipTotalBytes) {
                return fail(ErrorKind::Range, "the archive holds more bytes than the unzip limit allows");
            }
            if (w.error().kind == ErrorKind::Range) {
                LoggerHelper::Error("unzip: entry refused, larger than the unzip limit: " + name);
                continue;
            }
            return fail(w.error().kind, "cannot write " + name + ": " + w.error().message);
        }
    }
    return {};
}

// Takes over the caller's reference to `src` on every path: a successful open hands it to the
// archive, and a failed open leaves it here to be freed. Callers must not free it afterwards.
Status unzipFrom(zip_source_t* src, const std::string& targetPath) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY, &ze);
    if (!z) {
        // The message is copied out of the error object before zip_error_fini releases it.
        Unexpected e = fail(ErrorKind::Format, std::string("not a readable zip archive: ") + zip_error_strerror(&ze));
        zip_error_fini(&ze);
        zip_source_free(src);
        return e;
    }
    zip_error_fini(&ze);
    Status done = unzipAll(z, targetPath);
    zip_discard(z); // read only: nothing to write back; this also frees the source
    return done;
}

// Packing.

struct PackList {
    std::vector<std::string> folders; // relative, "/"-separated
    std::vector<std::string> files;
};

// Collects everything under the root as relative names: for the root "/a/b", the file
// "/a/b/c/d.txt" is listed as "c/d.txt". The iterator does not descend into linked folders by
// default, yet is_directory follows links, so a link to a folder is listed as a folder without its
// contents. Sockets, pipes and the like are left out.
Expected<PackList> listFolder(const fs::path& root) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        return fail(ErrorKind::Io, "not a folder: " + root.string());
    }
    PackList out;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string rel = it->path().lexically_relative(root).generic_string();
        if (it->is_directory(ec)) {
            out.folders.push_back(rel);
        } else if (it->is_regular_file(ec)) {
            out.files.push_back(rel);
        }
    }
    if (ec) {
        return fail(ErrorKind::Io, "cannot list " + root.string() + ": " + ec.message());
    }
    // Directory listings have no order of their own; a fixed one keeps archives comparable.
    std::sort(out.folders.begin(), out.folders.end());
    std::sort(out.files.begin(), out.files.end());
    return out;
}

// An archive written into memory: open, add entries to `zip`, then `finish` for its bytes. One
// that is never finished is thrown away.
class MemoryArchive {
public:
    MemoryArchive() = default;
    MemoryArchive(const MemoryArchive&) = delete;
    MemoryArchive& operator=(const MemoryArchive&) = delete;
    // Two references to the buffer may be held: the archive's, released by zip_discard, and the
    // one in m_mem, released here. After finish the archive's share is already gone and `zip` is
    // null.
    ~MemoryArchive() {
        if (zip) {
            zip_discard(zip);
        }
        if (m_mem) {
            zip_source_free(m_mem);
        }
    }

    // Must succeed before `zip` is used. The buffer starts with one reference and gets a second,
    // so that the archive can consume one while m_mem keeps the other for finish.
    Status open() {
        zip_error_t ze;
        zip_error_init(&ze);
        m_mem = zip_source_buffer_create(nullptr, 0, 0, &ze);
        if (m_mem) {
            // Kept past the archive's close, which is when its bytes are read out.
            zip_source_keep(m_mem);
            zip = zip_open_from_source(m_mem, ZIP_TRUNCATE, &ze);
            if (!zip) {
                zip_source_free(m_mem); // the reference the failed open did not take
            }
        }
        // Covers both failures, since `zip` is also null when the buffer could not be created. The
        // text is taken before the error object is released.
        Status opened = zip ? Status() : fail(ErrorKind::Internal, zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return opened;
    }

    // Sets an added entry's compression: stored at level 0, deflated otherwise.
    Status compress(zip_int64_t idx, int level) {
        const zip_int32_t method = level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        // The level is passed on unchecked; both callers clamp it to 0..9 first.
        if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(idx), method, static_cast<zip_uint32_t>(level)) !=
            0) {
            return fail(ErrorKind::Internal, zip_strerror(zip));
        }
        return {};
    }

    // libzip reads and compresses the added entries inside zip_close, so a source file that has
    // vanished or cannot be read shows up here as an Io error, not when it was added. To be called
    // once, after the last entry.
    Expected<std::vector<uint8_t>> finish() {
        if (zip_close(zip) != 0) {
            return fail(ErrorKind::Io, zip_strerror(zip));
        }
        // A successful close has freed the handle, so it is forgotten here or the destructor would
        // discard it again. After a failed close it is still valid, and the destructor releases
        // it.
        zip = nullptr;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_source_stat(m_mem, &st) != 0 || zip_source_open(m_mem) != 0) {
            return fail(ErrorKind::Internal, "cannot read the packed archive");
        }
        std::vector<uint8_t> target(static_cast<size_t>(st.size));
        const zip_int64_t got = target.empty() ? 0 : zip_source_read(m_mem, target.data(), target.size());
        zip_source_close(m_mem);
        // A short read counts as a failure, so a truncated archive is not returned.
        if (got < 0 || static_cast<size_t>(got) != target.size()) {
            return fail(ErrorKind::Internal, "cannot read the packed archive");
        }
        return target;
    }

    zip_t* zip = nullptr;

private:
    zip_source_t* m_mem = nullptr;
};

// The folder's own name is not part of the entry names; they start one level below it. The packed
// archive is held whole in memory.
Expected<std::vector<uint8_t>> packToBytes(const std::string& sourcePath, int zipLevel) {
    std::error_code ec;
    const fs::path root = fs::absolute(fs::path(sourcePath), ec).lexically_normal();
    KT_TRY_ASSIGN(PackList list, listFolder(root));
    // Levels outside the range are pulled in: -1 becomes 0, which stores the data, and 12 becomes
    // 9.
    const int level = std::clamp(zipLevel, 0, 9);
    MemoryArchive archive;
    KT_TRY(archive.open());
    zip_t* z = archive.zip;
    // Folders get entries of their own, which is how empty ones survive. In sorted order "a"
    // precedes "a/b", so a parent comes before its children.
    for (const std::string& d : list.folders) {
        if (zip_dir_add(z, d.c_str(), ZIP_FL_ENC_UTF_8) < 0) {
            return fail(ErrorKind::Internal, zip_strerror(z));
        }
    }
    for (const std::string& file : list.files) {
        const std::string full = (root / file).string();
        // Start 0 and length -1 mean the whole file. The source refers to the file by path, and
        // its contents are read when the archive closes, so files must stay in place until finish
        // returns.
        zip_source_t* fsrc = zip_source_file(z, full.c_str(), 0, -1);
        zip_int64_t idx = fsrc ? zip_file_add(z, file.c_str(), fsrc, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (idx < 0) {
            // A failed add leaves the source with the caller, so it is freed here; a successful
            // one hands it to the archive. The message is fetched before the free.
            Unexpected e = fail(ErrorKind::Io, zip_strerror(z));
            if (fsrc) {
                zip_source_free(fsrc);
            }
            return e;
        }
        KT_TRY(archive.compress(idx, level));
    }
    return archive.finish();
}

} // namespace

// Builds an archive with a single entry from bytes in memory.
Expected<std::vector<uint8_t>> UtilsGame::CompressEntry(const std::string& entryName, const std::vector<uint8_t>& bytes,
                                                        int zipLevel) {
    MemoryArchive archive;
    KT_TRY(archive.open());
    zip_error_t ze;
    zip_error_init(&ze);
    // The archive copies nothing until it closes, and `bytes` outlives that.
    zip_source_t* src = zip_source_buffer_create(bytes.empty() ? nullptr : bytes.data(), bytes.size(), 0, &ze);
    zip_error_fini(&ze);
    const zip_int64_t idx =
        src ? zip_file_add(archive.zip, entryName.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (idx < 0) {
        Unexpected e = fail(ErrorKind::Internal, zip_strerror(archive.zip));
        if (src) {
            zip_source_free(src);
        }
        return e;
    }
    // The entry carries the current time, so packing the same bytes at two different moments can
    // give archives that differ.
    zip_file_set_mtime(archive.zip, static_cast<zip_uint64_t>(idx), std::time(nullptr), 0);
    KT_TRY(archive.compress(idx, std::clamp(zipLevel, 0, 9)));
    return archive.finish();
}

// Packs in memory first and writes afterwards, so a packing failure leaves the output file
// untouched. The other overload has already logged such a failure; only a write failure is logged
// here.
Status UtilsGame::CompressDirectory(const std::string& sourcePath, const std::string& outputFilePath, int zipLevel) {
    KT_TRY_ASSIGN(std::vector<uint8_t> bytes, CompressDirectory(sourcePath, zipLevel));
    Status written = engine::writeFileAtomic(outputFilePath, bytes);
    if (!written) {
        LoggerHelper::Error("zip: cannot write " + outputFilePath + ": " + written.error().message);
    }
    return written;
}

Expected<std::vector<uint8_t>> UtilsGame::CompressDirectory(const std::string& sourcePath, int zipLevel) {
    Expected<std::vector<uint8_t>> packed = packToBytes(sourcePath, zipLevel);
    if (!packed) {
        LoggerHelper::Error("zip: cannot pack " + sourcePath + ": " + packed.error().message);
    }
    return packed;
}

// The target folder comes first and the archive second, the reverse of the overload that takes
// bytes. Both are strings, so swapped arguments still compile.
Status UtilsGame::DecompressToDirectory(const std::string& targetPath, const std::string& zipFilePath) {
    std::error_code ec;
    if (!fs::is_regular_file(zipFilePath, ec)) {
        LoggerHelper::Error("Zip不存在: " + zipFilePath, true);
        return fail(ErrorKind::Io, "no such archive");
    }
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* src = zip_source_file_create(zipFilePath.c_str(), 0, -1, &ze);
    if (!src) {
        Unexpected e = fail(ErrorKind::Io, zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return e;
    }
    zip_error_fini(&ze);
    Status done = unzipFrom(src, targetPath);
    if (!done) {
        LoggerHelper::Error("unzip: " + zipFilePath + ": " + done.error().message);
    }
    return done;
}

// The source borrows the vector's bytes without copying or owning them. That holds because
// unzipFrom finishes and releases the source before this call returns.
Status UtilsGame::DecompressToDirectory(const std::vector<uint8_t>& source, const std::string& targetPath) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* src = zip_source_buffer_create(source.data(), source.size(), 0, &ze);
    if (!src) {
        Unexpected e = fail(ErrorKind::Internal, zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return e;
    }
    zip_error_fini(&ze);
    Status done = unzipFrom(src, targetPath);
    if (!done) {
        LoggerHelper::Error("unzip: " + done.error().message);
    }
    return done;
}

} // namespace kt

/*
 * Unpacks an archive in small steps driven by the caller: init opens it and takes the check rules,
 * DecompressLoop is then called until it returns true or an error, and uninit gives back the
 * archive and the buffer. Between steps the position lives in Impl, where an open fd tells the
 * next step to resume a half-written entry instead of looking for a new one. Data runs from
 * zip_fread through the shared buffer into the byte counts, the MD5 state and a temporary file,
 * which is renamed once its checks pass. readEntry stands apart and uses its own archive handle.
 */
#include "launcher/update/ZipHelper.h"

#include "core/log/LoggerHelper.h"
#include "engine/Files.h"
#include "engine/Text.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <nettle/md5.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace fs = std::filesystem;

namespace kt {

// Position of the unpacking between two steps. It holds raw handles and has no destructor, so
// close() must run before it is overwritten or dropped.
struct ZipHelper::Impl {
    std::string target;
    std::string archive;
    Check check;
    zip_t* zip = nullptr;
    zip_int64_t count = 0;
    // Moves on before the entry is examined, so an entry that fails is not tried again.
    zip_int64_t next = 0;
    int64_t inputsize = 0;
    uint64_t consumed = 0;     // compressed bytes of the finished entries
    uint64_t totalWritten = 0; // bytes written by the whole archive
    bool finished = false;
    // The entry being written.
    zip_file_t* entry = nullptr;
    // -1 means that no entry is half written, which is how DecompressLoop knows to look for the
    // next one.
    int fd = -1;
    std::string rel;
    std::string dest;
    std::string tmp;
    uint64_t entryComp = 0;
    uint64_t entrySize = 0;
    uint64_t written = 0;
    uint64_t limit = 0;
    // Borrowed from Check::record and read again when the entry ends, possibly several steps
    // later, so the manifest behind it must stay alive until then. Null for an unlisted entry.
    const Version::VersionFile* record = nullptr;
    md5_ctx md5;

    // Tests each part first, so it can run at any point of a failed entry or with nothing open. An
    // empty tmp means there is no file to remove.
    void closeEntry(bool keepTemp) {
        if (entry) {
            zip_fclose(entry);
            entry = nullptr;
        }
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
        if (!keepTemp && !tmp.empty()) {
            ::unlink(tmp.c_str());
        }
        tmp.clear();
    }
    void close() {
        // The entry reads from the archive, so it is closed before the archive is discarded.
        closeEntry(false);
        if (zip) {
            zip_discard(zip);
            zip = nullptr;
        }
    }
};

ZipHelper::ZipHelper() : m(std::make_unique<Impl>()), data(BUFFER_BYTES) {}

ZipHelper::~ZipHelper() {
    uninit();
}

std::string ZipHelper::ReplaceFirst(const std::string& text, const std::string& oldPart, const std::string& newPart,
                                    size_t start) {
    // An empty oldPart would match at start and insert newPart there, so it counts as no match.
    // With start 2, replacing "-" by "+" in "a-b-c" gives "a-b+c".
    if (oldPart.empty() || start > text.size()) {
        return text;
    }
    size_t at = text.find(oldPart, start);
    if (at == std::string::npos) {
        return text;
    }
    return text.substr(0, at) + newPart + text.substr(at + oldPart.size());
}

std::optional<std::string> ZipHelper::entryPath(std::string name, bool folder) {
    // Only a folder name loses one leading backslash; a file name keeps it and meets the path
    // check below as it is.
    if (folder && !name.empty() && name[0] == '\\') {
        name = ReplaceFirst(name, "\\", "", 0);
    }
    while (!name.empty() && name.back() == '/') {
        name.pop_back();
    }
    // A drive letter ("C:") names another disk wherever the path is read.
    if (name.size() >= 2 && name[1] == ':') {
        return std::nullopt;
    }
    if (!engine::isSafeRelativePath(name)) {
        return std::nullopt;
    }
    return name;
}

namespace {
// The upper 16 bits of the attributes hold the Unix mode: 0xA1FF0000 gives 0xA1FF, octal 120777,
// whose type bits are S_IFLNK. Entries made on other systems, or whose attributes cannot be read,
// count as ordinary ones.
bool isLinkEntry(zip_t* z, zip_uint64_t index) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attr = 0;
    if (zip_file_get_external_attributes(z, index, 0, &opsys, &attr) != 0) {
        return false;
    }
    return opsys == ZIP_OPSYS_UNIX && ((attr >> 16) & S_IFMT) == S_IFLNK;
}

} // namespace

bool ZipHelper::isDigestTag(std::string_view tag) {
    if (tag.size() != 32) {
        return false;
    }
    for (char c : tag) {
        // isxdigit is undefined for negative values, which a plain char above 0x7F can have, hence
        // the cast.
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

bool ZipHelper::init(const std::string& targetPath, const std::string& zipPath, Check check) {
    // Another archive starts from its first entry with nothing counted; the read buffer of the
    // one before is kept (only uninit gives it back).
    m->close();
    *m = Impl();
    // uninit empties the buffer, so a helper that is opened again after it needs the space back.
    if (data.empty()) {
        data.resize(BUFFER_BYTES);
    }
    m->target = targetPath;
    m->archive = zipPath;
    m->check = std::move(check);
    m_installed.clear();
    // With an error_code these calls report a missing or unreadable path through their result
    // instead of throwing.
    std::error_code ec;
    if (!fs::is_regular_file(zipPath, ec)) {
        LoggerHelper::Error("Zip not exist: " + zipPath);
        return false;
    }
    m->inputsize = static_cast<int64_t>(fs::file_size(zipPath, ec));
    int err = 0;
    m->zip = zip_open(zipPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!m->zip) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        LoggerHelper::ErrorF("unzip: {} cannot be opened: {}", zipPath, zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return false;
    }
    m->count = zip_get_num_entries(m->zip, 0);
    return true;
}

float ZipHelper::getProcess() const {
    if (m->inputsize <= 0) {
        return 0.0f;
    }
    if (m->finished) {
        return 1.0f;
    }
    // The entry in work counts by its written share, scaled to compressed bytes. With an archive
    // of 1000 bytes, 400 consumed, and an entry of 200 compressed and 800 unpacked bytes of which
    // 400 are written, part is 100 and the result 0.5.
    double part = 0;
    if (m->entrySize > 0) {
        part = static_cast<double>(m->entryComp) * static_cast<double>(m->written) / static_cast<double>(m->entrySize);
    }
    double f = (static_cast<double>(m->consumed) + part) / static_cast<double>(m->inputsize);
    return static_cast<float>(std::min(1.0, f));
}

// The list of installed paths survives this call; the next init clears it.
void ZipHelper::uninit() {
    if (m) {
        m->close();
        m->finished = false;
    }
    data.clear();
    data.shrink_to_fit();
}

// Returns false after each finished file, even the last: the end is noticed by the following call,
// so an archive with one small file takes two. An error drops the current entry but leaves the
// archive open, so the caller has to stop there; another call would go on with the next entry.
Expected<bool> ZipHelper::DecompressLoop() {
    Impl& s = *m;
    if (s.finished) {
        return true;
    }
    if (!s.zip) {
        return fail(ErrorKind::Internal, "unzip: no archive is open");
    }
    auto refuse = [&](ErrorKind kind, const std::string& why) -> Expected<bool> {
        s.closeEntry(false);
        return fail(kind, why);
    };
    // Between entries: folders are made at once; the first file entry is opened.
    while (s.fd < 0) {
        if (s.next >= s.count) {
            s.close();
            s.finished = true;
            return true;
        }
        const auto index = static_cast<zip_uint64_t>(s.next++);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(s.zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            return refuse(ErrorKind::Format, std::string("unzip: unreadable entry: ") + zip_strerror(s.zip));
        }
        const std::string name = st.name;
        const bool folder = !name.empty() && name.back() == '/';
        std::optional<std::string> rel = entryPath(name, folder);
        if (!rel) {
            return refuse(ErrorKind::Refused, "unzip: entry refused, it would leave the target folder: " + name);
        }
        if (isLinkEntry(s.zip, index)) {
            return refuse(ErrorKind::Refused, "unzip: link entry refused: " + name);
        }
        const std::string dest = s.target + (s.target.empty() || s.target.back() == '/' ? "" : "/") + *rel;
        std::error_code ec;
        // A file's parent folder is made too, because an archive need not list its folders, or may
        // list them after their files.
        fs::create_directories(folder ? fs::path(dest) : fs::path(dest).parent_path(), ec);
        if (ec) {
            return refuse(ErrorKind::Io, "unzip: cannot make the folder of " + *rel + ": " + ec.message());
        }
        const uint64_t comp = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
        if (folder) {
            s.consumed += comp;
            continue;
        }
        // Without a record function nothing is refused as unlisted, and each entry is held to
        // maxUnlistedBytes instead.
        s.record = s.check.record ? s.check.record(*rel) : nullptr;
        const bool unlistedOk = s.check.allowUnlisted && s.check.allowUnlisted(*rel);
        if (s.check.record && !s.record && !unlistedOk) {
            return refuse(ErrorKind::Refused, "unzip: entry not in the manifest refused: " + *rel);
        }
        s.limit = s.record ? s.record->spaceSize : s.check.maxUnlistedBytes;
        // Turns an oversized entry away before a file is created. The declared size may be absent
        // or wrong, so the copy loop counts the real bytes against the same limit.
        if ((st.valid & ZIP_STAT_SIZE) && st.size > s.limit) {
            return refuse(ErrorKind::Range, "unzip: entry larger than its manifest allows: " + *rel);
        }
        s.entry = zip_fopen_index(s.zip, index, 0);
        if (!s.entry) {
            return refuse(ErrorKind::Format, "unzip: cannot read " + *rel + ": " + zip_strerror(s.zip));
        }
        s.rel = *rel;
        s.dest = dest;
        s.tmp = dest + ".ktmp";
        // O_TRUNC discards what an interrupted run left under this name, and O_NOFOLLOW makes the
        // open fail if the name is a symbolic link.
        s.fd = ::open(s.tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (s.fd < 0) {
            // The reason is saved before other calls can change errno. Clearing tmp keeps refuse
            // from unlinking a file this step did not open.
            const std::string why = std::strerror(errno);
            s.tmp.clear();
            return refuse(ErrorKind::Io, "unzip: cannot create " + *rel + ": " + why);
        }
        s.entryComp = comp;
        s.entrySize = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        s.written = 0;
        md5_init(&s.md5);
    }
    // The read that finds the end counts as well: with full 1 MiB reads, a 10 MiB file finishes in
    // one step and an 11 MiB file needs a second.
    for (int reads = 0; reads < READS_PER_STEP; ++reads) {
        zip_int64_t n = zip_fread(s.entry, data.data(), data.size());
        if (n < 0) {
            return refuse(ErrorKind::Format, "unzip: " + s.rel + ": " + zip_file_strerror(s.entry));
        }
        if (n == 0) {
            // The entry is whole: check it, then move it into place.
            if (::fsync(s.fd) != 0) {
                return refuse(ErrorKind::Io, "unzip: cannot flush " + s.rel + ": " + std::strerror(errno));
            }
            if (s.record) {
                uint8_t digest[MD5_DIGEST_SIZE];
                md5_digest(&s.md5, MD5_DIGEST_SIZE, digest);
                const std::string hex = engine::text::toHex(digest);
                // The limit already stops a file that is too long; this catches one that ends
                // early.
                if (s.written != s.record->spaceSize) {
                    return refuse(ErrorKind::Format, fmt::format("unzip: {} has {} bytes, its manifest says {}", s.rel,
                                                                 s.written, s.record->spaceSize));
                }
                // A tag that is not a digest leaves the size as the only check.
                if (isDigestTag(s.record->version) && engine::toLowerAscii(s.record->version) != hex) {
                    return refuse(ErrorKind::Format, "unzip: " + s.rel + " does not match its manifest digest");
                }
            }
            const int closed = ::close(s.fd);
            // Cleared before the result is tested, or refuse would close the same descriptor a
            // second time.
            s.fd = -1;
            if (closed != 0) {
                return refuse(ErrorKind::Io, "unzip: cannot close " + s.rel + ": " + std::strerror(errno));
            }
            zip_fclose(s.entry);
            s.entry = nullptr;
            // The temporary file lies in the same folder, so the rename replaces an older file in
            // one move. tmp is still set here, so a failed rename also removes the temporary file.
            if (::rename(s.tmp.c_str(), s.dest.c_str()) != 0) {
                return refuse(ErrorKind::Io, "unzip: cannot move " + s.rel + " into place: " + std::strerror(errno));
            }
            s.tmp.clear();
            engine::syncParentFolder(s.dest);
            m_installed.push_back(s.rel);
            s.consumed += s.entryComp;
            // The entry is now part of consumed; with entrySize at 0 getProcess does not count it
            // twice.
            s.entrySize = 0;
            s.written = 0;
            return false;
        }
        s.written += static_cast<uint64_t>(n);
        s.totalWritten += static_cast<uint64_t>(n);
        // Checked before the write, so the bytes that cross a limit never reach the file.
        if (s.written > s.limit || s.totalWritten > s.check.maxTotalBytes) {
            return refuse(ErrorKind::Range, "unzip: " + s.rel + " expands beyond what its manifest allows");
        }
        md5_update(&s.md5, static_cast<size_t>(n), data.data());
        const uint8_t* p = data.data();
        auto left = static_cast<size_t>(n);
        // write may take only part of the buffer, so the rest is offered again.
        while (left > 0) {
            ssize_t w = ::write(s.fd, p, left);
            if (w < 0 && errno == EINTR) {
                continue;
            }
            if (w <= 0) {
                return refuse(ErrorKind::Io, "unzip: cannot write " + s.rel + ": " + std::strerror(errno));
            }
            p += w;
            left -= static_cast<size_t>(w);
        }
    }
    return false;
}

} // namespace kt

namespace kt {

Expected<std::vector<uint8_t>> ZipHelper::readEntry(const std::string& zipPath, const std::string& name,
                                                    uint64_t maxBytes) {
    int err = 0;
    zip_t* z = zip_open(zipPath.c_str(), ZIP_RDONLY, &err);
    if (!z) {
        return fail(ErrorKind::Format, "not a readable zip archive: " + zipPath);
    }
    zip_stat_t st;
    zip_stat_init(&st);
    // The size must be known and within maxBytes before the buffer is allocated from it.
    if (zip_stat(z, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > maxBytes) {
        zip_discard(z);
        return fail(ErrorKind::Format, "the archive has no usable " + name);
    }
    zip_file_t* f = zip_fopen(z, name.c_str(), 0);
    std::vector<uint8_t> out(static_cast<size_t>(st.size));
    zip_int64_t got = f ? zip_fread(f, out.data(), out.size()) : -1;
    if (f) {
        zip_fclose(f);
    }
    zip_discard(z);
    // A single read has to deliver the whole entry; a failed open or a short read is an error. An
    // empty entry passes, with 0 bytes read and 0 expected.
    if (got < 0 || static_cast<uint64_t>(got) != st.size) {
        return fail(ErrorKind::Format, "cannot read " + name + " from the archive");
    }
    return out;
}

} // namespace kt

/*
 * Reads and writes whole files, checks and joins relative paths, clears leftover temporary files
 * and cuts up path and URL text. Both readers share one template that sizes its buffer from the
 * open file. A write goes to a new file beside the target, is synced, and is then renamed over it,
 * so a reader sees either the old bytes or the new ones. The suffix made in writeFileAtomic and
 * the test in isTemporaryFileName must agree, because removeTemporaryFiles deletes by that test.
 */
#include "engine/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace kt::engine {

bool isSafeRelativePath(std::string_view rel) {
    if (rel.empty() || rel.size() > 1024 || rel.front() == '/') {
        return false;
    }
    size_t start = 0;
    // The bound includes rel.size() so that a trailing slash is noticed: "a/" brings start to 2,
    // the size, and the empty part found there refuses the path.
    while (start <= rel.size()) {
        size_t slash = rel.find('/', start);
        std::string_view part =
            rel.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        for (char c : part) {
            // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as below
            // 0x20. The cast lets them pass.
            auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7f || c == '\\' || c == ':') {
                return false;
            }
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return true;
}

Expected<std::string> resolveUnder(std::string_view base, std::string_view rel) {
    if (!isSafeRelativePath(rel)) {
        return fail(ErrorKind::Refused, "not a safe relative path: " + std::string(rel));
    }
    std::string out(base);
    // An empty base gets no slash, which would turn the relative path into an absolute one.
    if (!out.empty() && out.back() != '/') {
        out.push_back('/');
    }
    out.append(rel);
    return out;
}

namespace {

// One read for both shapes: a regular file only (a folder or a device standing in for a file is
// refused before anything is allocated), at most `maxBytes`, whole or refused.
template <class Buffer> Expected<Buffer> readWhole(const std::string& path, uint64_t maxBytes, size_t spare) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return fail(ErrorKind::Io, "cannot open " + path + ": " + std::strerror(errno));
    }
    struct stat st {};
    // fstat asks about the descriptor already open, so the checked file is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(ErrorKind::Io, "not a regular file: " + path);
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return fail(ErrorKind::Range, "file too large: " + path);
    }
    Buffer bytes;
    // Reserving first lets one allocation hold the file and the spare room. The spare bytes count
    // in capacity(), not in size().
    bytes.reserve(static_cast<size_t>(st.st_size) + spare);
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero means the file ended before the size fstat gave, for example because it shrank. The
        // count check after the loop reports that and a read error alike.
        if (n <= 0) {
            break;
        }
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (got != bytes.size()) {
        return fail(ErrorKind::Io, "short read: " + path);
    }
    return bytes;
}

} // namespace

Expected<std::vector<uint8_t>> readWholeFile(const std::string& path, uint64_t maxBytes) {
    return readWhole<std::vector<uint8_t>>(path, maxBytes, 0);
}

Expected<std::string> readWholeFileText(const std::string& path, uint64_t maxBytes, size_t spare) {
    return readWhole<std::string>(path, maxBytes, spare);
}

Status writeFileAtomic(const std::string& path, const void* data, size_t size) {
    std::filesystem::path p(path);
    if (p.filename().empty()) {
        return fail(ErrorKind::Refused, "no file name in " + path);
    }
    std::error_code ec;
    if (p.has_parent_path()) {
        std::filesystem::create_directories(p.parent_path(), ec);
        if (ec) {
            return fail(ErrorKind::Io, "cannot create folder " + p.parent_path().string() + ": " + ec.message());
        }
    }
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    // The name keeps the target's folder, since rename cannot cross file systems. Should the
    // random number hit an existing name, O_EXCL makes the open fail instead of overwriting that
    // file.
    std::string tmp = path + ".tmp" + std::to_string(rng() % 1000000000ULL);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail(ErrorKind::Io, "cannot create " + tmp + ": " + std::strerror(errno));
    }
    // Gives up the temporary file; the old file stays as it was.
    auto abandon = [&](const char* what) {
        // Read before close and unlink, which may change errno.
        std::string why = std::strerror(errno);
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(ErrorKind::Io, what + tmp + ": " + why);
    };
    const auto* b = static_cast<const uint8_t*>(data);
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, b + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return abandon("write failed for ");
        }
        done += static_cast<size_t>(n);
    }
    // The bytes must be on disk before the rename, or a crash could leave the final name on
    // incomplete data.
    if (::fsync(fd) != 0) {
        return abandon("fsync failed for ");
    }
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return fail(ErrorKind::Io, "close failed for " + tmp + ": " + why);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return fail(ErrorKind::Io, "cannot rename onto " + path + ": " + why);
    }
    syncParentFolder(path);
    return {};
}

void syncParentFolder(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent part; its folder is the working directory.
    if (parent.empty()) {
        parent = ".";
    }
    int dfd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

bool isTemporaryFileName(std::string_view name) {
    if (name.ends_with(".dtmp") || name.ends_with(".ktmp")) {
        return name.size() > 5;
    }
    size_t digits = 0;
    while (digits < name.size() && name[name.size() - 1 - digits] >= '0' && name[name.size() - 1 - digits] <= '9') {
        ++digits;
    }
    // For "a.tmp42", digits is 2 and head is "a.tmp", so it matches. "a.tmp" has no digits, and
    // ".tmp42" leaves a head of just 4 characters, so neither does.
    std::string_view head = name.substr(0, name.size() - digits);
    return digits > 0 && head.ends_with(".tmp") && head.size() > 4;
}

size_t removeTemporaryFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    size_t removed = 0;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    // A folder that cannot be opened gives 0, and an error while stepping ends the walk with the
    // count so far.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code fe;
        // is_regular_file follows links, so the separate symlink test is what keeps a link to a
        // file from being removed.
        if (it->is_regular_file(fe) && !it->is_symlink(fe) && isTemporaryFileName(it->path().filename().string()) &&
            fs::remove(it->path(), fe)) {
            ++removed;
        }
    }
    return removed;
}

std::string_view fileExtension(std::string_view path) {
    size_t slash = path.find_last_of('/');
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Only the last component is searched, so "a.b/c" has no extension. A leading dot counts:
    // ".png" gives "png" here and an empty stem in fileStem.
    size_t dot = last.find_last_of('.');
    return dot == std::string_view::npos ? std::string_view{} : last.substr(dot + 1);
}

std::string_view fileStem(std::string_view path) {
    size_t slash = path.find_last_of('/');
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = last.find_last_of('.');
    return dot == std::string_view::npos ? last : last.substr(0, dot);
}

std::string toLowerAscii(std::string_view s) {
    std::string out(s);
    // Touches A to Z alone, whatever the locale, so UTF-8 bytes pass unchanged.
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string redactUrl(std::string_view url) {
    size_t cut = url.find_first_of("?#");
    std::string_view head = url.substr(0, cut);
    size_t scheme = head.find("://");
    if (scheme == std::string_view::npos) {
        return std::string(head);
    }
    size_t hostStart = scheme + 3;
    size_t pathStart = head.find('/', hostStart);
    std::string_view authority =
        head.substr(hostStart, pathStart == std::string_view::npos ? std::string_view::npos : pathStart - hostStart);
    size_t at = authority.find_last_of('@');
    std::string out(head.substr(0, hostStart));
    out.append(at == std::string_view::npos ? authority : authority.substr(at + 1));
    if (pathStart != std::string_view::npos) {
        out.append(head.substr(pathStart));
    }
    return out;
}

} // namespace kt::engine

/*
 * Takes a whole-file flock lock and ties it to the life of one descriptor. take() reports its
 * outcome through the object's state, and only a Taken result carries a descriptor. Moving hands
 * that descriptor on, and release() closes it.
 */
#include "engine/FileLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace kt::engine {

FileLock FileLock::take(const std::string& path) {
    int fd = -1;
    do {
        // Not inherited by a program this one starts: the lock is this process's alone.
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return FileLock(path, State::Failed, -1, std::strerror(errno));
    }
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Kept before close, which may overwrite errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            return FileLock(path, State::Held, -1, "");
        }
        return FileLock(path, State::Failed, -1, std::strerror(err));
    }
    return FileLock(path, State::Taken, fd, "");
}

FileLock::FileLock(FileLock&& other) noexcept
    : m_path(std::move(other.m_path)), m_state(other.m_state), m_fd(std::exchange(other.m_fd, -1)),
      m_problem(std::move(other.m_problem)) {
    other.m_state = State::Released;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        // This object's own lock goes first: overwriting m_fd without closing it would leave the
        // old file locked until the process ends.
        release();
        m_path = std::move(other.m_path);
        m_state = other.m_state;
        m_fd = std::exchange(other.m_fd, -1);
        m_problem = std::move(other.m_problem);
        other.m_state = State::Released;
    }
    return *this;
}

FileLock::~FileLock() {
    release();
}

void FileLock::release() {
    if (m_fd >= 0) {
        // Closing the only descriptor of the open file lets its lock go.
        ::close(m_fd);
        m_fd = -1;
    }
    // Held and Failed stay as they are, so the outcome of take() can still be read afterwards. A
    // second call changes nothing.
    if (m_state == State::Taken) {
        m_state = State::Released;
    }
}

} // namespace kt::engine

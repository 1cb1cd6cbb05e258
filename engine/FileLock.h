#pragma once
// A lock on a file that one holder at a time has: the system drops it when the holder closes it
// or its process ends, however the process ends, so a crash never leaves it taken.
#include <string>

namespace kt::engine {

class FileLock {
public:
    enum class State {
        Taken,    // this object holds the lock
        Held,     // someone else holds it (another process, or another lock object of this one)
        Failed,   // the file could not be opened or locked; problem() says why
        Released, // this object held it and let it go (or was moved from)
    };

    // Takes the lock on `path` now, never waiting, and makes the file when it is missing. The
    // file's bytes are neither read nor changed.
    static FileLock take(const std::string& path);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    State state() const { return m_state; }
    bool taken() const { return m_state == State::Taken; }
    const std::string& path() const { return m_path; }
    const std::string& problem() const { return m_problem; }
    // Lets the lock go now (the destructor does the same).
    void release();

private:
    FileLock(std::string path, State state, int fd, std::string problem)
        : m_path(std::move(path)), m_state(state), m_fd(fd), m_problem(std::move(problem)) {}

    std::string m_path;
    State m_state = State::Failed;
    int m_fd = -1;
    std::string m_problem;
};

} // namespace kt::engine

#pragma once
// What every fuzz target shares: a quiet log and console (a fuzzer runs millions of inputs), and a
// private scratch folder for targets that must write files.
#include "core/log/LoggerHelper.h"
#include "engine/Application.h"
#include "engine/Console.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>
#include <source_location>
#include <string>
#include <string_view>
#include <unistd.h>

namespace kt::fuzz {

inline void quiet() {
    static const bool once = [] {
        engine::Console::setQuiet(true);
        LoggerHelper::Mask(LogLevel::DEBUG | LogLevel::INFO | LogLevel::WARNING | LogLevel::ERROR | LogLevel::EXCEPT);
        return true;
    }();
    (void)once;
}

// Where the scratch folders go: the memory file system when the machine has one, else the system's
// temporary folder. The code under test syncs every file it writes, and on a disk those syncs, not
// the decoding, would set the pace of a run.
inline std::filesystem::path scratchBase() {
    std::error_code ec;
    const std::filesystem::path memory = "/dev/shm";
    if (std::filesystem::is_directory(memory, ec) && ::access(memory.c_str(), W_OK | X_OK) == 0) {
        return memory;
    }
    return std::filesystem::temp_directory_path();
}

// The folder of the process `pid` under the scratch base.
inline std::filesystem::path processFolder(pid_t pid) {
    return scratchBase() / ("ketravo-fuzz-" + std::to_string(pid));
}

// Folders of target processes that are gone (ones that crashed skip the clean-up at exit): on the
// memory file system they would hold memory until the machine restarts.
inline void removeFoldersOfEndedProcesses() {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(scratchBase(), ec)) {
        const std::string name = entry.path().filename().string();
        constexpr std::string_view prefix = "ketravo-fuzz-";
        if (!name.starts_with(prefix) || name.size() == prefix.size() ||
            name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) {
            continue;
        }
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::error_code gone;
            fs::remove_all(entry.path(), gone);
        }
    }
}

// This process's folder under the scratch base; it holds the scratch folders and an empty working
// folder, nothing else. It goes when the process exits normally.
inline const std::filesystem::path& fuzzRoot() {
    static const std::filesystem::path root = [] {
        removeFoldersOfEndedProcesses();
        std::filesystem::path r = processFolder(::getpid());
        std::error_code ec;
        // A folder of this name may be left by an earlier process that had the same id (one that
        // crashed, or ran on another day); what it holds would break the fence below.
        std::filesystem::remove_all(r, ec);
        std::filesystem::create_directories(r / "cwd", ec);
        // Relative paths land here, where the fence sees them. libFuzzer's own paths were made
        // absolute before the first input (FuzzInit.cpp).
        std::filesystem::current_path(r / "cwd", ec);
        std::atexit([] {
            std::error_code gone;
            std::filesystem::remove_all(processFolder(::getpid()), gone);
        });
        return r;
    }();
    return root;
}

// The names of the scratch folders made so far.
inline std::set<std::string, std::less<>>& scratchNames() {
    static std::set<std::string, std::less<>> names;
    return names;
}

// A folder of this process under the system's temporary folder, emptied on every call.
inline std::filesystem::path scratch(std::string_view name) {
    scratchNames().emplace(name);
    std::filesystem::path dir = fuzzRoot() / name;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    return dir;
}

inline void check(bool ok, std::source_location where = std::source_location::current());

// Nothing was written outside the scratch folder `name`: this process's folder holds only its
// scratch folders and the working folder, and the working folder is empty. Within the scratch
// folder every entry lies under one of `allowed` (relative to it).
inline void checkFenced(std::string_view name, std::initializer_list<std::string_view> allowed) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fuzzRoot(), ec)) {
        const std::string n = entry.path().filename().string();
        check(n == "cwd" || scratchNames().count(n) != 0);
    }
    check(fs::is_empty(fuzzRoot() / "cwd", ec));
    const fs::path dir = fuzzRoot() / name;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string rel = it->path().lexically_relative(dir).generic_string();
        bool inside = false;
        for (std::string_view a : allowed) {
            inside = inside || rel == a ||
                     (rel.size() > a.size() && rel.compare(0, a.size(), a) == 0 && rel[a.size()] == '/') ||
                     (a.size() > rel.size() && a.compare(0, rel.size(), rel) == 0 && a[rel.size()] == '/');
        }
        check(inside);
    }
}

// A property that does not hold ends the input, naming the line that checked it.
inline void check(bool ok, std::source_location where) {
    if (!ok) {
        std::fprintf(stderr, "fuzz check failed at %s:%u\n", where.file_name(), static_cast<unsigned>(where.line()));
        std::abort();
    }
}

inline std::string_view asText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace kt::fuzz

#pragma once
// What every fuzz target shares: a quiet log and console (a fuzzer runs millions of inputs), and a
// private scratch folder for targets that must write files.
#include "core/log/LoggerHelper.h"
#include "engine/Application.h"
#include "engine/Console.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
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

// A folder of this process under the system's temporary folder, emptied on every call.
inline std::filesystem::path scratch(std::string_view name) {
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("ketravo-fuzz-" + std::to_string(::getpid()));
    std::filesystem::path dir = root / name;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    return dir;
}

inline void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

inline std::string_view asText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace kt::fuzz

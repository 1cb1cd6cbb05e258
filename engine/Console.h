#pragma once
// The engine's console: where engine-level messages go. Tests can capture it.
#include <string>
#include <string_view>
#include <vector>

namespace kt::engine {

enum class LogType { Log, Warning, Error, Exception };

class Console {
public:
    static void log(LogType type, std::string_view text);
    static void info(std::string_view text) { log(LogType::Log, text); }
    static void warning(std::string_view text) { log(LogType::Warning, text); }
    static void error(std::string_view text) { log(LogType::Error, text); }

    struct Entry {
        LogType type;
        std::string text;
    };
    // While capturing, entries are kept for inspection and not printed.
    static void setCapture(bool capture);
    static std::vector<Entry> captured();
    static void clearCaptured();
    static bool contains(std::string_view needle);
    // Silences printing (captured entries are still kept).
    static void setQuiet(bool quiet);
};

} // namespace kt::engine

#pragma once
// The engine's console: where engine-level messages go. Tests can capture it.
#include <functional>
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

    // Where each line also goes when it is not captured (the program's log, set by the program
    // that owns it; none by default). A line printed with echo() is not passed on.
    using Forward = std::function<void(LogType, std::string_view)>;
    static void setForward(Forward forward);
    // Prints only: for a line the caller has put into the log itself.
    static void echo(LogType type, std::string_view text);
};

} // namespace kt::engine

#pragma once
// The client's log: five level operations that test an enabled-level mask, format one entry and
// hand it to the writer, which appends it to a daily file under the persistent data folder.
//
// Entry format: "yyyy-MM-dd HH:mm:ss,fff [LEVEL]: " then the caller ("Class.method(): ") when
// asked for, the message, and for DEBUG " Index = " and the running count.
#include "core/log/SourceLocation.h"
#include "engine/Console.h"
#include <atomic>
#include <cstdint>
#include <exception>
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace kt {

enum class LogLevel : uint32_t { NONE = 0, DEBUG = 1, INFO = 2, WARNING = 4, ERROR = 8, EXCEPT = 16, CRITICAL = 32 };

constexpr uint32_t operator|(LogLevel a, LogLevel b) {
    return static_cast<uint32_t>(a) | static_cast<uint32_t>(b);
}
constexpr uint32_t operator|(uint32_t a, LogLevel b) {
    return a | static_cast<uint32_t>(b);
}

// A format string that also remembers where the log call stands.
template <class... A> struct LogFormat {
    fmt::format_string<A...> fmt;
    SourceLocation loc;
    template <class S>
    requires std::is_convertible_v<const S&, std::string_view>
    consteval LogFormat(const S& s, SourceLocation l = SourceLocation::current()) : fmt(s), loc(l) {}
};

class LoggerHelper {
public:
    using ReportExceptionDelegate =
        std::function<void(const std::string& name, const std::string& message, const std::string& stackTrace)>;

    // Makes a new writer (opens the day's file, deletes old files). A later call replaces it.
    static void Init();
    // Switches `level`'s bits off when every one of them is on; returns the enabled set.
    static uint32_t Mask(LogLevel level);
    static uint32_t Mask(uint32_t levels);
    static uint32_t CurrentLogLevels();
    static bool isEnabled(LogLevel level);

    static void Debug(std::string_view message, bool isShowStack = true, int32_t user = 0,
                      SourceLocation loc = SourceLocation::current());
    static void Info(std::string_view message, bool isShowStack = true, SourceLocation loc = SourceLocation::current());
    static void Warning(std::string_view message, bool isShowStack = true,
                        SourceLocation loc = SourceLocation::current());
    static void Error(std::string_view message, bool isShowStack = false,
                      SourceLocation loc = SourceLocation::current());
    // Written at CRITICAL when EXCEPT is enabled: the message (when given), then the exception's
    // own message and the stack trace of its innermost nested exception.
    static void Except(const std::exception& ex, std::string_view message = {});
    static void Except(const std::exception_ptr& ex, std::string_view message = {});
    // A line the engine's console printed, into the log as well ("engine: " and the line, at the
    // matching level). The program that owns the log makes it the console's forward.
    static void fromConsole(engine::LogType type, std::string_view text);

    // Formatting variants: nothing is formatted when the level is off.
    template <class... A> static void DebugF(LogFormat<std::type_identity_t<A>...> f, A&&... args) {
        if (debugWanted()) {
            Debug(fmt::format(f.fmt, std::forward<A>(args)...), true, 0, f.loc);
        }
    }
    template <class... A> static void InfoF(LogFormat<std::type_identity_t<A>...> f, A&&... args) {
        if (isEnabled(LogLevel::INFO)) {
            Info(fmt::format(f.fmt, std::forward<A>(args)...), true, f.loc);
        }
    }
    template <class... A> static void WarningF(LogFormat<std::type_identity_t<A>...> f, A&&... args) {
        if (isEnabled(LogLevel::WARNING)) {
            Warning(fmt::format(f.fmt, std::forward<A>(args)...), true, f.loc);
        }
    }
    template <class... A> static void ErrorF(LogFormat<std::type_identity_t<A>...> f, A&&... args) {
        if (isEnabled(LogLevel::ERROR)) {
            Error(fmt::format(f.fmt, std::forward<A>(args)...), false, f.loc);
        }
    }

    // While not empty, Debug writes nothing.
    static void setDebugFilterStr(std::string filter);
    // Running count of written DEBUG entries.
    static uint64_t debugIndex();
    // Blocks until every entry handed off so far is in the file.
    static void Flush();
    // Path of the current writer's file (empty when it has none open).
    static std::string currentLogFilePath();
    // Why the current writer has no file (path and reason); empty while it has one.
    static std::string logFileProblem();
    // Restores the start state: mask 63, count 0, no filter, no hook, a fresh writer (tests).
    static void resetForTests();

    // The caller text "Class.method(): " of a function signature.
    static std::string callerText(std::string_view functionSignature);

private:
    static bool debugWanted();
    static void Log(const std::string& text, LogLevel level, bool writeEditorLog, bool system);
};

// Forwards to the engine's console only; nothing reaches the file.
class DebugInfo {
public:
    static inline bool isDebug = true;
    static void log(std::string_view message);
    static void logWarning(std::string_view message);
    static void logError(std::string_view message);
    static void logException(const std::exception& ex);
};

} // namespace kt

/*
 * Filters, formats and routes the client's log entries. A level operation tests the mask, builds
 * the body and calls Log, which puts the time in front, echoes the entry on the editor and web
 * platforms, and passes it to the current LogWriter except on the web. All state sits in one
 * object made on first use: the mask, the DEBUG count and the filter flag are atomics that can be
 * tested without a lock, while the writer, filter text and hook are guarded by its mutex. That
 * mutex is not recursive, so code holding it must not log.
 */
#include "core/log/LoggerHelper.h"

#include "core/log/LogClock.h"
#include "core/log/LogFile.h"
#include "core/log/LogWriter.h"
#include "engine/Application.h"
#include "engine/Console.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <memory>
#include <mutex>
#include <vector>

namespace kt {
namespace {

constexpr uint32_t kAllLevels = 63;

struct State {
    std::atomic<uint32_t> levels{kAllLevels};
    std::atomic<uint64_t> index{0};
    std::atomic<bool> filterActive{false};
    std::mutex mu;
    std::string filter;
    std::shared_ptr<LogWriter> writer;
    // The optional report hook of errors; a crash reporter of the platform would fill it, and
    // none does.
    LoggerHelper::ReportExceptionDelegate report;
};

State& st() {
    static State s;
    return s;
}

// Returns a shared reference taken under the lock, so a caller can go on using its writer while
// Init() puts another in its place. The writer's constructor runs with the lock held, and its own
// complaints therefore go to the console's echo and not to the log.
std::shared_ptr<LogWriter> currentWriter() {
    State& s = st();
    std::lock_guard lock(s.mu);
    if (!s.writer) {
        // The logger sets itself up on first use.
        s.writer = std::make_shared<LogWriter>(engine::Application::persistentDataPath() + "/log/", "log_{0}.txt");
    }
    return s.writer;
}

bool enabled(LogLevel l) {
    // Relaxed order is enough, since the mask stands alone and announces no other data. NONE has
    // no bits and so is never enabled.
    return (st().levels.load(std::memory_order_relaxed) & static_cast<uint32_t>(l)) != 0;
}

std::string callerPart(bool show, const SourceLocation& loc) {
    // On the web the caller is given as the bare word "unknown", with no "(): " after it.
    if (!show || engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) {
        return show ? "unknown" : "";
    }
    return LoggerHelper::callerText(loc.function_name());
}

std::string demangleFrame(const char* sym) {
    // "module(mangled+0x12) [0xaddr]"
    std::string s(sym);
    auto open = s.find('(');
    auto plus = s.find('+', open == std::string::npos ? 0 : open);
    // The last test rejects an empty name such as "module(+0x12)", which leaves nothing to
    // demangle; such a line is returned as it stands.
    if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
        std::string mangled = s.substr(open + 1, plus - open - 1);
        int status = 0;
        // With null buffers the result comes from malloc, so it is released with free. Names that
        // are not C++ symbols, such as "main", give a non-zero status and the line stays as it
        // was.
        char* dem = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
        if (status == 0 && dem) {
            std::string out = s.substr(0, open + 1) + dem + s.substr(plus);
            std::free(dem);
            return out;
        }
        std::free(dem);
    }
    return s;
}

std::string stackPart(bool show) {
    if (!show) {
        return "";
    }
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) {
        return "unknown";
    }
    void* frames[64];
    int n = backtrace(frames, 64);
    // One malloc block holds the array and its strings, so a single free releases everything. If
    // it is null, the loop below does not run and the text stays empty.
    char** syms = backtrace_symbols(frames, n);
    std::string out;
    // Skip this function and the level operation; start at the caller.
    for (int i = 2; syms && i < n; ++i) {
        out += demangleFrame(syms[i]);
        out += '\n';
    }
    std::free(syms);
    return out;
}

const char* levelName(LogLevel l) {
    switch (l) {
    case LogLevel::DEBUG:
        return "DEBUG";
    case LogLevel::INFO:
        return "INFO";
    case LogLevel::WARNING:
        return "WARNING";
    case LogLevel::ERROR:
        return "ERROR";
    case LogLevel::EXCEPT:
        return "EXCEPT";
    case LogLevel::CRITICAL:
        return "CRITICAL";
    case LogLevel::NONE:
        break;
    }
    return "NONE";
}

} // namespace

// Works on the text alone. "void kt::Foo::bar(int)" is cut at "(", then after the last space,
// leaving "kt::Foo::bar", whose last two parts give "Foo.bar(): ". With a single part the class
// reads "Global", so "int main()" gives "Global.main(): "; for a free function in a namespace, the
// namespace takes the place of the class.
std::string LoggerHelper::callerText(std::string_view signature) {
    // The compiler writes "ret ns::Class::method(args) [with ...]"; keep "Class.method(): ".
    // clang spells an unnamed namespace with parentheses, which would read as the argument list.
    std::string spelled(signature);
    static constexpr std::string_view kClangAnonymous = "(anonymous namespace)";
    // The replacement does not contain the text searched for, so the search can go on from the
    // same position and still ends.
    for (size_t at = spelled.find(kClangAnonymous); at != std::string::npos; at = spelled.find(kClangAnonymous, at)) {
        spelled.replace(at, kClangAnonymous.size(), "{anonymous}");
    }
    const std::string_view sig = spelled;
    size_t paren = std::string_view::npos;
    int angle = 0;
    // Finds the first "(" outside template arguments: the one in "std::function<void(int)> A::b()"
    // that belongs to the return type is passed over. Without any, npos makes the whole signature
    // the head.
    for (size_t i = 0; i < sig.size(); ++i) {
        char c = sig[i];
        if (c == '<') {
            ++angle;
        } else if (c == '>') {
            --angle;
        } else if (c == '(' && angle == 0) {
            paren = i;
            break;
        }
    }
    std::string_view head = sig.substr(0, paren);
    size_t start = 0;
    angle = 0;
    // Each space outside angle brackets moves the start on, so the last one wins and "static",
    // "virtual" and the return type all fall away. The space in "map<int, long>" does not count.
    for (size_t i = 0; i < head.size(); ++i) {
        char c = head[i];
        if (c == '<') {
            ++angle;
        } else if (c == '>') {
            --angle;
        } else if (c == ' ' && angle == 0) {
            start = i + 1;
        }
    }
    std::string_view qualified = head.substr(start);
    // Split at the scope separators outside template arguments.
    std::vector<std::string_view> parts;
    size_t from = 0;
    angle = 0;
    // The bound leaves room to look at the next character, and the extra step below passes the
    // second colon.
    for (size_t i = 0; i + 1 < qualified.size(); ++i) {
        char c = qualified[i];
        if (c == '<') {
            ++angle;
        } else if (c == '>') {
            --angle;
        } else if (c == ':' && qualified[i + 1] == ':' && angle == 0) {
            parts.push_back(qualified.substr(from, i - from));
            from = i + 2;
            ++i;
        }
    }
    // Adds what follows the last separator, or the whole name if there was none, so parts is never
    // empty and back() is valid.
    parts.push_back(qualified.substr(from));
    std::string_view method = parts.back();
    std::string_view cls = parts.size() >= 2 ? parts[parts.size() - 2] : std::string_view("Global");
    return std::string(cls) + "." + std::string(method) + "(): ";
}

void LoggerHelper::Init() {
    // Made before the lock is taken, so that creating folders and deleting old files does not hold
    // up other threads that log. Entries already queued keep the old writer alive until they are
    // written.
    auto w = std::make_shared<LogWriter>(engine::Application::persistentDataPath() + "/log/", "log_{0}.txt");
    std::lock_guard lock(st().mu);
    st().writer = std::move(w);
}

uint32_t LoggerHelper::Mask(LogLevel level) {
    return Mask(static_cast<uint32_t>(level));
}

uint32_t LoggerHelper::Mask(uint32_t bits) {
    uint32_t cur = st().levels.load();
    // All the bits must be on, or nothing changes. From 63, Mask(3) gives 60; a second Mask(3)
    // leaves 60, and so would a mask of 62, where only one of the two bits is on. A failed
    // exchange reloads cur, so the test is repeated on the value another thread has just set.
    while ((cur & bits) == bits && bits != 0) {
        if (st().levels.compare_exchange_weak(cur, cur & ~bits)) {
            return cur & ~bits;
        }
    }
    return cur;
}

uint32_t LoggerHelper::CurrentLogLevels() {
    return st().levels.load();
}
bool LoggerHelper::isEnabled(LogLevel level) {
    return enabled(level);
}
bool LoggerHelper::debugWanted() {
    // The filter is not compared with the message: while any filter text is set, every DEBUG entry
    // is held back.
    return !st().filterActive.load() && enabled(LogLevel::DEBUG);
}

void LoggerHelper::Debug(std::string_view message, bool isShowStack, int32_t /*user*/, SourceLocation loc) {
    if (!debugWanted()) {
        return;
    }
    // fetch_add returns the count before the step, so the first entry reads "Index = 0" and
    // debugIndex() then gives 1. Entries that are held back use no number.
    uint64_t n = st().index.fetch_add(1);
    Log(" [DEBUG]: " + callerPart(isShowStack, loc) + std::string(message) + " Index = " + std::to_string(n),
        LogLevel::DEBUG, true, false);
}

void LoggerHelper::Info(std::string_view message, bool isShowStack, SourceLocation loc) {
    if (enabled(LogLevel::INFO)) {
        Log(" [INFO]: " + callerPart(isShowStack, loc) + std::string(message), LogLevel::INFO, true, false);
    }
}

void LoggerHelper::Warning(std::string_view message, bool isShowStack, SourceLocation loc) {
    if (enabled(LogLevel::WARNING)) {
        Log(" [WARNING]: " + callerPart(isShowStack, loc) + std::string(message), LogLevel::WARNING, true, false);
    }
}

// Here isShowStack asks for a real stack trace after the message, whereas in the levels above it
// asks for the caller's name in front of it.
void LoggerHelper::Error(std::string_view message, bool isShowStack, SourceLocation) {
    if (enabled(LogLevel::ERROR)) {
        // The stack trace, when there is one, follows on lines of its own; no stack, no blank line.
        const std::string stack = stackPart(isShowStack);
        Log(" [ERROR]: " + std::string(message) + (stack.empty() ? "" : "\n" + stack), LogLevel::ERROR, true, false);
    }
}

void LoggerHelper::Except(const std::exception& ex, std::string_view message) {
    if (!enabled(LogLevel::EXCEPT)) {
        return;
    }
    std::string text = " [EXCEPT]: ";
    if (!message.empty()) {
        text += std::string(message) + "\n";
    }
    // C++ exceptions carry no stack trace of their own, so the entry ends with the message.
    text += ex.what();
    // Only the EXCEPT bit was tested, and Log does not look at the mask, so switching CRITICAL off
    // does not silence these entries.
    Log(text, LogLevel::CRITICAL, true, false);
}

void LoggerHelper::Except(const std::exception_ptr& ex, std::string_view message) {
    if (!ex) {
        return;
    }
    try {
        // An exception_ptr cannot be looked into directly; throwing it again is what lets the
        // handlers see its type. Something like a thrown int ends in the second handler as
        // "unknown exception".
        std::rethrow_exception(ex);
    } catch (const std::exception& e) {
        Except(e, message);
    } catch (...) {
        Except(std::runtime_error("unknown exception"), message);
    }
}

// Log shows entries through echo, which is not forwarded, so a console line does not circle
// between console and log. Exceptions arrive as ERROR entries, and it is the ERROR bit that
// decides on them.
void LoggerHelper::fromConsole(engine::LogType type, std::string_view text) {
    const std::string line = "engine: " + std::string(text);
    switch (type) {
    case engine::LogType::Log:
        Info(line, false);
        break;
    case engine::LogType::Warning:
        Warning(line, false);
        break;
    case engine::LogType::Error:
    case engine::LogType::Exception:
        Error(line, false);
        break;
    }
}

void LoggerHelper::Log(const std::string& body, LogLevel level, bool writeEditorLog, bool system) {
    using engine::Application;
    using engine::RuntimePlatform;
    std::string text = LocalStamp::now().text() + body;
    const RuntimePlatform p = Application::platform();
    const bool web = p == RuntimePlatform::WebGLPlayer;
    // The console only shows the entry (echo, not passed on to the log): the log has it below.
    if (writeEditorLog && (p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor || web)) {
        switch (level) {
        case LogLevel::DEBUG:
        case LogLevel::INFO:
            engine::Console::echo(engine::LogType::Log, text);
            break;
        case LogLevel::WARNING:
            engine::Console::echo(engine::LogType::Warning, text);
            break;
        case LogLevel::ERROR:
        case LogLevel::EXCEPT:
        case LogLevel::CRITICAL: {
            engine::Console::echo(engine::LogType::Error, text);
            ReportExceptionDelegate report;
            {
                std::lock_guard lock(st().mu);
                // Copied under the lock and called after it is released, so a hook that itself
                // logs does not block on the same mutex.
                report = st().report;
            }
            if (report && !system) {
                report(levelName(level), body, "");
            }
            break;
        }
        case LogLevel::NONE:
            break;
        }
    }
    if (!web) {
        // Comes last because it moves the text away, after the console has had its use of it.
        currentWriter()->WriteLog(std::move(text));
    }
}

void LoggerHelper::setDebugFilterStr(std::string filter) {
    // The flag and the text change together under the lock; the flag is what lets debugWanted()
    // answer without taking it.
    std::lock_guard lock(st().mu);
    st().filterActive = !filter.empty();
    st().filter = std::move(filter);
}

uint64_t LoggerHelper::debugIndex() {
    return st().index.load();
}

void LoggerHelper::Flush() {
    LogWriter::flushAll();
}

std::string LoggerHelper::currentLogFilePath() {
    std::lock_guard lock(st().mu);
    // Only looks: unlike currentWriter(), it does not make a writer, so asking before the first
    // entry gives an empty path and creates no folder.
    return st().writer && st().writer->hasFile() ? st().writer->logFilePath() : std::string();
}

std::string LoggerHelper::logFileProblem() {
    std::lock_guard lock(st().mu);
    return st().writer ? st().writer->problem() : std::string();
}

void LoggerHelper::resetForTests() {
    // Entries already queued are written to the old writer's file before the state is cleared.
    Flush();
    State& s = st();
    {
        std::lock_guard lock(s.mu);
        s.levels = kAllLevels;
        s.index = 0;
        s.filterActive = false;
        s.filter.clear();
        s.report = nullptr;
        s.writer.reset();
    }
    // Has to stand outside the block above: Init() takes the same mutex and would otherwise block
    // for ever.
    Init();
}

void DebugInfo::log(std::string_view message) {
    if (isDebug) {
        engine::Console::log(engine::LogType::Log, message);
    }
}
void DebugInfo::logWarning(std::string_view message) {
    if (isDebug) {
        engine::Console::log(engine::LogType::Warning, message);
    }
}
void DebugInfo::logError(std::string_view message) {
    if (isDebug) {
        engine::Console::log(engine::LogType::Error, message);
    }
}
// Passes on what() alone, so neither the exception's type nor any nested exception reaches the
// console.
void DebugInfo::logException(const std::exception& ex) {
    if (isDebug) {
        engine::Console::log(engine::LogType::Exception, ex.what());
    }
}

} // namespace kt

namespace kt::logfile {

void writeNowhere() {
    // The empty path makes the constructor return before it touches the disk. Having a writer in
    // place also stops currentWriter() from making the default one, so this must run before the
    // first entry for a run to leave no folder behind.
    auto w = std::make_shared<LogWriter>(std::string(), "log_{0}.txt");
    std::lock_guard lock(st().mu);
    st().writer = std::move(w);
}

uint64_t lostEntries() {
    std::lock_guard lock(st().mu);
    // Takes the writer's file lock while holding the state's mutex, so code that holds the file
    // lock must not wait for this mutex. The count belongs to the current writer and starts at 0
    // again when it is replaced.
    return st().writer ? st().writer->lostEntries() : 0;
}

std::string lostReason() {
    std::lock_guard lock(st().mu);
    return st().writer ? st().writer->lostReason() : std::string();
}

} // namespace kt::logfile

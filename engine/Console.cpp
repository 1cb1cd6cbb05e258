#include "engine/Console.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace kt::engine {
namespace {
struct ConsoleState {
    std::mutex mu;
    bool capture = false;
    bool quiet = false;
    std::vector<Console::Entry> entries;
    // Shared, so that a line passed on while another thread changes the forward keeps its own.
    std::shared_ptr<const Console::Forward> forward;
};
ConsoleState& consoleState() {
    static ConsoleState s;
    return s;
}
const char* typeName(LogType t) {
    switch (t) {
    case LogType::Log:
        return "log";
    case LogType::Warning:
        return "warning";
    case LogType::Error:
        return "error";
    case LogType::Exception:
        return "exception";
    }
    return "log";
}

// Captures or prints the line; the forward to pass it on to, when it was not captured.
std::shared_ptr<const Console::Forward> show(LogType type, std::string_view text) {
    ConsoleState& s = consoleState();
    std::lock_guard lock(s.mu);
    if (s.capture) {
        s.entries.push_back({type, std::string(text)});
        return nullptr;
    }
    if (!s.quiet) {
        std::fprintf(stderr, "[engine %s] %.*s\n", typeName(type), static_cast<int>(text.size()), text.data());
    }
    return s.forward;
}

} // namespace

void Console::log(LogType type, std::string_view text) {
    // Called outside the lock: the forward may write to the console itself (through echo).
    if (const auto forward = show(type, text)) {
        (*forward)(type, text);
    }
}

void Console::echo(LogType type, std::string_view text) {
    show(type, text);
}

void Console::setForward(Forward forward) {
    std::lock_guard lock(consoleState().mu);
    consoleState().forward = forward ? std::make_shared<const Forward>(std::move(forward)) : nullptr;
}

void Console::setCapture(bool capture) {
    std::lock_guard lock(consoleState().mu);
    consoleState().capture = capture;
}

std::vector<Console::Entry> Console::captured() {
    std::lock_guard lock(consoleState().mu);
    return consoleState().entries;
}

void Console::clearCaptured() {
    std::lock_guard lock(consoleState().mu);
    consoleState().entries.clear();
}

bool Console::contains(std::string_view needle) {
    std::lock_guard lock(consoleState().mu);
    for (auto& e : consoleState().entries) {
        if (e.text.find(needle) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void Console::setQuiet(bool quiet) {
    std::lock_guard lock(consoleState().mu);
    consoleState().quiet = quiet;
}

} // namespace kt::engine

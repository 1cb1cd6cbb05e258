#pragma once
// Where a log call stands. The standard type where the compiler provides it; otherwise the same
// built-ins it is made of (clang 14 with this standard library has the built-ins but not the type).
#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
namespace kt {
using SourceLocation = std::source_location;
}
#else
namespace kt {
class SourceLocation {
public:
    static constexpr SourceLocation current(const char* fn = __builtin_FUNCTION(), const char* file = __builtin_FILE(),
                                            unsigned line = __builtin_LINE()) noexcept {
        SourceLocation s;
        s.m_function = fn;
        s.m_file = file;
        s.m_line = line;
        return s;
    }
    constexpr const char* function_name() const noexcept { return m_function; }
    constexpr const char* file_name() const noexcept { return m_file; }
    constexpr unsigned line() const noexcept { return m_line; }

private:
    const char* m_function = "";
    const char* m_file = "";
    unsigned m_line = 0;
};
} // namespace kt
#endif

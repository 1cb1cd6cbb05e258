#pragma once
// A family of text keys that a loop builds: a prefix and the numbers appended to it. The family is
// declared once, at namespace scope beside the code that builds its keys, and registers itself, so
// that the shipped-texts test finds every member a loop can ask for without a list of its own.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class TextFamily {
public:
    // The keys prefix + first ... prefix + last; each text takes `arguments` format arguments.
    TextFamily(std::string_view prefix, int64_t first, int64_t last, int arguments = 0);
    TextFamily(const TextFamily&) = delete;
    TextFamily& operator=(const TextFamily&) = delete;
    ~TextFamily();

    // The key of member n (a number outside the family gives its key all the same: the text look-up
    // then reports it as any unknown key).
    std::string key(int64_t n) const;

    std::string_view prefix() const { return m_prefix; }
    int64_t first() const { return m_first; }
    int64_t last() const { return m_last; }
    int arguments() const { return m_arguments; }

    // Every family declared in the running program, in the order they were made.
    static std::vector<const TextFamily*> all();

private:
    std::string m_prefix;
    int64_t m_first;
    int64_t m_last;
    int m_arguments;
};

} // namespace kt

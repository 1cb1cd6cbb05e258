#pragma once
// A family of text keys that a loop builds: a prefix and the members appended to it. The family is
// declared once, at namespace scope beside the code that builds its keys, and registers itself, so
// that the shipped-texts test finds every member a loop can ask for without a list of its own.
// Members are a run of numbers, a list of numbers or names, or, where the shipped tables decide
// which members exist, the ones a function reads from them when asked.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kt {

class TextFamily {
public:
    using Reader = std::function<std::vector<std::string>()>;

    // The keys prefix + first ... prefix + last; each text takes `arguments` format arguments.
    TextFamily(std::string_view prefix, int64_t first, int64_t last, int arguments = 0);
    // The keys prefix + each number listed.
    TextFamily(std::string_view prefix, std::vector<int64_t> numbers, int arguments = 0);
    // The keys prefix + each name listed.
    TextFamily(std::string_view prefix, std::vector<std::string> names, int arguments = 0);
    // The keys prefix + each member `read` gives; it is asked only once the tables are loaded.
    template <class F>
    requires std::is_invocable_r_v<std::vector<std::string>, F&> TextFamily(std::string_view prefix, F read,
                                                                            int arguments = 0)
        : TextFamily(prefix, Reader(std::move(read)), arguments, ReadLater{}) {}
    TextFamily(const TextFamily&) = delete;
    TextFamily& operator=(const TextFamily&) = delete;
    ~TextFamily();

    // The key of member n (a member outside the family gives its key all the same: the text look-up
    // then reports it as any unknown key).
    std::string key(int64_t n) const;
    std::string key(std::string_view member) const;

    std::string_view prefix() const { return m_prefix; }
    // The members, as written after the prefix.
    std::vector<std::string> members() const;
    int arguments() const { return m_arguments; }

    // Every family declared in the running program, in the order they were made.
    static std::vector<const TextFamily*> all();

private:
    struct ReadLater {};
    TextFamily(std::string_view prefix, Reader read, int arguments, ReadLater);
    void enrol();

    std::string m_prefix;
    std::vector<std::string> m_members;
    Reader m_read;
    int m_arguments;
};

} // namespace kt

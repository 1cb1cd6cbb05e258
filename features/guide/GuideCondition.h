#pragma once
// The condition of a tutorial step: empty (always true), one part K(a1,a2,...), or parts joined
// by "&" (all hold) or "|" (any holds). A text with both joiners is split at "&" only. K names a
// kind of fact (the lord's level, a campaign level beaten, an item held, ...); the arguments are
// decimal integers. Several kinds take a flag f: they hold when the fact is true and f is 1, or
// false and f is 0, never for another f.
//
// A malformed part (no parenthesis, a kind or argument that is not a decimal integer, too few
// arguments) or a kind that needs a missing table row is a content error: the whole condition is
// false and the error is logged, so a bad row never starts or continues a guide.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kt {

class GuideCondition {
public:
    // One kind: its number, name, how many arguments it reads (the 64-bit one, if any, by index)
    // and its check.
    struct Kind {
        int32_t kind;
        std::string_view name;
        size_t argc;
        std::optional<size_t> wideArg;
        // Empty result: a content error (a missing row), logged by the check.
        std::optional<bool> (*check)(std::span<const int64_t> args);
    };

    // Every kind, in kind order.
    static std::span<const Kind> kinds();
    static const Kind* findKind(int32_t kind);

    bool Decide(std::string_view text) const;
    bool CheckandExecute(std::string_view text) const;
    bool CheckorExecute(std::string_view text) const;
    bool CheckoneExecute(std::string_view text) const;

private:
    // Empty result: malformed (logged).
    std::optional<bool> evalPart(std::string_view part) const;
    std::optional<bool> evalAll(std::string_view text, char joiner, bool stopOn) const;
};

} // namespace kt

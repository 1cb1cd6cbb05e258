/*
 * Turns a set of source texts into tokens, indexes their constants, aliases, table readers and
 * identifiers, and reports the fixed keys given to table look-ups. The work is textual: no types
 * are known, so scopes, functions and calls are recognised from token patterns and matched by
 * name. Tree does it in two stages. Its constructor lexes, structures and indexes the files, and
 * run() then reads the direct look-up forms and follows the helpers they reveal. Keys pass from
 * lookup() to record(), which evaluates them, files a helper for a later round, or reports a
 * constant it cannot read.
 */
#pragma once
// Reads the client's own sources for every table row it asks for by a key fixed in the code, so
// that a content test can hold the shipped tables, and the shared list of fixed rows
// (tables/FixedRows.h) that the content check asks for, to them. A key given as an entry of that
// list is the list's, and is passed over.
//
// A look-up is one of:
//   - findRow<T>(key, ...), findRowF<T>(key, ...) and T::Instance().Find(key);
//   - a constant table reader, `R::value|find|first|at(key, ...)` for each `using R =
//     ConstantTable<T>` or `ConstantListTable<T>` the sources declare;
//   - `x.accessor().Find(key)` for an accessor declared `const Proto::T& accessor() const`;
//   - a helper: a function or named lambda whose parameter is used once in its body, as the key of
//     a look-up (found again and again, so that a helper of a helper counts too), and a function
//     template that looks up a fixed key in the table its template parameter names.
// A key is fixed when it is a literal or a named constant (constexpr, a namespace or class constant,
// an enumerator), through the usual conversions (int64_t{..}, static_cast, std::string_view(..),
// std::to_string(..)), either branch of a conditional, a local `const` holding one, or a local every
// value of which is one (each branch's assignment). A named constant the scan cannot read is
// reported rather than passed over.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Proto::testing::fixed_keys {

// One fixed key asked of one table. In the finished result where, table and key together name an
// entry once, so two reads of one key on the same line of a file become one.
struct Lookup {
    std::string table;
    std::string key;
    // The reader takes a missing row as an ordinary answer (Proto::mayLack).
    bool mayLack = false;
    // The fewest entries the row's list must hold (a list reader's `first` or `at`), 0 for none.
    size_t values = 0;
    std::string where; // "path:line" of the call that names the key
    std::string via;   // the reader the key reaches the table through
};

// Both lists come back sorted and without repeats, so a test can print or compare them as they
// stand. The order is that of strings: a.cpp:10 comes before a.cpp:9.
struct Scan {
    std::vector<Lookup> lookups;
    // "path:line: NAME" for each named constant given as a key that the scan could not read.
    std::vector<std::string> unresolved;
};

namespace detail {

// An operator arrives as single-character Punct tokens, but for :: and ->, which are one token
// each. So == is two = tokens and ++ is two + tokens, and code that looks for them reads the
// neighbours.
enum class Tok : uint8_t { Ident, Number, String, Char, Punct };

// The text is a view into File::text, so a token holds good only while that string stays where it
// is and unchanged.
struct Token {
    Tok kind;
    // For a literal that spans lines this is the line it ends on, since the lexer counts its
    // newlines before it pushes the token.
    uint32_t line;
    std::string_view text; // a string literal's content, without its quotes
};

// What is known of one '{'. Other covers control blocks, initialisers and whatever braceAt() does
// not recognise. The searches outwards pass through such a brace, while a Namespace, Class or Enum
// ends the search for a function.
struct Brace {
    enum Kind : uint8_t { Other, Namespace, Class, Enum, Function } kind = Other;
    std::string name;    // a scope's name; a function's last name (a lambda's variable)
    std::string owner;   // a member function's class
    bool lambda = false; // a lambda's body
    int32_t params = -1; // a function's '('
    // Compared with the table name of a look-up, so that findRow<T> inside a template is seen to
    // mean the template's own parameter and not a table.
    std::vector<std::string> templateParams;
};

// Positions in match, encl and braces are indices into toks, kept as int32_t so that -1 can stand
// for none. match and encl hold one entry for each token.
struct File {
    std::string path;
    std::string text;
    std::vector<Token> toks;
    std::vector<int32_t> match; // the matching bracket of a bracket token, else -1
    // A '{' itself carries the brace outside it, while its '}' still carries the '{' it closes,
    // because structure() fills this in before it pushes or pops.
    std::vector<int32_t> encl;  // the innermost '{' around each token, else -1
    std::unordered_map<int32_t, Brace> braces;
    // Kept for the file as a whole: a later alias of the same name replaces an earlier one,
    // whatever block each stands in.
    std::map<std::string, std::string, std::less<>> aliases; // using A = B::C; namespace A = B;
    std::vector<std::string> includes;
};

inline bool identStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
inline bool identChar(char c) {
    return identStart(c) || (c >= '0' && c <= '9');
}

// Splits the text in one pass, dropping white space, comments and preprocessor lines, so a look-up
// written in a comment or a macro definition gives no tokens. line is the running count that push
// stamps on each token, so whatever is skipped must still have its newlines counted.
inline void lex(File& f) {
    const std::string_view s(f.text);
    const size_t n = s.size();
    size_t i = 0;
    uint32_t line = 1;
    bool lineStart = true;
    auto push = [&](Tok k, size_t b, size_t e) { f.toks.push_back({k, line, s.substr(b, e - b)}); };
    // A literal from its opening quote; returns the index after it and counts its lines.
    auto quoted = [&](size_t at, char q) {
        size_t j = at + 1;
        while (j < n && s[j] != q) {
            // An escaped character is stepped over with its backslash, so \" does not end the
            // literal. The escape stays in the token's text as written, and an escaped newline
            // still counts as a line.
            if (s[j] == '\\' && j + 1 < n) {
                ++j;
            }
            if (s[j] == '\n') {
                ++line;
            }
            ++j;
        }
        push(q == '"' ? Tok::String : Tok::Char, at + 1, std::min(j, n));
        return std::min(j + 1, n);
    };
    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
            lineStart = true;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
            continue;
        }
        // A directive is skipped whole, continuation lines included, so macro bodies are not read,
        // while the code on both sides of a conditional is. The closing newline is left to the
        // main loop, which counts it.
        if (c == '#' && lineStart) {
            size_t e = i;
            while (e < n && s[e] != '\n') {
                if (s[e] == '\\' && e + 1 < n && s[e + 1] == '\n') {
                    ++line;
                    e += 2;
                    continue;
                }
                ++e;
            }
            const std::string_view d = s.substr(i, e - i);
            if (const size_t inc = d.find("include"); inc != std::string_view::npos) {
                const size_t a = d.find('"', inc);
                const size_t b = a == std::string_view::npos ? a : d.find('"', a + 1);
                if (b != std::string_view::npos) {
                    f.includes.emplace_back(d.substr(a + 1, b - a - 1));
                }
            }
            i = e;
            continue;
        }
        lineStart = false;
        if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            while (i < n && s[i] != '\n') {
                ++i;
            }
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            size_t e = s.find("*/", i + 2);
            // An unclosed comment runs to the end of the text. Either way its newlines are counted
            // next, so that later tokens keep their line numbers.
            e = e == std::string_view::npos ? n : e + 2;
            line += static_cast<uint32_t>(
                std::count(s.begin() + static_cast<ptrdiff_t>(i), s.begin() + static_cast<ptrdiff_t>(e), '\n'));
            i = e;
            continue;
        }
        if (identStart(c)) {
            size_t e = i;
            while (e < n && identChar(s[e])) {
                ++e;
            }
            const std::string_view word = s.substr(i, e - i);
            const bool prefix = word == "u8" || word == "u" || word == "U" || word == "L";
            const bool raw = word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
            if (raw && e < n && s[e] == '"') {
                // The closing sequence is built from the delimiter between the quote and the
                // parenthesis: R"x(a"b)x" ends at )x", and the quote inside does not end it. Code
                // quoted in a raw string is therefore one String token and is not scanned as code.
                const size_t open = s.find('(', e);
                const std::string close = ")" + std::string(s.substr(e + 1, open - e - 1)) + "\"";
                size_t end = open == std::string_view::npos ? n : s.find(close, open);
                end = end == std::string_view::npos ? n : end;
                line += static_cast<uint32_t>(
                    std::count(s.begin() + static_cast<ptrdiff_t>(e), s.begin() + static_cast<ptrdiff_t>(end), '\n'));
                push(Tok::String, std::min(open + 1, n), end);
                i = std::min(end + close.size(), n);
                continue;
            }
            // The prefix is dropped, so L"2" gives the same token as "2" and both evaluate to the
            // same key.
            if (prefix && e < n && (s[e] == '"' || s[e] == '\'')) {
                i = quoted(e, s[e]);
                continue;
            }
            push(Tok::Ident, i, e);
            i = e;
            continue;
        }
        if (c == '"' || c == '\'') {
            i = quoted(i, c);
            // A literal's suffix ("1"sv) belongs to it.
            while (i < n && identChar(s[i])) {
                ++i;
            }
            continue;
        }
        if ((c >= '0' && c <= '9') || (c == '.' && i + 1 < n && s[i + 1] >= '0' && s[i + 1] <= '9')) {
            size_t e = i;
            // Separators, suffixes and the sign after an exponent stay in the token, so 1'000u and
            // 1e-5 are one Number each. number() later turns away what is not an integer.
            while (e < n && (identChar(s[e]) || s[e] == '.' || s[e] == '\'' ||
                             ((s[e] == '+' || s[e] == '-') && (s[e - 1] == 'e' || s[e - 1] == 'E')))) {
                ++e;
            }
            push(Tok::Number, i, e);
            i = e;
            continue;
        }
        // Joining :: matters to the passes that look for a lone colon, such as a conditional's or
        // an access label's. >> is left as two tokens, so that nested template lists close one
        // level at a time.
        if (i + 1 < n && ((c == ':' && s[i + 1] == ':') || (c == '-' && s[i + 1] == '>'))) {
            push(Tok::Punct, i, i + 2);
            i += 2;
            continue;
        }
        push(Tok::Punct, i, i + 1);
        ++i;
    }
}

inline bool punct(const Token& t, char c) {
    return t.kind == Tok::Punct && t.text.size() == 1 && t.text[0] == c;
}
inline bool punct(const Token& t, std::string_view p) {
    return t.kind == Tok::Punct && t.text == p;
}
inline bool ident(const Token& t, std::string_view w) {
    return t.kind == Tok::Ident && t.text == w;
}

// Accepts names such as WIN_2, with at least one capital, no small letter and more than one
// character. A lone T is thus not taken for a constant.
inline bool allCaps(std::string_view w) {
    bool letter = false;
    for (char c : w) {
        if (c >= 'a' && c <= 'z') {
            return false;
        }
        letter = letter || (c >= 'A' && c <= 'Z');
    }
    return letter && w.size() > 1;
}

// Holds the indexed sources and the growing list of helpers. Definitions are gathered by the
// constructor and look-ups by run(), so a key may name a constant whose file comes later in path
// order.
class Tree {
public:
    Tree(const std::map<std::string, std::string>& sources, std::set<std::string, std::less<>> tables)
        : m_tables(std::move(tables)) {
        // The tokens and the keys of m_idents are views into each file's text, and a short string
        // keeps its characters inside the object. A vector that grew would move the files and
        // leave those views dangling, so the room is taken before the first file is added.
        m_files.reserve(sources.size());
        for (const auto& [path, text] : sources) {
            File& f = m_files.emplace_back();
            f.path = path;
            f.text = text;
            lex(f);
            // Needs the tokens from lex(), and index() below needs the brackets and braces found
            // here, so the three steps keep this order.
            structure(f);
        }
        for (size_t fi = 0; fi < m_files.size(); ++fi) {
            m_byPath[m_files[fi].path] = fi;
            index(fi);
        }
    }

    Scan run() {
        // The direct forms come first, because they file the first helpers for the loop below to
        // follow.
        for (size_t fi = 0; fi < m_files.size(); ++fi) {
            scanForms(fi);
        }
        // Each helper found may lead to more: a helper whose key is another helper's parameter.
        for (size_t h = 0; h < m_helpers.size(); ++h) {
            // May append to m_helpers, hence the loop by index with the size read afresh each
            // time. m_seen admits a parameter of a function once for each table, so helpers that
            // call each other do not keep the loop going.
            scanCalls(h);
        }
        // One look-up per call and key, needing the most entries any read of it needs.
        std::sort(m_scan.lookups.begin(), m_scan.lookups.end(), [](const Lookup& a, const Lookup& b) {
            // values is compared the other way round, so of several reads of one key at one call
            // the largest need sorts first, and std::unique keeps the first: needs of 3 and 1
            // leave 3. Without this order the smaller need could be the one that stays.
            return std::tie(a.where, a.table, a.key, b.values) < std::tie(b.where, b.table, b.key, a.values);
        });
        m_scan.lookups.erase(std::unique(m_scan.lookups.begin(), m_scan.lookups.end(),
                                         [](const Lookup& a, const Lookup& b) {
                                             return a.where == b.where && a.table == b.table && a.key == b.key;
                                         }),
                             m_scan.lookups.end());
        std::sort(m_scan.unresolved.begin(), m_scan.unresolved.end());
        m_scan.unresolved.erase(std::unique(m_scan.unresolved.begin(), m_scan.unresolved.end()),
                                m_scan.unresolved.end());
        return m_scan;
    }

private:
    // One definition of a constant or an enumerator. A constant keeps only the half-open token
    // range of its initialiser, which is evaluated when a key names it, while an enumerator's
    // number is worked out at once.
    struct Def {
        size_t file;
        std::vector<std::string> scopes; // enclosing namespaces, classes and enum, outermost first
        int32_t fn = -1;                 // the function body a local constant lives in
        int32_t begin = 0, end = 0;      // its initialiser
        // Empty both for a constant and for an enumerator whose number could not be read.
        // enumUnknown tells the two apart, so that resolve() does not evaluate an empty range.
        std::optional<int64_t> enumerator;
        bool enumUnknown = false;
    };
    // A function whose calls count as look-ups themselves. For an ordinary helper table is known
    // and the key is argument number param of each call. For a template it is the reverse: key is
    // known and the table is read from the template argument of each use.
    struct Helper {
        std::string name;  // its last name
        std::string owner; // a member function's class
        bool lambda = false;
        bool isTemplate = false;
        size_t file = 0;
        int32_t from = 0, to = 0; // where a lambda's calls may stand
        std::string table;
        std::string key; // a template's fixed key
        size_t param = 0;
        bool mayLack = false;
        size_t values = 0;
        std::optional<size_t> indexParam; // the parameter a list reader's index comes in
        std::string via;
    };

    // ------------------------------------------------------------------ structure

    static void structure(File& f) {
        // Pairs the brackets with one stack for all three kinds and keeps a second stack of open
        // braces for encl. The braces are classified only after the whole file is paired, because
        // braceAt() steps back over matched brackets.
        const size_t n = f.toks.size();
        f.match.assign(n, -1);
        f.encl.assign(n, -1);
        std::vector<int32_t> open;
        std::vector<int32_t> braces;
        for (size_t i = 0; i < n; ++i) {
            const Token& t = f.toks[i];
            f.encl[i] = braces.empty() ? -1 : braces.back();
            if (t.kind != Tok::Punct || t.text.size() != 1) {
                continue;
            }
            const char c = t.text[0];
            if (c == '(' || c == '[' || c == '{') {
                open.push_back(static_cast<int32_t>(i));
                if (c == '{') {
                    braces.push_back(static_cast<int32_t>(i));
                }
            } else if (c == ')' || c == ']' || c == '}') {
                const char want = c == ')' ? '(' : c == ']' ? '[' : '{';
                // A stray closer (a conditional compilation's other half) is passed over.
                auto at = std::find_if(open.rbegin(), open.rend(),
                                       [&](int32_t o) { return f.toks[static_cast<size_t>(o)].text[0] == want; });
                if (at == open.rend()) {
                    continue;
                }
                const int32_t o = *at;
                // Drops the opener found together with those opened inside it and never closed,
                // which keep -1 in match. In ( [ ) the parentheses pair up and the [ stays without
                // a partner.
                open.erase(std::next(at).base(), open.end());
                f.match[static_cast<size_t>(o)] = static_cast<int32_t>(i);
                f.match[i] = o;
                if (c == '}') {
                    // Token indices grow, so an open brace at or after o lies within the pair just
                    // closed, or is the pair's own, and goes with it.
                    while (!braces.empty() && braces.back() >= o) {
                        braces.pop_back();
                    }
                }
            }
        }
        for (size_t i = 0; i < n; ++i) {
            if (punct(f.toks[i], '{')) {
                f.braces.emplace(static_cast<int32_t>(i), braceAt(f, static_cast<int32_t>(i)));
            }
        }
    }

    // The first token of the statement or declaration that ends at `at`.
    static int32_t statementStart(const File& f, int32_t at) {
        int32_t j = at - 1;
        while (j >= 0) {
            const Token& t = f.toks[static_cast<size_t>(j)];
            if (punct(t, ';') || punct(t, '{') || punct(t, '}')) {
                break;
            }
            // An access label ends the walk, while other single colons do not, so a base list or a
            // constructor's initialisers stay part of their statement.
            if (punct(t, ':') && j > 0) {
                const Token& p = f.toks[static_cast<size_t>(j - 1)];
                if (ident(p, "public") || ident(p, "private") || ident(p, "protected")) {
                    break;
                }
            }
            // Jumping from a closer to its opener keeps the semicolons in a for header from
            // looking like the start of the statement. Braces are not jumped: a closed block
            // before this one ends the walk.
            if ((punct(t, ')') || punct(t, ']')) && f.match[static_cast<size_t>(j)] >= 0) {
                j = f.match[static_cast<size_t>(j)] - 1;
                continue;
            }
            --j;
        }
        return j + 1;
    }

    // Gathers the names that follow class or typename in the template lists between the two
    // tokens: template <class T, int N> gives T alone. The depth count finds the > that closes the
    // list, past those of nested ones.
    static std::vector<std::string> templateParamsIn(const File& f, int32_t from, int32_t to) {
        std::vector<std::string> out;
        for (int32_t k = from; k + 1 < to; ++k) {
            if (!ident(f.toks[static_cast<size_t>(k)], "template") || !punct(f.toks[static_cast<size_t>(k + 1)], '<')) {
                continue;
            }
            int depth = 0;
            for (int32_t m = k + 1; m < to; ++m) {
                const Token& t = f.toks[static_cast<size_t>(m)];
                depth += punct(t, '<') ? 1 : punct(t, '>') ? -1 : 0;
                if ((ident(t, "class") || ident(t, "typename")) && m + 1 < to &&
                    f.toks[static_cast<size_t>(m + 1)].kind == Tok::Ident) {
                    out.emplace_back(f.toks[static_cast<size_t>(m + 1)].text);
                }
                if (depth == 0) {
                    break;
                }
            }
        }
        return out;
    }

    // Words that can stand before a parenthesis without naming a function. Without them braceAt()
    // would take if (x) { for the body of a function called if, and names in it would be looked up
    // in the wrong parameter list.
    static bool keyword(std::string_view w) {
        static const std::set<std::string_view> words = {"if",       "for",      "while",   "switch",   "catch",
                                                         "return",   "sizeof",   "alignof", "decltype", "static_assert",
                                                         "noexcept", "requires", "else",    "do",       "try",
                                                         "new",      "delete",   "throw",   "co_await", "case"};
        return words.contains(w);
    }

    // Classifies the brace at b from its own statement: forwards from the start for a word that
    // opens a scope, then backwards from the brace for a parameter list. What fits neither stays
    // Other.
    static Brace braceAt(const File& f, int32_t b) {
        Brace out;
        const int32_t start = statementStart(f, b);
        // A scope: namespace, class, struct, union or enum, outside a template's parameter list.
        int angle = 0;
        for (int32_t k = start; k < b; ++k) {
            const Token& t = f.toks[static_cast<size_t>(k)];
            if (punct(t, '<')) {
                ++angle;
            } else if (punct(t, '>')) {
                --angle;
            } else if (punct(t, '(') || punct(t, '=')) {
                break; // a function, a lambda or an initialiser
            }
            if (angle != 0 || t.kind != Tok::Ident) {
                continue;
            }
            if (t.text == "namespace") {
                out.kind = Brace::Namespace;
                const Token& last = f.toks[static_cast<size_t>(b - 1)];
                // The last token before the brace is the name, so namespace a::b is recorded as b.
                // An unnamed namespace gets the empty name, which scopesAround() leaves out.
                out.name = last.kind == Tok::Ident && last.text != "namespace" ? std::string(last.text) : "";
                return out;
            }
            if (t.text == "enum" || t.text == "class" || t.text == "struct" || t.text == "union") {
                out.kind = t.text == "enum" ? Brace::Enum : Brace::Class;
                int32_t m = k + 1;
                // Steps over the second keyword, so that enum class Kind is named Kind and not
                // class.
                if (out.kind == Brace::Enum && m < b &&
                    (ident(f.toks[static_cast<size_t>(m)], "class") ||
                     ident(f.toks[static_cast<size_t>(m)], "struct"))) {
                    ++m;
                }
                if (m < b && f.toks[static_cast<size_t>(m)].kind == Tok::Ident) {
                    out.name = std::string(f.toks[static_cast<size_t>(m)].text);
                }
                return out;
            }
        }
        // A function or a lambda: its parameter list before the brace, after any qualifiers and
        // a trailing return type.
        int32_t j = b - 1;
        // Moves j back over what may stand between the parameter list and the brace. noexcept(...)
        // goes together with its parentheses, which would otherwise be taken for the parameter
        // list.
        auto skipQualifiers = [&] {
            while (j > start) {
                const Token& t = f.toks[static_cast<size_t>(j)];
                if (t.kind == Tok::Ident && (t.text == "const" || t.text == "override" || t.text == "noexcept" ||
                                             t.text == "mutable" || t.text == "final" || t.text == "volatile")) {
                    --j;
                } else if (punct(t, '&')) {
                    --j;
                } else if (punct(t, ')') && f.match[static_cast<size_t>(j)] > 0 &&
                           ident(f.toks[static_cast<size_t>(f.match[static_cast<size_t>(j)] - 1)], "noexcept")) {
                    j = f.match[static_cast<size_t>(j)] - 2;
                } else {
                    break;
                }
            }
        };
        skipQualifiers();
        // Looks back for the arrow of a trailing return type, over tokens that a type can contain.
        // j moves only when the arrow is met: in f(int a) { the walk stops at once on the closing
        // parenthesis and leaves j there.
        for (int32_t k = j; k > start; --k) {
            const Token& t = f.toks[static_cast<size_t>(k)];
            if (punct(t, "->")) {
                j = k - 1;
                skipQualifiers();
                break;
            }
            if (!(t.kind == Tok::Ident || punct(t, "::") || punct(t, '<') || punct(t, '>') || punct(t, '*') ||
                  punct(t, '&') || punct(t, ','))) {
                break;
            }
        }
        if (j <= start - 1 || j < 0) {
            return out;
        }
        // A constructor's member initialisers: back over each to the parameter list.
        auto isCloser = [&](int32_t k) {
            return k >= 0 &&
                   (punct(f.toks[static_cast<size_t>(k)], ')') || punct(f.toks[static_cast<size_t>(k)], '}')) &&
                   f.match[static_cast<size_t>(k)] > 0;
        };
        if (isCloser(j)) {
            // Takes A(int x) : a(x), b(1) { as its example. cur starts on the closer of b(1); the
            // comma before b leads to the closer of a(x), and the colon before a leads to the
            // closer of A(int x), where j is left. The name of an ordinary function has neither
            // sign before it, so the loop ends and j stays.
            int32_t cur = j;
            for (int guard = 0; guard < 64 && isCloser(cur); ++guard) {
                const int32_t open = f.match[static_cast<size_t>(cur)];
                const int32_t nameTok = open - 1;
                if (nameTok <= start || f.toks[static_cast<size_t>(nameTok)].kind != Tok::Ident) {
                    break;
                }
                const Token& before = f.toks[static_cast<size_t>(nameTok - 1)];
                if (punct(before, ',')) {
                    cur = nameTok - 2;
                    continue;
                }
                if (punct(before, ':')) {
                    j = nameTok - 2;
                    skipQualifiers();
                }
                break;
            }
        }
        if (j < 0 || !punct(f.toks[static_cast<size_t>(j)], ')') || f.match[static_cast<size_t>(j)] < 0) {
            return out;
        }
        const int32_t p = f.match[static_cast<size_t>(j)];
        const int32_t q = p - 1;
        if (q < 0) {
            return out;
        }
        const Token& before = f.toks[static_cast<size_t>(q)];
        // A lambda is known by the ] before its parameter list. One written without a list, as in
        // [&] {, stays Other, and the tokens in it belong to the function around it.
        if (punct(before, ']') && f.match[static_cast<size_t>(q)] >= 0) {
            const int32_t lb = f.match[static_cast<size_t>(q)];
            out.kind = Brace::Function;
            out.lambda = true;
            out.params = p;
            // Only a lambda assigned directly to a name gets one. helper() needs a name to find
            // calls by, so a lambda passed straight to a call is not followed.
            if (lb >= 2 && punct(f.toks[static_cast<size_t>(lb - 1)], '=') &&
                f.toks[static_cast<size_t>(lb - 2)].kind == Tok::Ident) {
                out.name = std::string(f.toks[static_cast<size_t>(lb - 2)].text);
            }
            return out;
        }
        if (before.kind != Tok::Ident || keyword(before.text)) {
            return out;
        }
        out.kind = Brace::Function;
        out.params = p;
        out.name = std::string(before.text);
        // For a definition outside its class, Foo::bar(...), the owner is Foo. A method written
        // inside the class has none here, and helper() looks for the class around it instead.
        if (q >= 2 && punct(f.toks[static_cast<size_t>(q - 1)], "::") &&
            f.toks[static_cast<size_t>(q - 2)].kind == Tok::Ident) {
            out.owner = std::string(f.toks[static_cast<size_t>(q - 2)].text);
        }
        out.templateParams = templateParamsIn(f, start, q);
        return out;
    }

    const Brace* brace(const File& f, int32_t b) const {
        auto it = f.braces.find(b);
        return it == f.braces.end() ? nullptr : &it->second;
    }

    // The innermost function body around token `i`, or -1 at namespace or class level.
    int32_t functionAround(const File& f, int32_t i) const {
        // Walks outwards through loops, conditions and initialisers, which are Other. A class,
        // enum or namespace ends the walk, so a member declared in a local class is not taken for
        // a local of the function around that class.
        for (int32_t c = f.encl[static_cast<size_t>(i)]; c >= 0; c = f.encl[static_cast<size_t>(c)]) {
            const Brace* br = brace(f, c);
            if (!br) {
                continue;
            }
            if (br->kind == Brace::Function) {
                return c;
            }
            if (br->kind != Brace::Other) {
                return -1;
            }
        }
        return -1;
    }

    // Collects the names from the inside out and then reverses them. kt and Proto are left out
    // because resolve() strips them from the front of a key's name too, so kt::A::X and A::X
    // compare alike.
    std::vector<std::string> scopesAround(const File& f, int32_t i) const {
        std::vector<std::string> out;
        for (int32_t c = f.encl[static_cast<size_t>(i)]; c >= 0; c = f.encl[static_cast<size_t>(c)]) {
            const Brace* br = brace(f, c);
            if (br && (br->kind == Brace::Namespace || br->kind == Brace::Class || br->kind == Brace::Enum) &&
                !br->name.empty() && br->name != "kt" && br->name != "Proto") {
                out.push_back(br->name);
            }
        }
        std::reverse(out.begin(), out.end());
        return out;
    }

    // The end of the statement from `from` (its ';' at depth 0), or `limit`.
    static int32_t statementEnd(const File& f, int32_t from, int32_t limit) {
        // Matched brackets are jumped, so the semicolons of a lambda's body do not end the
        // statement it stands in. A '}' met at this level closes the block around and ends the
        // statement as well. A jump may pass limit, and limit is then the answer.
        int32_t k = from;
        while (k < limit) {
            const Token& t = f.toks[static_cast<size_t>(k)];
            if (punct(t, ';') || punct(t, '}')) {
                return k;
            }
            if ((punct(t, '(') || punct(t, '[') || punct(t, '{')) && f.match[static_cast<size_t>(k)] > k) {
                k = f.match[static_cast<size_t>(k)] + 1;
                continue;
            }
            ++k;
        }
        return limit;
    }

    // ------------------------------------------------------------------ definitions

    void index(size_t fi) {
        // One pass fills the lists that resolve() and the scans consult. m_idents gets every
        // identifier with its file and token, so scanCalls() can go straight to the places where a
        // helper's name is written.
        File& f = m_files[fi];
        const int32_t n = static_cast<int32_t>(f.toks.size());
        for (int32_t i = 0; i < n; ++i) {
            const Token& t = f.toks[static_cast<size_t>(i)];
            if (t.kind != Tok::Ident) {
                continue;
            }
            m_idents[t.text].emplace_back(fi, i);
            if (t.text == "using" || t.text == "namespace") {
                alias(f, i);
            }
            // constexpr is filed wherever it stands, a local one with its function. A plain const
            // is filed only outside functions and at most two words into its statement, as in
            // static const or inline static const. Local const values are read at their use by
            // localConst().
            if (t.text == "constexpr" ||
                (t.text == "const" && statementStart(f, i) >= i - 2 && functionAround(f, i) < 0)) {
                define(fi, i);
            } else if (t.text == "enum") {
                enumerate(fi, i);
            } else if (t.text == "using" && i + 6 < n) {
                // Reads as far as token i + 6 without a check of its own, which is why the
                // condition above asks for that many.
                reader(f, i);
            }
            if (i + 8 < n && t.text == "const") {
                // Tried for each const whatever the chain above did with it, since a const may
                // begin a constant or an accessor's return type. The pattern itself decides.
                accessor(f, i);
            }
        }
    }

    static void alias(File& f, int32_t i) {
        // using A = B::C;   namespace A = B::C;
        const int32_t n = static_cast<int32_t>(f.toks.size());
        if (i + 3 >= n || f.toks[static_cast<size_t>(i + 1)].kind != Tok::Ident ||
            !punct(f.toks[static_cast<size_t>(i + 2)], '=')) {
            return;
        }
        std::string target;
        int32_t k = i + 3;
        for (; k < n &&
               (f.toks[static_cast<size_t>(k)].kind == Tok::Ident || punct(f.toks[static_cast<size_t>(k)], "::"));
             ++k) {
            target += f.toks[static_cast<size_t>(k)].text;
        }
        // The alias counts only when its target is a plain qualified name that runs up to the
        // semicolon. using R = ConstantTable<T>; stops at the < and is left to reader().
        if (k < n && punct(f.toks[static_cast<size_t>(k)], ';') && !target.empty()) {
            f.aliases[std::string(f.toks[static_cast<size_t>(i + 1)].text)] = target;
        }
    }

    void reader(const File& f, int32_t i) {
        // using R = ConstantTable<T>;  using R = ConstantListTable<T>;
        const auto& tk = f.toks;
        // The parts stand at fixed places: the alias at u + 1, the template at u + 3 and the table
        // at u + 5. The flag stored beside the table marks a list reader, whose first and at need
        // entries in the row. The alias is filed for the whole tree, so its calls count in other
        // files too.
        const size_t u = static_cast<size_t>(i);
        if (tk[u + 1].kind != Tok::Ident || !punct(tk[u + 2], '=') || !punct(tk[u + 4], '<') ||
            tk[u + 5].kind != Tok::Ident || !punct(tk[u + 6], '>')) {
            return;
        }
        if (tk[u + 3].text == "ConstantTable") {
            m_readers[std::string(tk[u + 1].text)] = {std::string(tk[u + 5].text), false};
        } else if (tk[u + 3].text == "ConstantListTable") {
            m_readers[std::string(tk[u + 1].text)] = {std::string(tk[u + 5].text), true};
        }
    }

    void accessor(const File& f, int32_t i) {
        // const Proto::T& name() const
        const auto& tk = f.toks;
        size_t k = static_cast<size_t>(i) + 1;
        if (ident(tk[k], "Proto") && k + 2 < tk.size() && punct(tk[k + 1], "::")) {
            k += 2;
        }
        if (k + 5 >= tk.size() || tk[k].kind != Tok::Ident || !punct(tk[k + 1], '&') || tk[k + 2].kind != Tok::Ident ||
            !punct(tk[k + 3], '(') || !punct(tk[k + 4], ')') || !ident(tk[k + 5], "const")) {
            return;
        }
        // Other classes also hand out const references from const methods, so the method is filed
        // only when the type it returns is one of the tables asked about.
        if (m_tables.contains(tk[k].text)) {
            m_accessors[std::string(tk[k + 2].text)] = std::string(tk[k].text);
        }
    }

    // Files the constant under the identifier just before its = or {. In constexpr int32_t FOOD =
    // 3; the name is FOOD and the range kept covers the 3. Tokens inside a template list are
    // stepped over, so the type's own arguments are not mistaken for the end of the declaration.
    void define(size_t fi, int32_t i) {
        const File& f = m_files[fi];
        const int32_t n = static_cast<int32_t>(f.toks.size());
        int32_t k = i + 1;
        int angle = 0;
        for (; k < n; ++k) {
            const Token& t = f.toks[static_cast<size_t>(k)];
            angle += punct(t, '<') ? 1 : punct(t, '>') ? -1 : 0;
            if (angle > 0) {
                continue;
            }
            if (punct(t, ';') || punct(t, '(') || punct(t, '[') || punct(t, ')') || punct(t, '}')) {
                return; // a function, an array, a parameter or no initialiser
            }
            if (punct(t, '=') || punct(t, '{')) {
                break;
            }
        }
        if (k >= n || k == i + 1 || f.toks[static_cast<size_t>(k - 1)].kind != Tok::Ident) {
            return;
        }
        Def d;
        d.file = fi;
        d.scopes = scopesAround(f, i);
        d.fn = functionAround(f, i);
        if (punct(f.toks[static_cast<size_t>(k)], '{')) {
            if (f.match[static_cast<size_t>(k)] < 0) {
                return;
            }
            d.begin = k + 1;
            d.end = f.match[static_cast<size_t>(k)];
        } else {
            d.begin = k + 1;
            d.end = statementEnd(f, k + 1, n);
        }
        // The same name may be defined in several files and scopes, so each name keeps a list and
        // resolve() chooses from it at the use.
        m_defs[std::string(f.toks[static_cast<size_t>(k - 1)].text)].push_back(std::move(d));
    }

    // Numbers the enumerators as the language does: from 0, each one above the last, starting
    // again at a written value, so { A, B = 5, C } gives 0, 5 and 6. A written value that is no
    // plain integer is unknown, and so are those after it until the next one that can be read.
    void enumerate(size_t fi, int32_t i) {
        const File& f = m_files[fi];
        const int32_t n = static_cast<int32_t>(f.toks.size());
        int32_t k = i + 1;
        while (k < n && !punct(f.toks[static_cast<size_t>(k)], '{') && !punct(f.toks[static_cast<size_t>(k)], ';')) {
            ++k;
        }
        // A declaration without a body stops at its semicolon and gives nothing to number.
        if (k >= n || !punct(f.toks[static_cast<size_t>(k)], '{') || f.match[static_cast<size_t>(k)] < 0) {
            return;
        }
        // Asked from just inside the brace, so that the enum's own name is the innermost scope and
        // Kind::A finds A.
        std::vector<std::string> scopes = scopesAround(f, k + 1);
        const int32_t end = f.match[static_cast<size_t>(k)];
        std::optional<int64_t> next = 0;
        int32_t m = k + 1;
        while (m < end) {
            int32_t e = m;
            while (e < end && !punct(f.toks[static_cast<size_t>(e)], ',')) {
                // A comma inside a call or braces in an enumerator's value does not end the
                // enumerator.
                if ((punct(f.toks[static_cast<size_t>(e)], '(') || punct(f.toks[static_cast<size_t>(e)], '{')) &&
                    f.match[static_cast<size_t>(e)] > e) {
                    e = f.match[static_cast<size_t>(e)];
                }
                ++e;
            }
            if (f.toks[static_cast<size_t>(m)].kind == Tok::Ident) {
                std::optional<int64_t> value = next;
                if (m + 1 < e && punct(f.toks[static_cast<size_t>(m + 1)], '=')) {
                    value = integerIn(f, m + 2, e);
                }
                Def d;
                d.file = fi;
                d.scopes = scopes;
                d.fn = functionAround(f, m);
                d.enumerator = value;
                d.enumUnknown = !value;
                m_defs[std::string(f.toks[static_cast<size_t>(m)].text)].push_back(std::move(d));
                next = value ? std::optional<int64_t>(*value + 1) : std::nullopt;
            }
            m = e + 1;
        }
    }

    // Reads decimal and hexadecimal integers: 0x1F gives 31 and 1'000u gives 1000. 2.5 gives none,
    // because the reading stops at the point and a point is not a suffix. A number too large for
    // int64_t gives none as well.
    static std::optional<int64_t> number(std::string_view text) {
        std::string digits;
        for (char c : text) {
            if (c != '\'') {
                digits += c;
            }
        }
        int base = 10;
        std::string_view v(digits);
        if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
            base = 16;
            v.remove_prefix(2);
        }
        int64_t out = 0;
        auto r = std::from_chars(v.data(), v.data() + v.size(), out, base);
        if (r.ec != std::errc()) {
            return std::nullopt;
        }
        // Only an integer suffix may follow (u, l, ul, ll ...).
        for (const char* p = r.ptr; p < v.data() + v.size(); ++p) {
            if (*p != 'u' && *p != 'U' && *p != 'l' && *p != 'L') {
                return std::nullopt;
            }
        }
        return out;
    }

    // Takes a range that is exactly one number, or a minus and a number. Arithmetic such as 1 + 2
    // gives none, and the caller then treats the value as unknown.
    static std::optional<int64_t> integerIn(const File& f, int32_t b, int32_t e) {
        if (e == b + 1 && f.toks[static_cast<size_t>(b)].kind == Tok::Number) {
            return number(f.toks[static_cast<size_t>(b)].text);
        }
        if (e == b + 2 && punct(f.toks[static_cast<size_t>(b)], '-') &&
            f.toks[static_cast<size_t>(b + 1)].kind == Tok::Number) {
            const auto v = number(f.toks[static_cast<size_t>(b + 1)].text);
            return v ? std::optional<int64_t>(-*v) : std::nullopt;
        }
        return std::nullopt;
    }

    // ------------------------------------------------------------------ values

    // Strips the conversions a key is written through: (x), int64_t{x}, static_cast<T>(x),
    // std::string_view(x), std::to_string(x) and the like.
    void unwrap(const File& f, int32_t& b, int32_t& e) const {
        // The tokens before the bracket are joined without spaces and must spell one of these
        // names or begin with static_cast<. A call to anything else, such as f(X), is left whole,
        // since its result need not be X.
        static const std::set<std::string, std::less<>> converters = {
            "int64_t",        "int32_t",       "int16_t",      "int8_t",      "uint64_t",
            "uint32_t",       "uint16_t",      "uint8_t",      "int",         "long",
            "size_t",         "std::int64_t",  "std::int32_t", "std::string", "std::string_view",
            "std::to_string", "Proto::RowKey", "RowKey",       "std::size_t"};
        // Takes off one layer a round, eight at most: std::to_string(int64_t{5}) becomes
        // int64_t{5} and then 5. b and e are changed in place, so the caller goes on with the
        // inner range.
        for (int guard = 0; guard < 8 && e - b >= 2; ++guard) {
            const Token& last = f.toks[static_cast<size_t>(e - 1)];
            if (!(punct(last, ')') || punct(last, '}'))) {
                return;
            }
            const int32_t open = f.match[static_cast<size_t>(e - 1)];
            // Covers a closer without a partner, whose match is -1, as well as one whose opener
            // lies before the range.
            if (open < b) {
                return;
            }
            if (open == b) {
                ++b;
                --e;
                continue;
            }
            std::string callee;
            for (int32_t k = b; k < open; ++k) {
                callee += f.toks[static_cast<size_t>(k)].text;
            }
            if (!converters.contains(callee) && !callee.starts_with("static_cast<")) {
                return;
            }
            b = open + 1;
            --e;
        }
    }

    // The qualified name the tokens spell, or none.
    static std::optional<std::vector<std::string>> qualifiedName(const File& f, int32_t b, int32_t e) {
        // Names and :: must take turns and end on a name, and a leading :: is dropped. A::B gives
        // A and B, while A::B(x), a.b and A:: give none.
        std::vector<std::string> parts;
        int32_t k = b;
        if (k < e && punct(f.toks[static_cast<size_t>(k)], "::")) {
            ++k;
        }
        bool wantName = true;
        for (; k < e; ++k) {
            const Token& t = f.toks[static_cast<size_t>(k)];
            if (wantName && t.kind == Tok::Ident) {
                parts.emplace_back(t.text);
            } else if (!wantName && punct(t, "::")) {
            } else {
                return std::nullopt;
            }
            wantName = !wantName;
        }
        if (parts.empty() || wantName) {
            return std::nullopt;
        }
        return parts;
    }

    // Gives the key as text however it is written, so 5, 0x5, int64_t{5} and "5" all give 5 and
    // compare equal. use is the token where the name stands, from which resolve() learns whose
    // local constants are in reach. depth grows with each constant followed, which ends constants
    // that name each other.
    std::optional<std::string> evaluate(size_t fi, int32_t b, int32_t e, int32_t use, int depth) const {
        if (depth > 8) {
            return std::nullopt;
        }
        const File& f = m_files[fi];
        unwrap(f, b, e);
        if (e <= b) {
            return std::nullopt;
        }
        if (const auto v = integerIn(f, b, e)) {
            return std::to_string(*v);
        }
        if (e == b + 1 && f.toks[static_cast<size_t>(b)].kind == Tok::String) {
            return std::string(f.toks[static_cast<size_t>(b)].text);
        }
        if (const auto name = qualifiedName(f, b, e)) {
            return resolve(fi, *name, use, depth + 1);
        }
        return std::nullopt;
    }

    std::string headerOf(const std::string& path) const {
        // a/X.cpp is paired with a/X.h in the same directory, and only when that header is among
        // the sources. The empty string stands for no header.
        if (path.ends_with(".cpp")) {
            const std::string h = path.substr(0, path.size() - 4) + ".h";
            if (m_byPath.contains(h)) {
                return h;
            }
        }
        return {};
    }

    std::string sourceOf(const std::string& path) const {
        if (path.ends_with(".h")) {
            const std::string cpp = path.substr(0, path.size() - 2) + ".cpp";
            if (m_byPath.contains(cpp)) {
                return cpp;
            }
        }
        return {};
    }

    bool mentions(size_t fi, const std::string& word) const {
        // Asks the identifier index, so a name that stands only in a comment or a string does not
        // count as a mention.
        auto it = m_idents.find(word);
        return it != m_idents.end() &&
               std::any_of(it->second.begin(), it->second.end(), [&](const auto& at) { return at.first == fi; });
    }

    // Finds the one value a name can have where it is used. Aliases are expanded first, then kt
    // and Proto fall away from the front, and the definitions filed under the last part are
    // narrowed to candidates. A candidate that cannot be read leaves the name without a value.
    std::optional<std::string> resolve(size_t fi, std::vector<std::string> parts, int32_t use, int depth) const {
        const File& f = m_files[fi];
        // Only the first part is looked up: with using AT = D::ActivityType, the name AT::FOOD
        // becomes D::ActivityType::FOOD. An alias may lead to another, and three rounds are
        // followed, which also ends one that leads back to itself.
        for (int guard = 0; guard < 3 && parts.size() > 1; ++guard) {
            auto a = f.aliases.find(parts.front());
            if (a == f.aliases.end()) {
                break;
            }
            std::vector<std::string> expanded;
            std::string_view rest = a->second;
            for (size_t cut; (cut = rest.find("::")) != std::string_view::npos; rest.remove_prefix(cut + 2)) {
                expanded.emplace_back(rest.substr(0, cut));
            }
            expanded.emplace_back(rest);
            expanded.insert(expanded.end(), parts.begin() + 1, parts.end());
            parts = std::move(expanded);
        }
        while (parts.size() > 1 && (parts.front() == "kt" || parts.front() == "Proto")) {
            parts.erase(parts.begin());
        }
        const std::string name = parts.back();
        parts.pop_back();
        auto found = m_defs.find(name);
        if (found == m_defs.end()) {
            return std::nullopt;
        }
        std::vector<const Def*> cands;
        if (!parts.empty()) {
            for (const Def& d : found->second) {
                // The qualifiers must be the innermost scopes of the definition. For an X defined
                // in A::B, the names B::X and A::B::X match and A::X does not.
                if (d.scopes.size() >= parts.size() &&
                    std::equal(parts.begin(), parts.end(), d.scopes.end() - static_cast<ptrdiff_t>(parts.size()))) {
                    cands.push_back(&d);
                }
            }
        } else {
            // A name without qualifiers: a local constant of the function, a constant of the file or
            // of its header, and for a name in capitals any constant of the tree.
            const int32_t fn = functionAround(f, use);
            const std::string header = headerOf(f.path);
            for (const Def& d : found->second) {
                if (d.file == fi && d.fn >= 0 && d.fn == fn) {
                    cands.push_back(&d);
                }
            }
            // Each wider search runs only when the narrower one found nothing, so a local constant
            // hides one of the file, and a constant of the file hides those elsewhere in the tree.
            if (cands.empty()) {
                for (const Def& d : found->second) {
                    if (d.fn < 0 && (d.file == fi || (!header.empty() && m_files[d.file].path == header))) {
                        cands.push_back(&d);
                    }
                }
            }
            if (cands.empty() && allCaps(name)) {
                for (const Def& d : found->second) {
                    if (d.fn < 0) {
                        cands.push_back(&d);
                    }
                }
            }
        }
        // Several candidates are accepted as long as they agree: two files may each have a LIMIT
        // of 3. With 3 and 4 the set holds two values and the answer is none, since nothing here
        // tells which is meant.
        std::set<std::string> values;
        for (const Def* d : cands) {
            if (d->enumerator) {
                values.insert(std::to_string(*d->enumerator));
            } else if (d->enumUnknown) {
                return std::nullopt;
            } else if (auto v = evaluate(d->file, d->begin, d->end, d->begin, depth)) {
                // The initialiser was evaluated in the file and at the place of its own
                // definition, so a name inside it is looked up from there and not from where the
                // key is used.
                values.insert(*v);
            } else {
                return std::nullopt;
            }
        }
        if (values.size() != 1) {
            return std::nullopt;
        }
        return *values.begin();
    }

    // ------------------------------------------------------------------ calls

    std::vector<std::pair<int32_t, int32_t>> arguments(const File& f, int32_t open) const {
        // Gives half-open token ranges, split at the commas outside inner brackets: (a, g(b, c),
        // d) gives three. It serves braced lists as well as calls. Empty brackets give none, as
        // does an opener without a partner.
        std::vector<std::pair<int32_t, int32_t>> out;
        const int32_t close = f.match[static_cast<size_t>(open)];
        if (close < 0) {
            return out;
        }
        int32_t from = open + 1;
        for (int32_t k = open + 1; k < close; ++k) {
            const Token& t = f.toks[static_cast<size_t>(k)];
            if ((punct(t, '(') || punct(t, '[') || punct(t, '{')) && f.match[static_cast<size_t>(k)] > k) {
                k = f.match[static_cast<size_t>(k)];
                continue;
            }
            if (punct(t, ',')) {
                out.emplace_back(from, k);
                from = k + 1;
            }
        }
        if (close > from) {
            out.emplace_back(from, close); // not after a trailing comma
        }
        return out;
    }

    // The branches of a conditional `c ? a : b` (each of which may be one), else the whole.
    void branches(const File& f, int32_t b, int32_t e, std::vector<std::pair<int32_t, int32_t>>& out) const {
        // Looks for the first ? outside brackets and drops the condition before it. nested counts
        // the further ? signs up to its colon: in a ? b ? 1 : 2 : 3 the first colon belongs to the
        // inner one, so the outer branches are b ? 1 : 2 and 3, and the recursion gives 1, 2 and
        // 3.
        for (int32_t k = b; k < e; ++k) {
            const Token& t = f.toks[static_cast<size_t>(k)];
            if ((punct(t, '(') || punct(t, '[') || punct(t, '{')) && f.match[static_cast<size_t>(k)] > k) {
                k = f.match[static_cast<size_t>(k)];
                continue;
            }
            if (!punct(t, '?')) {
                continue;
            }
            int nested = 0;
            for (int32_t m = k + 1; m < e; ++m) {
                const Token& u = f.toks[static_cast<size_t>(m)];
                if ((punct(u, '(') || punct(u, '[') || punct(u, '{')) && f.match[static_cast<size_t>(m)] > m) {
                    m = f.match[static_cast<size_t>(m)];
                    continue;
                }
                nested += punct(u, '?') ? 1 : 0;
                if (punct(u, ':')) {
                    if (nested-- == 0) {
                        branches(f, k + 1, m, out);
                        branches(f, m + 1, e, out);
                        return;
                    }
                }
            }
            break;
        }
        out.emplace_back(b, e);
    }

    // The index of the parameter named `p` of a function whose '(' is `open`.
    std::optional<size_t> parameterIndex(const File& f, int32_t open, std::string_view p) const {
        // A parameter's name is the last identifier before its comma, outside template lists and
        // before a default value. In (const std::map<A, B>& m, int n = MAX) the names are m at 0
        // and n at 1, and neither the comma in the map nor MAX disturbs them.
        const int32_t close = f.match[static_cast<size_t>(open)];
        size_t index = 0;
        int angle = 0;
        int32_t last = -1;
        auto done = [&]() -> bool { return last >= 0 && f.toks[static_cast<size_t>(last)].text == p; };
        bool defaulted = false;
        for (int32_t k = open + 1; k < close; ++k) {
            const Token& t = f.toks[static_cast<size_t>(k)];
            if ((punct(t, '(') || punct(t, '[') || punct(t, '{')) && f.match[static_cast<size_t>(k)] > k) {
                k = f.match[static_cast<size_t>(k)];
                continue;
            }
            angle += punct(t, '<') ? 1 : punct(t, '>') ? -1 : 0;
            if (angle > 0) {
                continue;
            }
            if (punct(t, ',')) {
                if (done()) {
                    return index;
                }
                ++index;
                last = -1;
                defaulted = false;
            } else if (punct(t, '=')) {
                defaulted = true;
            } else if (t.kind == Tok::Ident && !defaulted) {
                last = k;
            }
        }
        if (done()) {
            return index;
        }
        return std::nullopt;
    }

    // Where the one local `const` named `name` is set in the function before `use`, if it is.
    std::optional<std::pair<int32_t, int32_t>> localConst(const File& f, int32_t fn, int32_t use,
                                                          std::string_view name) const {
        // Walks back from the use, so the nearest setting of the name before it decides. If that
        // one is not a const declaration the answer is none, and record() turns to
        // localAssignments().
        for (int32_t k = use - 1; k > fn; --k) {
            const Token& t = f.toks[static_cast<size_t>(k)];
            if (t.kind != Tok::Ident || t.text != name || !punct(f.toks[static_cast<size_t>(k + 1)], '=')) {
                continue;
            }
            const int32_t start = statementStart(f, k);
            bool constant = false;
            for (int32_t m = start; m < k; ++m) {
                constant = constant || ident(f.toks[static_cast<size_t>(m)], "const") ||
                           ident(f.toks[static_cast<size_t>(m)], "constexpr");
            }
            if (!constant) {
                return std::nullopt;
            }
            // Starts after the name and its =, and ends at the semicolon or, failing that, at the
            // use.
            return std::pair{k + 2, statementEnd(f, k + 2, use)};
        }
        return std::nullopt;
    }

    // Where each value a local that is not constant takes before `use` is written, when the local is
    // declared in the function and changes only by plain assignments (`std::string_view row;` and
    // `row = A;` in each branch): a key it holds is fixed when every one of them is. None for a name
    // the function does not declare, or one it changes otherwise, passes to a call before or takes
    // the address of.
    std::optional<std::vector<std::pair<int32_t, int32_t>>> localAssignments(const File& f, int32_t fn, int32_t use,
                                                                             std::string_view name) const {
        std::vector<std::pair<int32_t, int32_t>> values;
        bool declared = false;
        auto tok = [&](int32_t k) -> const Token& { return f.toks[static_cast<size_t>(k)]; };
        for (int32_t k = fn + 1; k < use; ++k) {
            if (!ident(tok(k), name)) {
                continue;
            }
            const Token& prev = tok(k - 1);
            if (punct(prev, '.') || punct(prev, "->") || punct(prev, "::")) {
                continue; // a member of something else
            }
            const Token& next = tok(k + 1);
            // A comparison comes as two = tokens, so the token after the first one tells it from
            // an assignment.
            const bool assigned = punct(next, '=') && !punct(tok(k + 2), '=');
            // A declared name follows the end of its type: a word, as in int32_t id, or the > of a
            // template type. return id and else id = 1 look alike but declare nothing, so those
            // two words are excluded.
            const bool declaration = (prev.kind == Tok::Ident && !ident(prev, "return") && !ident(prev, "else")) ||
                                     punct(prev, '>');
            if (declaration && (assigned || punct(next, ';'))) {
                declared = true;
            }
            if (assigned) {
                values.emplace_back(k + 2, statementEnd(f, k + 2, use));
                continue;
            }
            // Any other change, or a way to one.
            const bool compound = next.kind == Tok::Punct && std::string_view("+-*/%&|^<>").find(next.text) !=
                                                                 std::string_view::npos &&
                                  punct(tok(k + 2), '=');
            // The two signs of ++ and -- are separate tokens, so both neighbours after the name
            // are read for id++ and both before it for ++id.
            const bool stepped = (punct(next, '+') && punct(tok(k + 2), '+')) ||
                                 (punct(next, '-') && punct(tok(k + 2), '-')) ||
                                 (punct(prev, '+') && punct(tok(k - 2), '+')) ||
                                 (punct(prev, '-') && punct(tok(k - 2), '-'));
            // An argument may be an out-parameter (`detailId(id)` fills the id).
            const bool argument = (punct(prev, '(') || punct(prev, ',')) && (punct(next, ')') || punct(next, ','));
            // Gives up on the whole local, since a value set in a way not followed here could let
            // a key that varies pass for a fixed one.
            if (compound || stepped || argument || punct(prev, '&')) {
                return std::nullopt;
            }
        }
        // A name assigned but not declared in the function may be a member or a global, which can
        // get other values elsewhere.
        if (!declared || values.empty()) {
            return std::nullopt;
        }
        return values;
    }

    // The uses of `name` in a function body, but for those in log lines (a helper may name the key
    // it did not find).
    static size_t uses(const File& f, int32_t body, std::string_view name) {
        // Counts by spelling alone, so a member or an inner variable of the same name adds to the
        // count. record() follows a parameter only when the count is exactly 1.
        size_t n = 0;
        const int32_t end = f.match[static_cast<size_t>(body)];
        for (int32_t k = body + 1; k < end; ++k) {
            const Token& t = f.toks[static_cast<size_t>(k)];
            if (ident(t, "LoggerHelper") && k + 3 < end && punct(f.toks[static_cast<size_t>(k + 1)], "::") &&
                punct(f.toks[static_cast<size_t>(k + 3)], '(') && f.match[static_cast<size_t>(k + 3)] > k) {
                k = f.match[static_cast<size_t>(k + 3)];
                continue;
            }
            n += t.kind == Tok::Ident && t.text == name;
        }
        return n;
    }

    std::string where(const File& f, int32_t k) const {
        return f.path + ":" + std::to_string(f.toks[static_cast<size_t>(k)].line);
    }

    // The data members of the class whose body opens at `body`, in order.
    static std::vector<std::string_view> fields(const File& f, int32_t body) {
        // Reads the body up to each semicolon and keeps the last identifier outside a template
        // list as the field's name. The order must be that of the declaration, because
        // fieldValues() uses a field's place here as an index into the row's initialiser.
        std::vector<std::string_view> out;
        const int32_t end = f.match[static_cast<size_t>(body)];
        int32_t k = body + 1;
        while (k < end) {
            std::string_view last;
            bool function = false;
            int angle = 0;
            for (; k < end && !punct(f.toks[static_cast<size_t>(k)], ';'); ++k) {
                const Token& t = f.toks[static_cast<size_t>(k)];
                angle += punct(t, '<') ? 1 : punct(t, '>') ? -1 : 0;
                if (angle == 0 && punct(t, '(')) {
                    function = true;
                }
                if ((punct(t, '(') || punct(t, '[') || punct(t, '{')) && f.match[static_cast<size_t>(k)] > k) {
                    if (punct(t, '{') && last.empty()) {
                        function = true; // a nested type or a function body
                    }
                    k = f.match[static_cast<size_t>(k)];
                    continue;
                }
                if (punct(t, '=')) {
                    // Goes straight to the end of the statement, so that names in a default value
                    // do not replace the field's own name.
                    k = statementEnd(f, k, end);
                    break;
                }
                if (t.kind == Tok::Ident && angle == 0) {
                    last = t.text;
                }
            }
            if (!function && !last.empty()) {
                out.push_back(last);
            }
            ++k;
        }
        return out;
    }

    // The keys a field of a local table of constants holds: `rows[i].key`, or `row.key` with `row`
    // the row a range-for over the table is at. Each row's field must be fixed.
    std::optional<std::vector<std::string>> fieldValues(size_t fi, int32_t fn, int32_t b, int32_t e) const {
        // Finds the initialiser of the table, then the place of the field among the row type's
        // members, and reads that item of each row. With struct Row { int key; int n; } and rows
        // set to {{3, 1}, {5, 2}}, rows[i].key gives 3 and 5.
        const File& f = m_files[fi];
        auto tok = [&](int32_t k) -> const Token& { return f.toks[static_cast<size_t>(k)]; };
        if (e - b < 3 || tok(e - 1).kind != Tok::Ident || !(punct(tok(e - 2), '.') || punct(tok(e - 2), "->")) ||
            tok(b).kind != Tok::Ident) {
            return std::nullopt;
        }
        const std::string_view field = tok(e - 1).text;
        std::string_view name = tok(b).text;
        // The ] that closes the index must stand right before the dot, so rows[i].key matches and
        // rows[i].part.key does not.
        const bool indexed = punct(tok(b + 1), '[') && f.match[static_cast<size_t>(b + 1)] == e - 3;
        if (!indexed && e - b != 3) {
            return std::nullopt;
        }
        if (!indexed) {
            // for (const Row& row : rows)
            bool walked = false;
            for (int32_t k = fn + 1; k + 2 < b && !walked; ++k) {
                if (ident(tok(k), name) && punct(tok(k + 1), ':') && tok(k + 2).kind == Tok::Ident &&
                    punct(tok(k + 3), ')')) {
                    // From here on name is the container and no longer the loop variable, so both
                    // spellings share the search below.
                    name = tok(k + 2).text;
                    walked = true;
                }
            }
            if (!walked) {
                return std::nullopt;
            }
        }
        // Row rows[n] = {...};  std::array<Row, n> rows = {{...}};
        for (int32_t k = fn + 1; k < b; ++k) {
            if (!ident(tok(k), name) || k < 1) {
                continue;
            }
            int32_t m = k + 1;
            if (punct(tok(m), '[') && f.match[static_cast<size_t>(m)] > m) {
                m = f.match[static_cast<size_t>(m)] + 1;
            }
            if (punct(tok(m), '=')) {
                ++m;
            }
            // A mention with no braced list after it, such as an earlier use, is passed over, and
            // the search goes on to the next one.
            if (!punct(tok(m), '{') || f.match[static_cast<size_t>(m)] < 0) {
                continue;
            }
            std::string_view type = tok(k - 1).text;
            // For std::array<Row, 2> the token before the name is the >. The walk back finds its
            // <, and the first word after that, Row, is the row type.
            if (punct(tok(k - 1), '>')) {
                int32_t open = k - 1;
                for (int depth = 0; open > fn; --open) {
                    depth += punct(tok(open), '>') ? 1 : punct(tok(open), '<') ? -1 : 0;
                    if (depth == 0) {
                        break;
                    }
                }
                type = tok(open + 1).text;
                // A std::array may have a second pair of braces around its rows. When the outer
                // pair holds a single braced item, the rows are read from inside that item.
                const auto inner = arguments(f, m);
                if (inner.size() == 1 && punct(tok(inner[0].first), '{')) {
                    m = inner[0].first;
                }
            }
            // The braces searched are those of this file, so the row type has to be defined in the
            // same file as the table.
            const auto structBrace = std::find_if(f.braces.begin(), f.braces.end(), [&](const auto& br) {
                return br.second.kind == Brace::Class && br.second.name == type;
            });
            if (structBrace == f.braces.end()) {
                return std::nullopt;
            }
            const auto members = fields(f, structBrace->first);
            const auto at = std::find(members.begin(), members.end(), field);
            if (at == members.end()) {
                return std::nullopt;
            }
            const size_t index = static_cast<size_t>(at - members.begin());
            std::vector<std::string> out;
            for (const auto& [rb, re] : arguments(f, m)) {
                // A row without braces, or one whose item is absent or unreadable, makes the whole
                // answer none, so a partial list of keys is not passed off as complete.
                if (!punct(tok(rb), '{')) {
                    return std::nullopt;
                }
                const auto items = arguments(f, rb);
                auto v =
                    items.size() > index ? evaluate(fi, items[index].first, items[index].second, rb, 0) : std::nullopt;
                if (!v) {
                    return std::nullopt;
                }
                out.push_back(*v);
            }
            return out;
        }
        return std::nullopt;
    }

    // A key given to a look-up of `table` at token `at`: recorded when fixed, followed back when it
    // is a helper's parameter, reported when it names a constant the scan cannot read. A
    // conditional counts only when every branch is fixed: one that falls back on a fixed key when a
    // record is missing asks for the record's row, not for that key.
    void record(size_t fi, int32_t at, std::pair<int32_t, int32_t> arg, const std::string& table, bool mayLack,
                size_t values, const std::string& via, std::optional<size_t> indexParam = std::nullopt) {
        const File& f = m_files[fi];
        std::vector<std::pair<int32_t, int32_t>> keys;
        branches(f, arg.first, arg.second, keys);
        const int32_t fn = functionAround(f, at);
        std::vector<std::string> fixed;
        bool allFixed = true;
        for (auto [b, e] : keys) {
            // Unwrapped before the test for a single name, so a parameter handed on as int64_t{id}
            // is still recognised as id.
            unwrap(f, b, e);
            if (e == b + 1 && f.toks[static_cast<size_t>(b)].kind == Tok::Ident && fn >= 0) {
                const std::string_view name = f.toks[static_cast<size_t>(b)].text;
                const Brace& br = *brace(f, fn);
                if (const auto p = parameterIndex(f, br.params, name)) {
                    // A parameter makes its function a helper only when it is the whole key and
                    // the body uses it once outside log lines. Whether or not it does, the key is
                    // not fixed at this call, so nothing is recorded here, and the helper's calls
                    // are judged later in scanCalls().
                    if (keys.size() == 1 && uses(f, fn, name) == 1) {
                        helper(fi, fn, br, *p, table, mayLack, values, indexParam);
                    }
                    allFixed = false;
                    continue;
                }
                // A constant local has one initialiser to read. Only when there is none are the
                // plain assignments gathered, each of which must then be fixed.
                const auto init = localConst(f, fn, b, name);
                const auto assigned = init ? std::nullopt : localAssignments(f, fn, b, name);
                if (init || assigned) {
                    std::vector<std::pair<int32_t, int32_t>> set;
                    for (auto [vb, ve] : init ? std::vector{*init} : *assigned) {
                        // A value may be a conditional itself, so it is opened in turn: const int
                        // k = a ? 1 : 2; gives the two keys 1 and 2.
                        branches(f, vb, ve, set);
                    }
                    for (auto [sb, se] : set) {
                        unwrap(f, sb, se);
                        auto v = evaluate(fi, sb, se, sb, 0);
                        allFixed = allFixed && v.has_value();
                        if (v) {
                            fixed.push_back(*v);
                        }
                    }
                    continue;
                }
            }
            if (auto v = evaluate(fi, b, e, b, 0)) {
                fixed.push_back(*v);
                continue;
            }
            // Tried after evaluate(), which gives none for an expression with a dot. Being a walk
            // over a local table, it needs a function around the call.
            if (auto vs = fn >= 0 ? fieldValues(fi, fn, b, e) : std::nullopt) {
                fixed.insert(fixed.end(), vs->begin(), vs->end());
                continue;
            }
            allFixed = false;
            const auto name = qualifiedName(f, b, e);
            // An entry of the shared list of fixed rows (tables/FixedRows.h): the content check asks
            // for it, so it is no key the code names itself.
            if (name && name->size() >= 2 && (*name)[name->size() - 2] == "fixed_rows") {
                continue;
            }
            // A name in small letters, such as id, is passed over without a word as a key that
            // varies. One in capitals reads as a constant, so failing to find its value is worth
            // reporting.
            if (name && allCaps(name->back())) {
                std::string spelled;
                for (int32_t k = b; k < e; ++k) {
                    spelled += f.toks[static_cast<size_t>(k)].text;
                }
                m_scan.unresolved.push_back(where(f, at) + ": " + spelled);
            }
        }
        if (!allFixed) {
            return;
        }
        // A conditional or a table of rows gives several keys for one call, each recorded with the
        // same place. run() takes out repeats.
        for (const std::string& key : fixed) {
            m_scan.lookups.push_back({table, key, mayLack, values, where(f, at), via});
        }
    }

    void helper(size_t fi, int32_t body, const Brace& br, size_t param, const std::string& table, bool mayLack,
                size_t values, std::optional<size_t> indexParam) {
        const File& f = m_files[fi];
        // A helper without a name cannot be found by its calls. The set takes in the parameter and
        // the table, so a function that keys two tables, or has two key parameters, is filed once
        // for each.
        if (br.name.empty() || !m_seen.insert({fi, body, param, table}).second) {
            return;
        }
        Helper h;
        h.name = br.name;
        h.lambda = br.lambda;
        h.file = fi;
        h.table = table;
        h.param = param;
        h.mayLack = mayLack;
        h.values = values;
        h.indexParam = indexParam;
        if (br.lambda) {
            // Its calls stand in the block that holds it.
            const int32_t block = f.encl[static_cast<size_t>(br.params)];
            h.from = block;
            // A lambda outside all braces has a block of -1, and its calls may then stand anywhere
            // up to the file's last token.
            h.to = block >= 0 ? f.match[static_cast<size_t>(block)] : static_cast<int32_t>(f.toks.size());
        } else {
            h.owner = br.owner;
            if (h.owner.empty()) {
                // Only a method defined inside its class gets here with a class to find. A free
                // function meets no class on the way out, and its owner stays empty.
                for (int32_t c = f.encl[static_cast<size_t>(body)]; c >= 0; c = f.encl[static_cast<size_t>(c)]) {
                    const Brace* outer = brace(f, c);
                    if (outer && outer->kind == Brace::Class) {
                        h.owner = outer->name;
                        break;
                    }
                }
            }
        }
        h.via = (h.owner.empty() ? h.name : h.owner + "::" + h.name);
        m_helpers.push_back(std::move(h));
    }

    void templateHelper(size_t fi, int32_t body, const Brace& br, const std::string& key, bool mayLack, size_t values) {
        // The marker stands where a table's name would, and its angle brackets keep it from
        // matching one. A template body is thus filed once, and the table is left empty for each
        // use to supply.
        if (!m_seen.insert({fi, body, 0, "<template>"}).second) {
            return;
        }
        Helper h;
        h.name = br.name;
        h.isTemplate = true;
        h.file = fi;
        h.key = key;
        h.mayLack = mayLack;
        h.values = values;
        h.via = br.name + "<T>";
        m_helpers.push_back(std::move(h));
    }

    bool lacks(const File& f, const std::vector<std::pair<int32_t, int32_t>>& args) const {
        // Starts at the second argument, because the first is the key. The word counts wherever it
        // stands in the rest, bare or as Proto::mayLack.
        for (size_t a = 1; a < args.size(); ++a) {
            for (int32_t k = args[a].first; k < args[a].second; ++k) {
                if (ident(f.toks[static_cast<size_t>(k)], "mayLack")) {
                    return true;
                }
            }
        }
        return false;
    }

    // The direct forms and the calls of ordinary helpers come through here. It picks the key from
    // the arguments, settles which table is meant and hands over to record(). A mayLack passed in
    // by a helper holds even when the call itself does not say it.
    void lookup(size_t fi, int32_t at, int32_t open, const std::string& table, size_t keyArg, size_t values,
                const std::string& via, bool mayLack = false, std::optional<size_t> indexParam = std::nullopt) {
        const File& f = m_files[fi];
        const auto args = arguments(f, open);
        // A call with too few arguments leaves no key to read, for example when the parameter has
        // a default.
        if (args.size() <= keyArg) {
            return;
        }
        if (!m_tables.contains(table)) {
            // A table given by a function template's parameter: the key is looked up again in each
            // table the template is used with.
            const int32_t fn = functionAround(f, at);
            const Brace* br = fn >= 0 ? brace(f, fn) : nullptr;
            if (br &&
                std::find(br->templateParams.begin(), br->templateParams.end(), table) != br->templateParams.end()) {
                // The key has to be fixed within the template itself. The tables it is asked of
                // become known at each use, in scanCalls().
                if (auto key = evaluate(fi, args[keyArg].first, args[keyArg].second, at, 0)) {
                    templateHelper(fi, fn, *br, *key, lacks(f, args), values);
                }
            }
            return;
        }
        record(fi, at, args[keyArg], table, mayLack || lacks(f, args), values, via, indexParam);
    }

    void scanForms(size_t fi) {
        const File& f = m_files[fi];
        const auto& tk = f.toks;
        const int32_t n = static_cast<int32_t>(tk.size());
        // The bound lets the tests below read two tokens ahead. The forms that need more check the
        // distance themselves, before they read.
        for (int32_t i = 0; i + 2 < n; ++i) {
            const Token& t = tk[static_cast<size_t>(i)];
            if (t.kind != Tok::Ident) {
                continue;
            }
            const size_t u = static_cast<size_t>(i);
            if ((t.text == "findRow" || t.text == "findRowF") && punct(tk[u + 1], '<')) {
                // findRow<[Proto::]T>(key, ...)
                int32_t k = i + 2;
                std::string table;
                // Keeps the last word before the >, so a qualified Proto::activity_proto gives
                // activity_proto, the name the set of tables knows.
                while (k < n && !punct(tk[static_cast<size_t>(k)], '>')) {
                    if (tk[static_cast<size_t>(k)].kind == Tok::Ident) {
                        table = std::string(tk[static_cast<size_t>(k)].text);
                    }
                    ++k;
                }
                if (k + 1 < n && punct(tk[static_cast<size_t>(k + 1)], '(')) {
                    lookup(fi, i, k + 1, table, 0, 0, std::string(t.text));
                }
            } else if (t.text == "Instance" && i >= 2 && punct(tk[u - 1], "::") && i + 5 < n && punct(tk[u + 1], '(') &&
                       punct(tk[u + 2], ')') && punct(tk[u + 3], '.') && ident(tk[u + 4], "Find") &&
                       punct(tk[u + 5], '(')) {
                // T::Instance().Find(key)
                lookup(fi, i, i + 5, std::string(tk[u - 2].text), 0, 0, "Find");
            } else if (m_readers.contains(t.text) && punct(tk[u + 1], "::") && i + 3 < n && punct(tk[u + 3], '(')) {
                // R::value(key, ...), R::find, R::first, R::at(key, index, ...)
                const auto& [table, list] = m_readers.find(t.text)->second;
                const std::string_view m = tk[u + 2].text;
                size_t values = 0;
                std::optional<size_t> indexParam;
                if (list && m == "first") {
                    values = 1;
                } else if (list && m == "at") {
                    // The entry read: a number, or a helper's parameter, read at each of its calls.
                    const auto args = arguments(f, i + 3);
                    const auto index = args.size() > 1 ? integerIn(f, args[1].first, args[1].second) : std::nullopt;
                    // at(key, 2) reads the third entry, so the row must hold 3. An index that is
                    // not a literal needs at least 1, and a call of the helper may raise that
                    // later.
                    values = index ? static_cast<size_t>(*index) + 1 : 1;
                    const int32_t fn = functionAround(f, i);
                    // The index is looked for among the parameters of the function around the
                    // call. When it is one, its place is kept, so that scanCalls() can read the
                    // number given at each call of that function.
                    if (!index && fn >= 0 && args.size() > 1 && args[1].second == args[1].first + 1) {
                        indexParam =
                            parameterIndex(f, brace(f, fn)->params, tk[static_cast<size_t>(args[1].first)].text);
                    }
                } else if (list || (m != "value" && m != "find")) {
                    // A list reader counts through first and at, a plain one through value and
                    // find. Other members of either give no look-up.
                    continue;
                }
                lookup(fi, i, i + 3, table, 0, values, std::string(t.text) + "::" + std::string(m), false, indexParam);
            } else if (m_accessors.contains(t.text) && i >= 1 && (punct(tk[u - 1], '.') || punct(tk[u - 1], "->")) &&
                       i + 5 < n && punct(tk[u + 1], '(') && punct(tk[u + 2], ')') && punct(tk[u + 3], '.') &&
                       ident(tk[u + 4], "Find") && punct(tk[u + 5], '(')) {
                // x.accessor().Find(key)
                lookup(fi, i, i + 5, m_accessors.find(t.text)->second, 0, 0, std::string(t.text) + "().Find");
            }
        }
    }

    // Visits each place where the helper's name is written and decides from the tokens around it
    // whether it is a call of this helper. What counts is the qualifier before the name and the
    // file it stands in.
    void scanCalls(size_t hi) {
        const Helper h = m_helpers[hi]; // copied: the list grows while its calls are read
        auto occurrences = m_idents.find(h.name);
        if (occurrences == m_idents.end()) {
            return;
        }
        // Where a call without qualifiers may stand: the lambda's block; the file of a function,
        // every file when a header names it; a member's own files.
        const File& home = m_files[h.file];
        const std::string header = headerOf(home.path);
        bool everywhere = home.path.ends_with(".h");
        // A function defined in a .cpp counts in other files only when the header of the same name
        // has its name followed by a parenthesis. The look-up by path cannot fail, as headerOf()
        // returns only headers that are among the sources.
        if (!header.empty() && !h.lambda) {
            const File& hf = m_files[m_byPath.at(header)];
            for (size_t k = 0; k + 1 < hf.toks.size() && !everywhere; ++k) {
                everywhere = hf.toks[k].kind == Tok::Ident && hf.toks[k].text == h.name && punct(hf.toks[k + 1], '(');
            }
        }
        for (const auto& [fi, i] : occurrences->second) {
            const File& f = m_files[fi];
            const auto& tk = f.toks;
            const size_t u = static_cast<size_t>(i);
            if (u + 1 >= tk.size()) {
                continue;
            }
            if (h.isTemplate) {
                // name<[Proto::]T>
                if (!punct(tk[u + 1], '<')) {
                    continue;
                }
                std::string table;
                size_t k = u + 2;
                for (; k < tk.size() && !punct(tk[k], '>'); ++k) {
                    if (tk[k].kind == Tok::Ident) {
                        table = std::string(tk[k].text);
                    }
                }
                // The template argument completes the look-up, so it is recorded here without
                // reading the call's arguments. A use inside another template, which names that
                // template's parameter, matches no table and is left out.
                if (m_tables.contains(table)) {
                    m_scan.lookups.push_back({table, h.key, h.mayLack, h.values, where(f, i), h.via});
                }
                continue;
            }
            // The helper's own definition also has a parenthesis here and goes on to lookup(), but
            // a type followed by a parameter's name spells no key, so record() drops it.
            if (!punct(tk[u + 1], '(')) {
                continue;
            }
            const bool qualified = i >= 2 && punct(tk[u - 1], "::");
            const bool member = i >= 1 && (punct(tk[u - 1], '.') || punct(tk[u - 1], "->"));
            bool counts = false;
            if (h.lambda) {
                counts = fi == h.file && !qualified && !member && i > h.from && i < h.to;
            } else if (h.owner.empty()) {
                // A free function is accepted bare or directly behind kt:: or Proto::. Behind
                // another qualifier the name is not taken for this helper.
                const bool inNamespace = qualified && (ident(tk[u - 2], "kt") || ident(tk[u - 2], "Proto"));
                counts = (!qualified || inNamespace) && !member && (fi == h.file || everywhere);
            } else if (qualified) {
                // A call spelled Foo::bar( counts in whichever file it stands, as long as the word
                // before :: is the owner's name.
                counts = ident(tk[u - 2], h.owner);
            } else {
                // Unqualified in the class's own files; through an object where the file names the class.
                const bool ownFile = fi == h.file || f.path == header || f.path == sourceOf(home.path);
                // The type of the object before the dot is not known, so a mention of the class
                // anywhere in the file stands in for it.
                counts = member ? mentions(fi, h.owner) : ownFile;
            }
            if (!counts) {
                continue;
            }
            size_t values = h.values;
            // The helper passes its own parameter on as the index, so the need differs from call
            // to call: with 3 as that argument, the row must hold 4 entries. An argument that is
            // not a literal leaves the helper's own count in place.
            if (h.indexParam) {
                const auto args = arguments(f, i + 1);
                const auto index = args.size() > *h.indexParam
                                       ? integerIn(f, args[*h.indexParam].first, args[*h.indexParam].second)
                                       : std::nullopt;
                values = index ? static_cast<size_t>(*index) + 1 : values;
            }
            // Goes through the same path as a direct look-up. If the key is a parameter here too,
            // record() files the calling function as a helper, and the loop in run() reaches it
            // later.
            lookup(fi, i, i + 1, h.table, h.param, values, h.via, h.mayLack);
        }
    }

    // Stands in path order, and the file indices kept elsewhere refer to this order. It must not
    // change after the constructor has run, since tokens and m_idents look into its strings.
    std::vector<File> m_files;
    std::unordered_map<std::string, size_t> m_byPath;
    std::set<std::string, std::less<>> m_tables;
    // Each identifier with its places as file and token, in the order of the files and of the
    // tokens in them. The keys are views into the files' texts.
    std::unordered_map<std::string_view, std::vector<std::pair<size_t, int32_t>>> m_idents;
    std::unordered_map<std::string, std::vector<Def>> m_defs;
    // From a reader's alias to its table, with true for a list reader.
    std::map<std::string, std::pair<std::string, bool>, std::less<>> m_readers;
    // From an accessor's name to the table it returns. The class it belongs to is not kept.
    std::map<std::string, std::string, std::less<>> m_accessors;
    std::vector<Helper> m_helpers;
    // The file, body, parameter and table of each helper already filed. This is what keeps the
    // work list finite when helpers call each other.
    std::set<std::tuple<size_t, int32_t, size_t, std::string>> m_seen;
    // Filled in the order the calls are met, with repeats. run() sorts it and removes them before
    // it returns a copy.
    Scan m_scan;
};

} // namespace detail

// The look-ups with fixed keys in `sources` (path -> text), of the tables named.
inline Scan scan(const std::map<std::string, std::string>& sources, std::set<std::string, std::less<>> tables) {
    // The tree copies each text and is gone when the call returns. The result holds strings of its
    // own and no views, so it outlives both the tree and the sources.
    detail::Tree tree(sources, std::move(tables));
    return tree.run();
}

} // namespace Proto::testing::fixed_keys

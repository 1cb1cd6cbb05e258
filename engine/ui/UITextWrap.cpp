#include "engine/ui/UITextWrap.h"

#include "engine/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

namespace kt::engine::ui::text {

namespace {

struct Break {
    size_t pos;  // byte position in the text where the new line starts
    size_t skip; // bytes of the text consumed by the break (a space), 0 when inserted
};

struct Pending {
    size_t pos;
    size_t len;
    float adv;
    bool space;
    bool wide;
};

// Width of a run of characters under the spacing rule.
float runWidth(const std::vector<Pending>& run, size_t from, float spacingX) {
    float w = 0;
    int k = 0;
    for (size_t j = from; j < run.size(); ++j) {
        if (run[j].adv > 0) {
            w = (k == 0) ? run[j].adv : w + spacingX + run[j].adv;
            ++k;
        }
    }
    return w;
}

int countAdvancing(const std::vector<Pending>& run) {
    return static_cast<int>(std::count_if(run.begin(), run.end(), [](const Pending& p) { return p.adv > 0; }));
}

// Builds the output text from the break positions, cutting before `cut`.
void emit(std::string_view text, const std::vector<Break>& breaks, size_t cut, const Settings& s,
          const WrapOptions& opt, std::string& out) {
    out.clear();
    out.reserve(text.size() + breaks.size() * (opt.reopenMarkup ? 16 : 1));
    std::vector<std::string> openCodes; // colour and style codes in the order they were opened
    size_t b = 0;
    for (size_t i = 0; i < cut;) {
        if (b < breaks.size() && breaks[b].pos == i) {
            if (opt.reopenMarkup) {
                for (auto it = openCodes.rbegin(); it != openCodes.rend(); ++it) {
                    // Colour codes are eight or ten bytes long and end with "[-]"; style codes with "[/x]".
                    out += it->size() >= 8 ? std::string("[-]") : "[/" + it->substr(1);
                }
            }
            out.push_back('\n');
            if (opt.reopenMarkup) {
                for (auto& c : openCodes) {
                    out += c;
                }
            }
            i += breaks[b].skip;
            ++b;
            continue;
        }
        if (s.encoding) {
            size_t n = parseCode(text, i, nullptr);
            if (n > 0) {
                std::string_view code = text.substr(i, n);
                if (opt.reopenMarkup && code != "[[]") {
                    if (code == "[-]") {
                        auto it = std::find_if(openCodes.rbegin(), openCodes.rend(),
                                               [](const std::string& c) { return c.size() >= 8; });
                        if (it != openCodes.rend()) {
                            openCodes.erase(std::next(it).base());
                        }
                    } else if (code[1] == '/') {
                        std::string opener = "[" + std::string(code.substr(2));
                        auto it = std::find(openCodes.rbegin(), openCodes.rend(), opener);
                        if (it != openCodes.rend()) {
                            openCodes.erase(std::next(it).base());
                        }
                    } else {
                        openCodes.emplace_back(code);
                    }
                }
                out.append(code);
                i += n;
                continue;
            }
        }
        size_t start = i;
        engine::text::nextCodePoint(text, i);
        out.append(text.substr(start, i - start));
    }
}

} // namespace

bool wrap(const Settings& s, std::string_view text, const WrapOptions& opt, std::string& out) {
    const float lineStep = s.lineHeight() + s.spacingY;
    int allowed = opt.maxLines > 0 ? opt.maxLines : INT32_MAX;
    if (opt.height > 0 && lineStep > 0) {
        double fit = std::floor((static_cast<double>(opt.height) + s.spacingY + 1e-3) / lineStep);
        allowed = std::min(allowed, static_cast<int>(std::clamp(fit, 0.0, 2147483647.0)));
    }
    const bool limitWidth = opt.width > 0;
    std::vector<Break> breaks;
    std::vector<Pending> line;
    float lineW = 0;
    int advancing = 0;
    int lines = 1;
    size_t cut = text.size();
    bool fits = true;

    // A new line at `pos` (`skip` bytes of the text become the break; SIZE_MAX: the text's own
    // "\n"); false when the limits cut the text there instead.
    auto startLine = [&](size_t pos, size_t skip) -> bool {
        if (lines + 1 > allowed) {
            cut = pos;
            fits = false;
            return false;
        }
        ++lines;
        if (skip != SIZE_MAX) {
            breaks.push_back({pos, skip});
        }
        return true;
    };
    // The same, the new line starting empty.
    auto startEmptyLine = [&](size_t pos, size_t skip) -> bool {
        if (!startLine(pos, skip)) {
            return false;
        }
        line.clear();
        lineW = 0;
        advancing = 0;
        return true;
    };

    if (allowed <= 0) {
        out.clear();
        return text.empty();
    }
    for (size_t i = 0; i < text.size();) {
        if (s.encoding) {
            bool literal = false;
            size_t n = parseCode(text, i, nullptr, &literal);
            if (n > 0 && !literal) {
                i += n;
                continue;
            }
            if (literal) {
                // The escape prints a "[": it measures as one.
                float a = s.advance(U'[');
                Pending p{i, n, a, false, false};
                float cand = advancing == 0 ? a : lineW + s.spacingX + a;
                if (limitWidth && advancing > 0 && cand > opt.width + 1e-3f) {
                    if (!startEmptyLine(i, 0)) {
                        break;
                    }
                    cand = a;
                }
                line.push_back(p);
                lineW = cand;
                ++advancing;
                i += n;
                continue;
            }
        }
        size_t at = i;
        char32_t c = engine::text::nextCodePoint(text, i);
        if (c == U'\n') {
            if (!startEmptyLine(at, SIZE_MAX)) {
                break;
            }
            continue;
        }
        float a = s.advance(c);
        bool space = isWhitespace(c);
        bool wide = isWide(c);
        auto candidate = [&] { return a > 0 ? (advancing == 0 ? a : lineW + s.spacingX + a) : lineW; };
        float cand = candidate();
        if (limitWidth && advancing > 0 && cand > opt.width + 1e-3f) {
            if (space) {
                // The space that overflows becomes the break.
                if (!startEmptyLine(at, i - at)) {
                    break;
                }
                continue;
            }
            size_t keepFrom = line.size(); // the new line takes line[keepFrom..]
            size_t breakPos = at;
            size_t skip = 0;
            if (opt.wordWrap) {
                if (wide || (!line.empty() && line.back().wide)) {
                    // Beside a wide character a line may break without a space.
                } else {
                    for (size_t j = line.size(); j-- > 0;) {
                        if (line[j].space) {
                            keepFrom = j + 1;
                            breakPos = line[j].pos;
                            skip = line[j].len;
                            break;
                        }
                        if (j > 0 && (line[j].wide || line[j - 1].wide)) {
                            keepFrom = j;
                            breakPos = line[j].pos;
                            break;
                        }
                    }
                }
            }
            if (!startLine(breakPos, skip)) {
                break;
            }
            line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(keepFrom));
            lineW = runWidth(line, 0, s.spacingX);
            advancing = countAdvancing(line);
            cand = candidate();
            if (advancing > 0 && cand > opt.width + 1e-3f) {
                // The rest of the word still does not fit with this character: break at it.
                if (!startEmptyLine(at, 0)) {
                    break;
                }
                cand = candidate();
            }
        }
        line.push_back({at, i - at, a, space, wide});
        lineW = cand;
        if (a > 0) {
            ++advancing;
        }
    }
    emit(text, breaks, cut, s, opt, out);
    return fits;
}

} // namespace kt::engine::ui::text

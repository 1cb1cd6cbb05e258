/*
 * Reads ini-style text into named sections of key and value records and answers lookups on them.
 * Both entry points cut the input into lines and hand them to parseLines; a file's lines are
 * trimmed first, while text from memory is taken as it is. Sections live in one store that parsing
 * adds to, so several files can be read one after another into the same instance. Parsing stops at
 * the first malformed line but keeps what came before it.
 */
#include "core/config/ConfigFileParser.h"

#include "core/config/AppConfig.h"
#include "core/log/LoggerHelper.h"

#include <fstream>

namespace kt {
namespace {

std::string_view trimWhitespace(std::string_view s) {
    auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!s.empty() && ws(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && ws(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

bool startsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}
bool endsWith(std::string_view s, std::string_view p) {
    // The size test comes first because the subtraction is unsigned and would wrap for a short
    // line.
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

} // namespace

std::string SectionInfo::getValue(const std::string& key) const {
    const std::string* v = m_infoDict.find(key);
    return v ? *v : std::string();
}

std::vector<std::string> SectionInfo::getAll() const {
    std::vector<std::string> out;
    m_infoDict.forEach([&](const std::string&, const std::string& v) { out.push_back(v); });
    return out;
}

void SectionInfo::listItem(const std::function<void(const std::string&, const std::string&)>& func) const {
    m_infoDict.forEach([&](const std::string& k, const std::string& v) { func(k, v); });
}

ConfigFileParser& ConfigFileParser::Instance() {
    static ConfigFileParser parser("[", "]", ";", "#");
    return parser;
}

ConfigFileParser::ConfigFileParser(std::string b, std::string e, std::string r, std::string c)
    : m_sectionBMark(std::move(b)), m_sectionEMark(std::move(e)), m_recordEMark(std::move(r)),
      m_commentMark(std::move(c)) {}

// Returns 0 when all lines were read, else the 1-based number of the line it stopped at.
size_t ConfigFileParser::parseLines(const std::vector<std::string_view>& lines) {
    std::shared_ptr<SectionInfo> current;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (line.empty() || startsWith(line, m_commentMark)) {
            continue;
        }
        // The length test keeps the name's length from wrapping below zero: [HOST] has 6
        // characters and gives substr(1, 4).
        if (line.size() >= m_sectionBMark.size() + m_sectionEMark.size() && startsWith(line, m_sectionBMark) &&
            endsWith(line, m_sectionEMark)) {
            std::string name(
                line.substr(m_sectionBMark.size(), line.size() - m_sectionBMark.size() - m_sectionEMark.size()));
            // A section named again, even by a later file, continues the existing one instead of
            // replacing it.
            if (auto* known = m_fileContent.find(name)) {
                current = *known;
            } else {
                current = std::make_shared<SectionInfo>();
                m_fileContent.put(name, current);
            }
            continue;
        }
        auto eq = line.find('=');
        // A record before the first section header counts as malformed, and the equals sign must
        // stand before the closing mark.
        if (current && eq != std::string_view::npos && endsWith(line, m_recordEMark) &&
            eq < line.size() - m_recordEMark.size()) {
            std::string key(trimWhitespace(line.substr(0, eq)));
            // With K = a=b ; the first equals sign is at 2 and the size is 9, so 5 characters are
            // taken and trimmed to a=b.
            std::string value(trimWhitespace(line.substr(eq + 1, line.size() - m_recordEMark.size() - eq - 1)));
            current->Add(key, value);
            continue;
        }
        LoggerHelper::ErrorF("configuration: line {} is neither a section nor a record; the rest is ignored", i + 1);
        return i + 1;
    }
    return 0;
}

size_t ConfigFileParser::parseWithFileContent(std::string_view content, std::string_view source) {
    if (content.find("\r\n") != std::string_view::npos) {
        LoggerHelper::WarningF("configuration {}: lines end in CR LF; only line feeds end a line, so the carriage "
                               "returns stay in the lines and the parse stops at the first one",
                               source.empty() ? std::string_view("text") : source);
    }
    std::vector<std::string_view> lines;
    size_t start = 0;
    // start may equal the size: text ending in a line feed yields one last empty line, which
    // parseLines skips.
    while (start <= content.size()) {
        size_t nl = content.find('\n', start);
        if (nl == std::string_view::npos) {
            lines.push_back(content.substr(start));
            break;
        }
        lines.push_back(content.substr(start, nl - start));
        start = nl + 1;
    }
    return parseLines(lines);
}

// True means the file could be opened; a stop at a malformed line is only logged.
bool ConfigFileParser::parseWithFilePath(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        LoggerHelper::ErrorF("configuration: cannot read {}", filePath);
        return false;
    }
    std::vector<std::string> owned;
    std::string line;
    while (std::getline(in, line)) {
        owned.emplace_back(trimWhitespace(line));
    }
    // The views are made after owned has stopped growing, since a reallocation would move short
    // strings and leave views of them dangling.
    std::vector<std::string_view> lines(owned.begin(), owned.end());
    parseLines(lines);
    return true;
}

std::string ConfigFileParser::getValue(const std::string& section, const std::string& key) const {
    const auto* s = m_fileContent.find(section);
    if (!s) {
        return {};
    }
    std::string v = (*s)->getValue(key);
    if (section == AppConfig::SECTION_MESSAGE && AppConfig::Language == ELanguage::AR && !v.empty()) {
        // Before the shaping step is installed a message reads as written rather than not at all.
        return Services<ConfigServices>::callOr("Arabic shaping", &ConfigServices::shapeArabic, v, v);
    }
    return v;
}

// No value means the section is missing; an existing section without records gives an empty list.
std::optional<std::vector<std::string>> ConfigFileParser::getAll(const std::string& section) const {
    const auto* s = m_fileContent.find(section);
    if (!s) {
        return std::nullopt;
    }
    return (*s)->getAll();
}

std::vector<std::string> ConfigFileParser::getKeys(const std::string& section) const {
    std::vector<std::string> keys;
    if (const auto* s = m_fileContent.find(section)) {
        (*s)->listItem([&](const std::string& key, const std::string&) { keys.push_back(key); });
    }
    return keys;
}

void ConfigFileParser::deleteSection(const std::string& section) {
    m_fileContent.erase(section);
}

void ConfigFileParser::addValue(const std::string& section, const std::string& key, const std::string& value) {
    auto* s = m_fileContent.find(section);
    if (!s) {
        s = &m_fileContent.put(section, std::make_shared<SectionInfo>());
    }
    (*s)->Add(key, value);
}

void ConfigFileParser::replaceStr(const std::string& section, const std::string& oriStr, const std::string& newStr) {
    auto* s = m_fileContent.find(section);
    // An empty oriStr would be found at every position, and the loop below would never end.
    if (!s || oriStr.empty()) {
        return;
    }
    (*s)->entries().forEach([&](const std::string&, std::string& v) {
        size_t pos = 0;
        while ((pos = v.find(oriStr, pos)) != std::string::npos) {
            v.replace(pos, oriStr.size(), newStr);
            // Steps over the inserted text so it isn't searched again: replacing a with aa turns
            // ba into baa and ends.
            pos += newStr.size();
        }
    });
}

} // namespace kt

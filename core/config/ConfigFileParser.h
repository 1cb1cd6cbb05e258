#pragma once
// The application's INI configuration: sections of "key = value;" records, read once at start-up
// and by about a hundred places afterwards.
//
// Format: lines split at line feeds; an empty line or one starting with "#" is skipped; "[name]"
// opens (or continues) a section; "key = value;" is a record (key before the first "=", value up
// to the final ";", both trimmed). The first line that is none of these ends the parse, keeping
// what came before; so does a record before the first header.
#include "core/OrderedMap.h"
#include "core/Services.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class SectionInfo {
public:
    void Add(const std::string& key, const std::string& value) { m_infoDict.put(key, value); }
    void Replace(const std::string& key, const std::string& value) { m_infoDict.put(key, value); }
    std::string getValue(const std::string& key) const;
    std::vector<std::string> getAll() const;
    void listItem(const std::function<void(const std::string& key, const std::string& value)>& func) const;
    OrderedMap<std::string, std::string>& entries() { return m_infoDict; }

private:
    OrderedMap<std::string, std::string> m_infoDict;
};

// What the configuration asks of the language services, installed as Services<ConfigServices>:
// the Arabic shaping of MESSAGE values (identity until then).
// Filled by the core wiring.
struct ConfigServices {
    Hook<std::string(const std::string&)> shapeArabic;
};

class ConfigFileParser {
public:
    static ConfigFileParser& Instance();
    ConfigFileParser(std::string sectionBMark, std::string sectionEMark, std::string recordEMark,
                     std::string commentMark);

    // Merges a whole text into what is held; later values replace earlier ones. Returns the
    // number of the line that stopped the parse (0 when the whole text was read). Lines end at
    // line feeds only: a text with CR LF line ends keeps a carriage return at the end of each
    // line, so its first header or record already ends the parse; that is logged as a warning
    // naming `source` (the file the text came from).
    size_t parseWithFileContent(std::string_view content, std::string_view source = {});
    // The same grammar over a file, each line trimmed first; false when it cannot be read.
    bool parseWithFilePath(const std::string& filePath);

    // The value, or the empty text when the section or the key is missing. MESSAGE values come
    // back shaped for right-to-left display while the language is Arabic.
    std::string getValue(const std::string& section, const std::string& key) const;
    // The section's values in the order their keys first arrived; none when the section is missing.
    std::optional<std::vector<std::string>> getAll(const std::string& section) const;
    // The section's keys in the order they first arrived; empty for a missing section.
    std::vector<std::string> getKeys(const std::string& section) const;
    void deleteSection(const std::string& section);
    void addValue(const std::string& section, const std::string& key, const std::string& value);
    void replaceStr(const std::string& section, const std::string& oriStr, const std::string& newStr);
    bool hasSection(const std::string& section) const { return m_fileContent.contains(section); }
    void clear() { m_fileContent.clear(); }

private:
    size_t parseLines(const std::vector<std::string_view>& lines);

    OrderedMap<std::string, std::shared_ptr<SectionInfo>> m_fileContent;
    std::string m_sectionBMark, m_sectionEMark, m_recordEMark, m_commentMark;
};

} // namespace kt

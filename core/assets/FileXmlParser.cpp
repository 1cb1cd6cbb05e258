/*
 * Reads a resource manifest into a keyed table with totals, and merges two manifests into one.
 * parseFile resets the parser, loads the XML and hands the "fs" root to Walk, which descends
 * through the folder elements and writes entries, key order and sums straight into the parser's
 * members. mergeXml does not use those members: it works on the direct children of both roots and
 * produces new XML text, which the overload taking file paths saves.
 */
#include "core/assets/FileXmlParser.h"

#include "core/OrderedMap.h"
#include "engine/Files.h"

#include <pugixml.hpp>
#include <sstream>
#include <tuple>

namespace kt::Version {
namespace {

// A manifest larger than this is no manifest.
constexpr uint64_t kMaxManifestBytes = uint64_t(64) << 20;

// Unsigned 32-bit decimal; none for anything else.
std::optional<uint32_t> parseU32(const char* s) {
    if (!s || !*s) {
        return std::nullopt;
    }
    uint64_t v = 0;
    for (const char* p = s; *p; ++p) {
        if (*p < '0' || *p > '9') {
            return std::nullopt;
        }
        v = v * 10 + static_cast<uint64_t>(*p - '0');
        // Tested after each digit, so `v` stays far below the 64-bit limit however long the text
        // is: "4294967295" passes and "4294967296" gives none.
        if (v > UINT32_MAX) {
            return std::nullopt;
        }
    }
    return static_cast<uint32_t>(v);
}

struct Walk {
    FileXmlParser* self;
    std::unordered_map<std::string, VersionFile>& dict;
    std::vector<std::string>& order;
    uint32_t& count;
    uint32_t& total;
    uint32_t& space;

    // The walk of one level stops at its first child that is not an element.
    Status level(const pugi::xml_node& parent, const std::string& prefix, int depth) {
        // The root is depth 0, so 64 nested folders are accepted and one more fails; this bounds
        // the recursion on the stack.
        if (depth > 64) {
            return fail(ErrorKind::Range, "files.xml: folders nested too deep");
        }
        for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
            if (n.type() != pugi::node_element) {
                break;
            }
            // The "n" attribute alone marks a folder, whatever the element is called. Its name
            // joins the prefix: "b.bundle" inside n="ui" gets the key "ui/b.bundle".
            if (pugi::xml_attribute dir = n.attribute(FileXmlParser::n_key)) {
                if (Status inner = level(n, prefix + dir.value() + "/", depth + 1); !inner) {
                    return inner;
                }
                continue;
            }
            VersionFile vf;
            vf.version = n.attribute(FileXmlParser::v_key).value();
            auto s = parseU32(n.attribute(FileXmlParser::s_key).value());
            std::string key = prefix + n.attribute(FileXmlParser::u_key).value();
            // A missing "s" reads as an empty string and fails here, while a missing or empty "z"
            // below counts as 0.
            if (!s) {
                return fail(ErrorKind::Format, "files.xml: bad size on disk for " + key);
            }
            vf.spaceSize = *s;
            vf.priority = std::string_view(n.attribute(FileXmlParser::p_key).value()) == "1";
            const char* z = n.attribute(FileXmlParser::z_key).value();
            uint32_t zv = 0;
            if (z && *z) {
                auto parsed = parseU32(z);
                if (!parsed) {
                    return fail(ErrorKind::Format, "files.xml: bad download size for " + key);
                }
                zv = *parsed;
            }
            vf.size = zv;
            if (dict.insert_or_assign(key, vf).second) {
                order.push_back(key);
            }
            space += vf.spaceSize; // unsigned: wraps modulo 2^32
            total += zv;
            ++count;
        }
        return {};
    }
};

} // namespace

Status FileXmlParser::parseFile(std::string_view bytes) {
    m_fileInfoDict.clear();
    m_order.clear();
    // The counts and the version are this manifest's alone, also on a parser read before.
    m_fileCount = 0;
    m_fileTotalByte = 0;
    m_fileSpaceUsageBytes = 0;
    m_smallVersion.clear();
    pugi::xml_document doc;
    // The two extra flags keep comments and processing instructions as nodes. Walk then meets them
    // and ends that level there; under parse_default alone they would be dropped and the entries
    // behind them read.
    pugi::xml_parse_result r =
        doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi);
    if (!r) {
        return fail(ErrorKind::Format,
                    std::string("files.xml: ") + r.description() + " at offset " + std::to_string(r.offset));
    }
    pugi::xml_node root = doc.child("fs");
    if (!root) {
        return {};
    }
    m_smallVersion = root.attribute(v_key).value();
    Walk w{this, m_fileInfoDict, m_order, m_fileCount, m_fileTotalByte, m_fileSpaceUsageBytes};
    return w.level(root, "", 0);
}

Status FileXmlParser::parseFileAt(const std::string& path) {
    auto bytes = engine::readWholeFile(path, kMaxManifestBytes);
    if (!bytes) {
        m_fileInfoDict.clear();
        return fail(ErrorKind::Io, "files.xml: " + bytes.error().message);
    }
    return parseFile(*bytes);
}

Expected<std::string> FileXmlParser::mergeXml(std::string_view mainXml, std::string_view patchXml, bool usePatch) {
    pugi::xml_document mainDoc;
    pugi::xml_document patchDoc;
    for (auto [doc, text, which] : {std::tuple{&mainDoc, mainXml, "main"}, std::tuple{&patchDoc, patchXml, "patch"}}) {
        pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size(), pugi::parse_default);
        if (!r) {
            return fail(ErrorKind::Format, std::string("merge: the ") + which + " manifest does not parse: " +
                                               r.description() + " at offset " + std::to_string(r.offset));
        }
    }
    pugi::xml_node mainRoot = mainDoc.child("fs");
    pugi::xml_node patchRoot = patchDoc.child("fs");
    // The nodes stored here are handles into mainDoc and patchDoc, so both documents must live
    // until the output tree is filled.
    OrderedMap<std::string, pugi::xml_node> entries;
    auto collect = [&entries](const pugi::xml_node& root) {
        for (pugi::xml_node n : root.children()) {
            if (n.type() != pugi::node_element) {
                continue;
            }
            std::string key = n.attribute(u_key).value();
            if (!key.empty()) {
                entries.put(key, n);
            }
        }
    };
    // The second call wins on equal keys. With main a, b and patch b, c, `usePatch` gives a, b, c
    // with the patch's b; without it the order is b, c, a with the main manifest's b.
    collect(usePatch ? mainRoot : patchRoot);
    collect(usePatch ? patchRoot : mainRoot);

    pugi::xml_document out;
    pugi::xml_node root = out.append_child("fs");
    root.append_attribute(v_key) = patchRoot.attribute(v_key).value();
    root.append_attribute("md5") = patchRoot.attribute("md5").value();
    entries.forEach([&root](const std::string&, const pugi::xml_node& node) {
        pugi::xml_node d = root.append_child("d");
        for (const char* a : {u_key, v_key, s_key, z_key, p_key}) {
            // An attribute the source lacks is written as an empty one. For "z" and "p" parseFile
            // reads that the same way as a missing one: size 0 and no priority.
            d.append_attribute(a) = node.attribute(a).value();
        }
    });
    std::ostringstream text;
    out.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

Status FileXmlParser::mergeXml(const std::string& mainPath, const std::string& patchPath, const std::string& savePath,
                               bool usePatch) {
    auto mainBytes = engine::readWholeFile(mainPath, kMaxManifestBytes);
    if (!mainBytes) {
        return fail(ErrorKind::Io, "merge: " + mainBytes.error().message);
    }
    auto patchBytes = engine::readWholeFile(patchPath, kMaxManifestBytes);
    if (!patchBytes) {
        return fail(ErrorKind::Io, "merge: " + patchBytes.error().message);
    }
    auto asText = [](const std::vector<uint8_t>& b) {
        return std::string_view(reinterpret_cast<const char*>(b.data()), b.size());
    };
    KT_TRY_ASSIGN(std::string merged, mergeXml(asText(*mainBytes), asText(*patchBytes), usePatch));
    // Both inputs were read whole before this write, so `savePath` may name one of them.
    return engine::writeFileAtomic(savePath, std::string_view(merged));
}

// The pointer refers into the map and is invalid after the next parse, which clears it; null means
// the key is not listed.
const VersionFile* FileXmlParser::getValue(std::string_view key) const {
    auto it = m_fileInfoDict.find(std::string(key));
    return it == m_fileInfoDict.end() ? nullptr : &it->second;
}

} // namespace kt::Version

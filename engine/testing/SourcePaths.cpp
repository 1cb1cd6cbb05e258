/*
 * Joins the compiled-in source root with the folder KT_TEST_CONTENT_DIR may name, and reads the
 * product's sources into memory. The functions share no stored state: the variable is looked up
 * again at each call. contentDir hands back a named folder without checking that it exists, so
 * contentDirFault has to be asked before content is read.
 */
#include "engine/testing/SourcePaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kt::testing {

std::string sourceDir() {
    return KT_SOURCE_ROOT;
}

std::string sourcePath(const char* relative) {
    return std::string(KT_SOURCE_ROOT) + "/" + relative;
}

namespace {
const char* const CONTENT_VARIABLE = "KT_TEST_CONTENT_DIR";

// The variable's folder, or empty when it is unset or empty.
std::string namedContentDir() {
    const char* named = std::getenv(CONTENT_VARIABLE);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return named ? named : "";
}
} // namespace

std::string contentDir() {
    std::string named = namedContentDir();
    return named.empty() ? sourcePath("content") : named;
}

std::string contentPath(std::string_view relative) {
    return contentDir() + "/" + std::string(relative);
}

std::string contentDirFault() {
    const std::string named = namedContentDir();
    // With an error code the check returns false instead of throwing, so a path that cannot be
    // examined is reported as a fault too.
    std::error_code ec;
    if (named.empty() || std::filesystem::is_directory(named, ec)) {
        return {};
    }
    return std::string(CONTENT_VARIABLE) + " names no folder: \"" + named +
           "\" (the tests read the shipped content from the folder it names; unset it to read the source tree's "
           "content/)";
}

std::map<std::string, std::string> productSources(std::span<const char* const> modules) {
    namespace fs = std::filesystem;
    const fs::path root(sourceDir());
    std::map<std::string, std::string> out;
    for (const char* module : modules) {
        for (auto it = fs::recursive_directory_iterator(root / module); it != fs::recursive_directory_iterator();
             ++it) {
            const std::string name = it->path().filename().string();
            if (it->is_directory() && (name == "tests" || name == "testing")) {
                // Must come before the loop's ++it, which would otherwise step into the folder.
                it.disable_recursion_pending();
                continue;
            }
            const std::string ext = it->path().extension().string();
            if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) {
                continue;
            }
            std::ifstream in(it->path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // A key looks like "engine/Asset.h", with forward slashes.
            out[it->path().lexically_relative(root).generic_string()] = text.str();
        }
    }
    return out;
}

} // namespace kt::testing

#include "engine/testing/SourcePaths.h"

namespace kt::testing {

std::string sourceDir() {
    return KT_SOURCE_ROOT;
}

std::string sourcePath(const char* relative) {
    return std::string(KT_SOURCE_ROOT) + "/" + relative;
}

} // namespace kt::testing

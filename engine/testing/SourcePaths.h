#pragma once
// Where test binaries find the files of the source tree. Test code names them through
// KT_SOURCE_DIR and KT_FIXTURES_DIR, which the build defines as calls of these functions: a test's
// object code then does not depend on the folder the tree was cloned into, so the compiler cache
// serves every clone, CI's included. Only this library's own object holds the folder.
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace kt::testing {

// The top of the source tree.
std::string sourceDir();
// A path below the top of the source tree.
std::string sourcePath(const char* relative);
// The test executable's own fixture folder: each executable defines it in a source of its own, so
// that every test object sees the same definitions and one precompiled header serves them all.
std::string fixturesDir();

// The folder of the shipped content the tests read: the one the environment variable
// KT_TEST_CONTENT_DIR names when it is set and not empty, so that a run can be pointed at another
// copy of the content, else the source tree's content/. A variable that names no folder stops the
// test program before its first test (see contentDirFault): no test falls back to the tree's copy.
std::string contentDir();
// A path below the content folder.
std::string contentPath(std::string_view relative);
// Why the content folder cannot be read (KT_TEST_CONTENT_DIR names no folder), or empty.
std::string contentDirFault();

// The product's modules, lowest layer first.
inline constexpr const char* PRODUCT_MODULES[] = {"engine",   "core",     "defs",  "net",    "protocol",
                                                  "tables",   "ui",       "world", "battle", "platform",
                                                  "launcher", "features", "app"};
// Every header and source of these modules, without their tests and test support, with its text,
// by its path from the top of the tree (in path order): what tests that read the product's own
// code scan.
std::map<std::string, std::string> productSources(std::span<const char* const> modules = PRODUCT_MODULES);

} // namespace kt::testing

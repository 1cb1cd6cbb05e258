// The main of every test program.
#include "engine/testing/SourcePaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    // A death test's child is a new run of the program, not a fork of this one: the test programs
    // run threads (the log writer among them), and a fork keeps none of them, so a child that waits
    // for one waits for ever. Set before the command line is read, so that a run can still ask for
    // another style.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::testing::InitGoogleTest(&argc, argv);
    // A run pointed at a content folder that is not there tests nothing it was meant to: it stops
    // here, before any test reads the source tree's copy in its place.
    if (const std::string fault = kt::testing::contentDirFault(); !fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        return 1;
    }
    return RUN_ALL_TESTS();
}

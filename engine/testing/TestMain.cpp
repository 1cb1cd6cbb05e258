// The main of every test program.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // A death test's child is a new run of the program, not a fork of this one: the test programs
    // run threads (the log writer among them), and a fork keeps none of them, so a child that waits
    // for one waits for ever. Set before the command line is read, so that a run can still ask for
    // another style.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

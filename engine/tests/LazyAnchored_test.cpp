/*
 * Checks Ref handles to objects that derive from LazyAnchored. Handles to one object share one
 * anchor, and through it they learn that the object is gone.
 */
#include "engine/Ref.h"

#include <gtest/gtest.h>
#include <memory>

namespace kt::engine {
namespace {

struct Watched : LazyAnchored {
    int value = 7;
};

TEST(LazyAnchoredTest, MakesNoAnchorUntilAHandleIsTakenAndItsHandlesDieWithIt) {
    auto w = std::make_unique<Watched>();
    Ref<Watched> early;
    EXPECT_FALSE(early);

    Ref<Watched> handle(w.get());
    Ref<Watched> second(w.get());
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->value, 7);
    EXPECT_EQ(handle.anchorPtr(), second.anchorPtr()) << "one anchor serves every handle";

    w.reset();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(second);
    // Dereferencing a dead handle throws instead of reaching freed memory.
    EXPECT_THROW((void)*handle, MissingReferenceError);
}

TEST(LazyAnchoredTest, ACopyHasALifetimeOfItsOwn) {
    Watched original;
    Ref<Watched> toOriginal(&original);
    {
        // The copy must not take over the original's anchor, or its end would also turn toOriginal
        // false.
        Watched copy = original;
        Ref<Watched> toCopy(&copy);
        EXPECT_NE(toCopy.anchorPtr(), toOriginal.anchorPtr());
    }
    EXPECT_TRUE(toOriginal);
}

} // namespace
} // namespace kt::engine

// The player's own name as the server holds it, shown by the lord window and the renaming window
// on their shipped layouts: a name holding the labels' markup keeps its brackets, with no colour
// change and nothing hidden.
#include "tools/peer/testing/ClientHarness.h"

#include "defs/WndNameDefine.h"
#include "features/settings/ChangeNameWnd.h"
#include "features/settings/SimpleWndManager.h"
#include "ui/tests/PlayerTextChecks.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::MARKUP_NAME;
using testing::showsLiterally;

class PlayerNameTest : public testing::ClientHarness {
protected:
    template <class W> W* open(std::string_view name) {
        PopWindowManager& windows = Global::use<PopWindowManager>();
        windows.open(name, {});
        runUntil([&] { return windows.getWndByname(name) != nullptr; });
        frames(2);
        return dynamic_cast<W*>(windows.getWndByname(name));
    }
};

TEST_F(PlayerNameTest, ANameHoldingMarkupIsShownAsWrittenByTheLordAndRenamingWindows) {
    {
        std::lock_guard lock(world.mu);
        world.rolesOf("1001").front().name = std::string(MARKUP_NAME);
    }
    useShippedContent();
    ASSERT_TRUE(bootToWorld()) << trace();

    auto* lord = open<LordInfoWnd>(WndNameDefine::LORDINFOWND_WND_NAME);
    ASSERT_TRUE(lord) << trace();
    EXPECT_TRUE(showsLiterally(lord->m_nameLb.get(), MARKUP_NAME));

    auto* rename = open<ChangeNameWnd>(WndNameDefine::CHANGE_NAME_WND_NAME);
    ASSERT_TRUE(rename) << trace();
    EXPECT_TRUE(showsLiterally(rename->m_curnameLb.get(), MARKUP_NAME));
}

} // namespace
} // namespace kt

// The lord profile, the college and the library against the loopback peer through the client
// harness: a rename goes out as typed and comes back through the player's attributes; a college
// skill is learnt and celebrated; a library book is read and marked.
#include "defs/AttrKeyDefine.h"
#include "engine/ui/UIInput.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroSetup.h"
#include "features/heroes/SkillManager.h"
#include "features/items/ItemManager.h"
#include "tools/peer/testing/ClientHarness.h"
#include "features/lord/BuyIconManager.h"
#include "features/lord/ChangeRoleFrameManager.h"
#include "features/lord/ChangeRoleWnds.h"
#include "features/lord/CollegeManager.h"
#include "features/lord/CreateRoleManager.h"
#include "features/lord/LibraryManager.h"
#include "features/lord/LibraryWnds.h"
#include "features/lord/LordSetup.h"
#include "features/lord/SkillWnd.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerSetup.h"
#include "protocol/college_item_sale.h"
#include "protocol/lord_profile.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/LordAnswers.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;

// Skill 11 and book 101 each cost 100 here, the same prices SetUp gives the peer. Change one side
// and the other must follow, as must the ids and the balance of 900 that the tests spell out.
constexpr const char* LORD_END_TO_END_TABLES = R"({
  "skill_school_proto": {"11": {"level": 1, "is_open": 1, "order": 1, "resource_type": 5, "resource_count": 100}},
  "skill_proto": {"11": {"type": 1, "name": "Spark"}},
  "library_proto": {"101": {"name": "Tides", "book_race": 1, "tagtype": 0, "costtype": 5, "costnum": 100}}
})";

// Each test boots to the world, opens a window, calls its handlers directly instead of tapping,
// and waits for the effect of the peer's answer. It then checks both ends: what the peer recorded
// and what the client's managers and window now show.
class LordEndToEndTest : public testing::ClientHarness {
protected:
    // The base set-up runs first because the answers are built on the peer, which is dereferenced
    // here.
    void SetUp() override {
        ClientHarness::SetUp();
        tables.feed(LORD_END_TO_END_TABLES);
        lord = std::make_unique<peer::LordAnswers>(*peer, &world);
        lord->with([](peer::PeerLordWorld& w) {
            w.skillCosts = {{11, 100}};
            w.bookPrices = {{101, 100}};
            // Enough for either purchase: 1000 less 100 leaves the 900 that the college and
            // library tests expect.
            w.credit = 1000;
        });
    }
    // The harness goes down while the answers still exist; they are released only afterwards.
    void TearDown() override {
        ClientHarness::TearDown();
        lord.reset();
        tables.clear();
    }
    // The copy is made inside with(), so a test compares a snapshot and keeps no reference to the
    // peer's own state.
    peer::PeerLordWorld lordWorld() {
        peer::PeerLordWorld copy;
        lord->with([&](peer::PeerLordWorld& w) { copy = w; });
        return copy;
    }
    // The result of the wait is dropped: if the window never appears this returns null, the
    // caller's dynamic_cast keeps it null, and the ASSERT_TRUE there stops the test.
    BaseWnd* openAndWait(std::string_view name, const Args& args = {}) {
        pw->open(name, args);
        runUntil([&] { return pw->getWndByname(name) != nullptr; }, 1000);
        return pw->getWndByname(name);
    }
    std::unique_ptr<peer::LordAnswers> lord;
};

TEST_F(LordEndToEndTest, ARenameGoesOutAsTypedAndComesBackThroughTheAttributes) {
    ASSERT_TRUE(bootToWorld()) << trace();
    EXPECT_TRUE(Global::use<ChangeRoleFrameManager>().getIsFirstchangename());
    auto* wnd = dynamic_cast<ChangeRoleGenderWnd*>(openAndWait("ChangeRoleGenderWnd", {int32_t{1}}));
    ASSERT_TRUE(wnd);
    // An Arabic name: shaped only where it is shown, sent as the player typed it.
    const std::string name = "\xd9\x86\xd8\xa7\xd8\xaf\xd8\xb1"; // "نادر"
    wnd->m_input->setValue(name);
    wnd->onSelectGender(0);
    wnd->onConfirm();
    // The window closing is the signal that the rename went through; the checks below read both
    // ends without waiting again.
    ASSERT_TRUE(runUntil([&] { return !pw->isOpen("ChangeRoleGenderWnd"); })) << trace();
    // Comparing the whole list also proves that exactly one rename arrived, byte for byte as
    // typed.
    EXPECT_EQ(lordWorld().renames, std::vector<std::string>{name});
    EXPECT_EQ(lordWorld().gender, 0);
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValue(A::ATTR_NAME).toString(), name);
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_GENDER), 0);
    EXPECT_FALSE(Global::use<ChangeRoleFrameManager>().getIsFirstchangename());
}

TEST_F(LordEndToEndTest, ACollegeSkillIsLearntAndCelebrated) {
    ASSERT_TRUE(bootToWorld()) << trace();
    auto school = std::make_shared<SchoolVo>();
    school->SchoolID = 1;
    auto* wnd = dynamic_cast<SkillWnd*>(openAndWait("SkillWnd", {school}));
    ASSERT_TRUE(wnd);
    // Nothing has been tapped yet: the window itself has selected the only skill fed.
    ASSERT_EQ(wnd->m_selectSkillId, 11);
    wnd->onLearnSkill();
    ASSERT_TRUE(runUntil([&] { return pw->isOpen("SkillShowWnd"); })) << trace();
    EXPECT_EQ(lordWorld().learnt, std::vector<int32_t>{11});
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_SELF_CREDIT), 900);
    const int64_t lordId = Global::use<HeroInfoManager>().getLordData()->getValueInt64(A::ATTR_ID);
    EXPECT_TRUE(Global::use<SkillManager>().IsLearnSkill(lordId, 11));
    // The window is read again below through a raw pointer, so the test first makes sure the
    // manager still holds one.
    ASSERT_TRUE(Global::use<CollegeManager>().m_skillWnd);
    EXPECT_TRUE(wnd->m_cells.front()->getData()->IsLearn);
    EXPECT_FALSE(wnd->m_learnBtn->activeSelf());
}

TEST_F(LordEndToEndTest, ALibraryBookIsReadAndMarked) {
    ASSERT_TRUE(bootToWorld()) << trace();
    // Shelf 1 matches the fed book's book_race of 1, so book 101 is there to be selected on
    // opening.
    auto* wnd = dynamic_cast<LibraryInfoWnd*>(openAndWait("LibraryOneWnd", {int32_t{1}}));
    ASSERT_TRUE(wnd);
    ASSERT_EQ(wnd->p_selectBookId, 101);
    EXPECT_TRUE(Global::use<LibraryManager>().getIsCanRead(101));
    wnd->onReadBook();
    ASSERT_TRUE(runUntil([&] { return Global::use<LibraryManager>().getBookIsRead(101); })) << trace();
    EXPECT_EQ(lordWorld().books, std::vector<int32_t>{101});
    EXPECT_TRUE(wnd->m_readMark->activeSelf());
    EXPECT_FALSE(wnd->m_readBtn->activeSelf());
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_SELF_CREDIT), 900);
}

} // namespace
} // namespace kt

// The library's read state and can-read rule, the reading-card choice, a shelf's book list and a
// read's success; and the promotion chain and preview lines.
#include "features/lord/tests/LordTestSupport.h"

#include "features/lord/LibraryWnds.h"
#include "features/lord/PromoteWnd.h"
#include "protocol/lord_profile.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::itemRec;
using testing::LordTest;

// Shelf 1: 101 (active, order 2, credit 100), 102 (active, order 1, needs 101 and title 2),
// 103 (passive, needs skill 55). Shelf 2: 201 (stone-priced). Shelf 6: 601.
constexpr const char* LIBRARY_TABLES = R"({
  "library_proto": {
    "101": {"name": "Tides", "book_race": 1, "tagtype": 0, "order": 2, "costtype": 5, "costnum": 100},
    "102": {"name": "Stars", "book_race": 1, "tagtype": 0, "order": 1, "costtype": 5, "costnum": 10,
            "preId": 101, "educationId": 2},
    "103": {"name": "Roots", "book_race": 1, "tagtype": 1, "order": 1, "costtype": 5, "magicId": 55},
    "201": {"name": "Ash", "book_race": 2, "tagtype": 0, "costtype": 7, "costnum": 5},
    "601": {"name": "Field notes", "book_race": 6, "tagtype": 0, "costtype": 5}},
  "res_type_proto": {"5": {"des": "Credit"}, "7": {"des": "Stone"}},
  "title_contrast_proto": {"0": {"name": "Novice"}, "2": {"name": "Adept"}},
  "item_proto": {"31": {"name": "Book card", "type": 0, "detailtype": 31},
                 "41": {"name": "Super book card", "type": 0, "detailtype": 41},
                 "42": {"name": "Super book card II", "type": 0, "detailtype": 42}}
})";

// Loads the small library described above and offers short cuts for the player's credit and read
// books.
class LibraryTest : public LordTest {
protected:
    void SetUp() override {
        LordTest::SetUp();
        tables.feed(LIBRARY_TABLES);
    }
    void setCredit(int32_t v) { setAttrs({qz_net::kvobject(AttrKeyDefine::ATTR_SELF_CREDIT, qz_net::KvValue(v))}); }
    // The message carries the complete list of read books and replaces what was known before, so
    // an empty list makes every book unread again.
    void readBooks(std::vector<int32_t> ids) {
        qz_net::library_init_s2c m;
        m.bookids = std::move(ids);
        receive(m);
    }
};

// Lifts one obstacle at a time, so each refusal has a single new cause. Book 101 costs 100: credit
// of 50 is refused and exactly 100 is enough. Book 102 then waits for book 101 and after that for
// title 2, and book 103 waits only for skill 55.
TEST_F(LibraryTest, CanReadRuleTestsPreviousBookSkillTitleAndPrice) {
    auto& lib = Global::use<LibraryManager>();
    setCredit(50);
    EXPECT_FALSE(lib.getIsCanRead(101)) << "price";
    setCredit(100);
    EXPECT_TRUE(lib.getIsCanRead(101));
    EXPECT_FALSE(lib.getIsCanRead(102)) << "previous book";
    readBooks({101});
    EXPECT_FALSE(lib.getIsCanRead(102)) << "title";
    setTitle(2);
    EXPECT_TRUE(lib.getIsCanRead(102));
    EXPECT_FALSE(lib.getIsCanRead(103)) << "skill";
    learn(55);
    EXPECT_TRUE(lib.getIsCanRead(103));
    EXPECT_FALSE(lib.getIsCanRead(999)) << "no such book";
    readBooks({});
    EXPECT_FALSE(lib.getBookIsRead(101));
}

TEST_F(LibraryTest, ReadingCardsByShelfAndPrice) {
    // Shelf 6 has no reading cards at all, which is told apart from shelf 5, where the normal and
    // the super card are the same type, 45.
    EXPECT_FALSE(LibraryInfoWnd::cardTypes(6).has_value());
    EXPECT_EQ(LibraryInfoWnd::cardTypes(5), (std::pair<int32_t, int32_t>{45, 45}));
    addToBag({itemRec(1, 41, 1, 1)});
    // A credit-priced book takes the super card when no normal card is there...
    ASSERT_TRUE(LibraryInfoWnd::getCard(101));
    EXPECT_EQ(LibraryInfoWnd::getCard(101)->int64Or(ItemAttrKey::ITEM_ATTR_ID), 1);
    addToBag({itemRec(2, 31, 1, 2), itemRec(1, 41, 1, 1)});
    // ... and the normal one first when it is.
    EXPECT_EQ(LibraryInfoWnd::getCard(101)->int64Or(ItemAttrKey::ITEM_ATTR_ID), 2);
    // A stone-priced book of shelf 2 looks only for the super card of its shelf.
    EXPECT_FALSE(LibraryInfoWnd::getCard(201));
    // Book 601 is priced in credit, but its shelf has no card types, so the cards in the bag do
    // not help.
    EXPECT_FALSE(LibraryInfoWnd::getCard(601));
}

// Follows one shelf window from its first list, through a refused read and a successful one, to
// the other tab and an empty shelf.
TEST_F(LibraryTest, ShelfListsItsTabByOrderAndAReadTurnsTheButtonIntoTheMark) {
    recordWindows({"CarduseWnd"});
    setCredit(100);
    auto* wnd = dynamic_cast<LibraryInfoWnd*>(openQuietly("LibraryOneWnd", {int32_t{1}}));
    ASSERT_TRUE(wnd);
    const GridDataList* data = wnd->m_grid ? wnd->m_grid->getDatas() : nullptr;
    ASSERT_TRUE(data);
    // Shelf 1 has three books, but 103 is passive and belongs to the other tab. 102 comes before
    // 101 by its order of 1, and the first entry is selected on opening.
    ASSERT_EQ(data->size(), 2u);
    EXPECT_EQ((*data)[0].asNumber(), 102);
    EXPECT_EQ(wnd->p_selectBookId, 102);
    // Book 102 wants title 2: refused before any request.
    wnd->onReadBook();
    EXPECT_EQ(seen, (std::vector<std::string>{"guide stop"}));
    // Book 102 names 101 as its preId, and the label shows that book's name.
    EXPECT_EQ(text(wnd->gameObject(), "left/preLb"), "Tides");

    // The server's answer alone updates both the manager's read state and the open window; no
    // request has to come first.
    qz_net::library_read_success_s2c ok;
    ok.bookid = 102;
    receive(ok);
    EXPECT_TRUE(Global::use<LibraryManager>().getBookIsRead(102));
    EXPECT_FALSE(wnd->m_readBtn->activeSelf());
    EXPECT_TRUE(wnd->m_readMark->activeSelf());
    // The passive tab holds 103; an empty shelf shows its empty label.
    wnd->onSelectTab(LibraryInfoWnd::BEAUTO_TAG);
    EXPECT_EQ(wnd->p_selectBookId, 103);
    // No book in the table has book_race 3, so the list is empty and the left panel, with nothing
    // to describe, is hidden.
    wnd->setData(3);
    EXPECT_TRUE(wnd->m_emptyLb->activeSelf());
    EXPECT_FALSE(wnd->m_leftPanel->activeSelf());
}

TEST_F(LibraryTest, TheRoomTakesTouchesOnceItsBooksHaveFlownIn) {
    auto* room = dynamic_cast<LibraryWnd*>(openQuietly("LibraryWnd"));
    ASSERT_TRUE(room);
    ASSERT_TRUE(room->m_touch);
    EXPECT_FALSE(room->m_isShowEnd);
    EXPECT_FALSE(room->m_bookNames[0]->gameObject()->activeSelf());
    // Two seconds in 100 ms frames, enough for the books to arrive; until then their names stay
    // hidden.
    for (int i = 0; i < 20; ++i) {
        frame(100);
    }
    EXPECT_TRUE(room->m_isShowEnd);
    EXPECT_TRUE(room->m_bookNames[0]->gameObject()->activeSelf());
    // A touch that began on the third book opens the third shelf when it ends.
    room->m_touch->onTouchCollider(room->m_books[2].get());
    EXPECT_TRUE(room->m_bookHighlights[2]->activeSelf());
    room->m_touch->onTouchEnd();
    for (int i = 0; i < 10 && !Global::use<LibraryManager>().m_infownd; ++i) {
        frame();
    }
    ASSERT_TRUE(Global::use<LibraryManager>().m_infownd);
    EXPECT_EQ(Global::use<LibraryManager>().m_infownd->m_selectgraduate, 3);
    // Releasing also clears the highlight, so the book is not still lit when the player returns to
    // the room.
    EXPECT_FALSE(room->m_bookHighlights[2]->activeSelf());
}

class PromoteTest : public LordTest {};

// From 102 the chain goes back through preId to 101 and then forward through nextId, giving 101,
// 102, 103. Step 103 has no row of its own and therefore no way back, so it stands alone. In the
// second table steps 1 and 2 point at each other, and the walk must still end.
TEST_F(PromoteTest, ChainFromAnyStepAndALoopIsBounded) {
    tables.feed(
        R"({"lord_graduate_proto": {"101": {"nextId": 102, "preId": 0}, "102": {"nextId": 103, "preId": 101}}})");
    EXPECT_EQ(PromotepreviewWnd::getAllProtoId(102), (std::vector<int32_t>{101, 102, 103}));
    EXPECT_EQ(PromotepreviewWnd::getAllProtoId(103), (std::vector<int32_t>{103}));
    tables.feed(R"({"lord_graduate_proto": {"1": {"nextId": 2, "preId": 2}, "2": {"nextId": 1, "preId": 1}}})");
    EXPECT_LE(PromotepreviewWnd::getAllProtoId(1).size(), 4u);
}

// Compares the hero and talent rows of a step with those of its nextId. Strength is 13 minus 10,
// giving +3, and Extra is the current step's own addStr1. Critical is stored in tenths of a
// percent, so a rise from 0 to 5 reads +0.5%.
TEST_F(PromoteTest, PreviewLinesOfTheNextStep) {
    tables.feed(R"({
      "lord_graduate_proto": {"1": {"nextId": 2, "addStr1": "Extra"}},
      "lord_hero_proto": {"1": {"force": 10, "talentId": 1}, "2": {"force": 13, "talentId": 2}, "3": {}},
      "talent_proto": {"1": {"force_power_p": 0, "force_defence_p": 0, "critical": 0, "dodge": 0, "hp_p": 20},
                       "2": {"force_power_p": 15, "force_defence_p": 9, "critical": 5, "dodge": 5, "hp_p": 5}}})");
    EXPECT_EQ(PromotepreviewWnd::previewLines(1), (std::vector<std::string>{"Strength +3", "Extra", "Attack +1%",
                                                                            "HP +-1%", "Critical +0.5%", "Dodge +0%"}));
    // Step 3 has a hero row but none in lord_graduate_proto, so there is no next step and a single
    // line takes the place of the comparison.
    EXPECT_EQ(PromotepreviewWnd::previewLines(3), (std::vector<std::string>{"Highest title reached"}));
}

} // namespace
} // namespace kt

// Icons, frames, name and gender: the owned lists, the rename tag and card count, the success
// handling, and the layout rules of the icon shop.
#include "features/lord/tests/LordTestSupport.h"

#include "engine/ui/UIInput.h"
#include "engine/ui/UIWidget.h"
#include "features/lord/BuyIconWnd.h"
#include "features/lord/ChangeRoleWnds.h"
#include "protocol/frame_function_ctrl.h"
#include "protocol/lord_profile.h"
#include "protocol/profile_icon.h"
#include "protocol/role_entry.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::itemRec;
using testing::LordTest;

class ProfileTest : public LordTest {
protected:
    ChangeRoleFrameManager& frames() { return Global::use<ChangeRoleFrameManager>(); }
};

// Wearing a frame does not make it owned: the init names 4 as current with an empty owned list,
// and 4 is reported as not owned. The add message appends its ids as they come, so {2, 2} stays as
// two entries.
TEST_F(ProfileTest, OwnedFramesFollowInitAndAdd) {
    qz_net::frame_init_s2c init;
    init.frameids = {};
    init.cur_frameid = 4;
    receive(init);
    EXPECT_FALSE(frames().getFrameIsHave(4));
    qz_net::frame_add_s2c add;
    add.frameids = {2, 2};
    receive(add);
    EXPECT_TRUE(frames().getFrameIsHave(2));
    EXPECT_EQ(frames().getFrameData().p_frameIds, (std::vector<int32_t>{2, 2}));
}

// Tag 0 means the first rename is still to come, and an update to 1 ends that.
TEST_F(ProfileTest, FirstRenameTagAndCardCount) {
    qz_net::role_attr_init_s2c init;
    init.name_gender_modify_tag = 0;
    receive(init);
    EXPECT_TRUE(frames().getIsFirstchangename());
    qz_net::name_gender_modify_tag_update_s2c upd;
    upd.name_gender_modify_tag = 1;
    receive(upd);
    EXPECT_FALSE(frames().getIsFirstchangename());

    tables.feed(R"({"item_proto": {"31": {"name": "Rename card", "type": 0, "detailtype": 101}}})");
    addToBag({itemRec(1, 31, 5, 1), itemRec(2, 31, 1, 2), itemRec(3, 31, 9, 3)});
    // The result matches the number of bag records with item 31. Neither the third arguments (5 +
    // 1 + 9 = 15) nor the fourth (1 + 2 + 3 = 6) add up to it.
    EXPECT_EQ(ChangeRoleFrameManager::changeCardNum(), 3);
}

TEST_F(ProfileTest, RenameSuccessCopiesTheNameToTheLordAndTellsTheTutorial) {
    openWnd("ChangeRoleGenderWnd", {int32_t{1}});
    ASSERT_TRUE(frames().m_genderwnd);
    // The new name reaches the character's attributes first. The success message is sent with no
    // fields filled in, so the handler has to take the name from there when it updates the lord.
    setAttrs({qz_net::kvobject(AttrKeyDefine::ATTR_NAME, qz_net::KvValue(std::string("Nadira")))});
    receive(qz_net::modify_name_gender_success_s2c{});
    frame();
    EXPECT_EQ(Global::use<MainLordManager>().getMainLordData()->get(AttrKeyDefine::ATTR_NAME).toString(), "Nadira");
    EXPECT_FALSE(pw->isOpen("ChangeRoleGenderWnd"));
    // The recorded trigger is how the tutorial learns of the rename; the test looks for it
    // anywhere in the list, as other events may be recorded too.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "trigger 9 1"), seen.end());
}

// Opened with card mode 0 and an empty bag, so both refusals can be reached in one window: first
// the empty name, then the lack of a card.
TEST_F(ProfileTest, GenderWindowRefusesAnEmptyNameAndAsksForACardWhenNeeded) {
    recordWindows({"ChangeNameTipWnd"});
    auto* wnd = dynamic_cast<ChangeRoleGenderWnd*>(openQuietly("ChangeRoleGenderWnd", {int32_t{0}}));
    ASSERT_TRUE(wnd);
    // Card mode 0 shows the card part with the count.
    auto* card = wnd->gameObject()->findChild("content/cardform");
    EXPECT_TRUE(card->activeSelf());
    EXPECT_EQ(text(card, "numLb"), "x0");
    // A name of colour codes only is empty.
    wnd->m_input->setValue("[ff0000][-]");
    // The input is not an empty string, but nothing is left once the colour codes are taken out.
    // The confirm stops there, before the card check, so no window is recorded.
    wnd->onConfirm();
    EXPECT_TRUE(seen.empty());
    // No card: the purchase offer instead of a request.
    wnd->m_input->setValue("Nadira");
    wnd->onConfirm();
    // Gives the offer a few frames to open. The exact one-entry list then shows that the valid
    // name led to the offer and to nothing else recorded.
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"open ChangeNameTipWnd 0"}));
}

// Opening without an argument selects the mode with no card part, where the card tests above pass
// 0 or 1.
TEST_F(ProfileTest, TutorialGenderWindowHasNoCardPartAndItsOwnTitle) {
    auto* wnd = dynamic_cast<ChangeRoleGenderWnd*>(openWnd("ChangeRoleGenderWnd"));
    ASSERT_TRUE(wnd);
    EXPECT_EQ(wnd->m_isneedshowcard, ChangeRoleGenderWnd::CHANGE_ROLE_GENDER_UNSHOWCARD);
    EXPECT_FALSE(wnd->gameObject()->findChild("content/cardform")->activeSelf());
    EXPECT_EQ(text(wnd->gameObject(), "content/titleLb"), "Choose Your Name and Gender");
    wnd->onSelectGender(0);
    EXPECT_EQ(wnd->m_selectgender, 0);
}

// The fifth free icon starts another row, which adds 296 - 176 = 120. With no paid icons that
// section takes no height at all, not even for a heading.
TEST(BuyIconLayout, SectionHeights) {
    EXPECT_EQ(BuyIconWnd::freeHeight(5), 296);
    EXPECT_EQ(BuyIconWnd::paidHeight(0), 0);
    EXPECT_EQ(BuyIconWnd::freeHeight(4), 176);
    EXPECT_EQ(BuyIconWnd::paidHeight(5), 566);
}

TEST_F(ProfileTest, IconShopListsTheIconsOfTheGenderAndMarksPurchases) {
    tables.feed(R"({"icon_proto": {
        "1": {"headicon": "h1", "is_charge": 0, "gender": 0}, "2": {"headicon": "h2", "is_charge": 0, "gender": 1},
        "3": {"headicon": "h3", "is_charge": 0, "gender": 2}, "4": {"headicon": "h4", "is_charge": 0, "gender": 3},
        "7": {"headicon": "h7", "is_charge": 1, "gender": 2, "price": 50},
        "8": {"headicon": "h8", "is_charge": 5, "gender": 2}}})");
    // Gender 0 decides which rows are listed: icon 1 matches it and gender 2 is shown as well,
    // while icons 2 (gender 1) and 4 (gender 3) are left out. Icon 8 has a fitting gender but
    // drops out with is_charge 5.
    setAttrs({qz_net::kvobject(AttrKeyDefine::ATTR_GENDER, qz_net::KvValue(uint8_t{0})),
              qz_net::kvobject(AttrKeyDefine::ATTR_ICON, qz_net::KvValue(int32_t{1}))});
    auto* wnd = dynamic_cast<BuyIconWnd*>(openWnd("BuyIconWnd"));
    ASSERT_TRUE(wnd);
    std::vector<int32_t> ids;
    for (const auto& c : wnd->m_iconcells) {
        ids.push_back(c->getIconId());
    }
    // Free icons come before paid ones, so index 2 below is the paid icon 7.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 3, 7}));
    // Both sections scroll in one vertical container sized to them.
    ASSERT_TRUE(wnd->m_grid);
    EXPECT_EQ(wnd->m_grid->direction, QVGridList::ScrollDirection::VERTICAL);
    auto* content = wnd->gameObject()->findChild("node/contentview/content")->GetComponent<engine::ui::UIWidget>();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->width(), 600);
    // Two free icons (1 and 3) and one paid (7) give the counts passed to the height functions.
    EXPECT_EQ(content->height(), BuyIconWnd::freeHeight(2) + BuyIconWnd::paidHeight(1));
    auto* paid = wnd->m_iconcells[2]->gameObject();
    EXPECT_EQ(text(paid, "buynode/costLb"), "50");
    qz_net::icon_add_s2c add;
    add.charge_icon = 7;
    // The cell was fetched before the messages arrive, so the checks below show that the open
    // window updates it in place, without being rebuilt.
    receive(add);
    qz_net::icon_buy_success_s2c bought;
    bought.icon = 7;
    receive(bought);
    EXPECT_EQ(text(paid, "buynode/costLb"), "Owned");
    // Owned but not worn: the marker stays off until the icon attribute itself changes to 7, and
    // then it leaves icon 1.
    EXPECT_FALSE(paid->findChild("currenticon")->activeSelf());
    setAttrs({qz_net::kvobject(AttrKeyDefine::ATTR_ICON, qz_net::KvValue(int32_t{7}))});
    EXPECT_TRUE(paid->findChild("currenticon")->activeSelf());
    EXPECT_FALSE(wnd->m_iconcells[0]->gameObject()->findChild("currenticon")->activeSelf());
    // A stale id the table lacks is neither worn nor bought.
    EXPECT_FALSE(Global::use<BuyIconManager>().getIconIsHave(99));
}

} // namespace
} // namespace kt
